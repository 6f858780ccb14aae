/*
 * Shows the teaching load by teacher on the left and by subject on the right, with the totals
 * above and the chart below, and lets the user take lessons away or assign them. The constructor
 * builds the widgets, loads the two boxes, fills everything and only then connects the box
 * signals. A command reads its choice from the boxes and the current grid cell, changes the
 * schedule and calls Refill. The lists kept by the last fill translate grid rows back into codes,
 * so grids and lists must be filled together.
 */
#include "ui/load/RaspNagr.h"

#include "load/NagrAssign.h"
#include "load/NagrLists.h"
#include "load/NagrTables.h"
#include "model/Raspisaniy.h"
#include "ui/editors/QuSetPrep.h"
#include "ui/load/NagrChart.h"
#include "ui/main/FenmarUnit.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/EnterGrid.h"
#include "ui/widgets/TypeAhead.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Hints shown on several lines.
QString Lines(std::initializer_list<const char*> lines) {
    QStringList l;
    for (const char* s : lines)
        l << QString(s);
    return l.join('\n');
}

QToolButton* Tool(const QString& name, const QString& glyph, const QString& hint, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

// Lays out the columns that ColumnType depends on: the title, the total, then lesson type t in
// column t + 1. widths must hold three numbers: for the title, the total and every type column.
TEnterGrid* NagrGrid(const QString& name, const QString& first, const TRaspisaniy& ras,
                     const std::vector<int>& widths, QWidget* parent) {
    QStringList titles{first, "Всего, час"};
    for (int t = 1; t <= ras.TZCount; ++t)
        titles << FromCp(ras.TypeZan[t].Alias);
    auto* g = new TEnterGrid(name, titles, parent);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 2);
    std::vector<int> w{widths[0], widths[1]};
    for (int t = 1; t <= ras.TZCount; ++t)
        w.push_back(widths[2]);
    g->SetDesignWidths(w);
    return g;
}

// A row of a grid: its title, then the figure of every type, element 0 first.
QStringList Figures(const QString& title, const TNagrTable& t, TNagrTriplet TNagrRec::*figure) {
    QStringList row{title};
    for (const TNagrRec& r : t)
        row << QString::number((r.*figure).Sum);
    return row;
}

// Refills a grid and keeps its current cell where it still exists.
void Refill(TEnterGrid* grid, const QList<QStringList>& rows) {
    // Read before the rows are replaced. The cell is restored by position, so after a deletion it
    // can rest on the subject or teacher that moved up.
    const int row = grid->currentRow();
    const int column = grid->currentColumn();
    grid->SetRows(rows);
    if (row >= 0 && row < grid->rowCount() && column >= 0)
        grid->setCurrentCell(row, column);
}

QWidget* Bar(std::initializer_list<QWidget*> widgets, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : widgets)
        lay->addWidget(x);
    lay->addStretch();
    return w;
}

} // namespace

QStringList RaspNagrPrepEntries(const TRaspisaniy& ras) {
    QStringList entries;
    for (int p = 1; p <= ras.PrepCount; ++p) {
        const TPrepRec& r = ras.Prep[p];
        // The texts are cut before FromCp, while a character is still one byte, so substr cannot
        // split one. The entries keep the order of Ras.Prep, since ChosenPrep takes item i for
        // teacher i + 1.
        entries << FromCp(r.Fam.Str().substr(0, 25) + " " + r.Imya.Str().substr(0, 1) + "." +
                          r.Otch.Str().substr(0, 1) + "." + "(" + r.Preds.Str() + ")");
    }
    return entries;
}

TfRaspNagr::TfRaspNagr(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fRaspNagr");
    setWindowTitle("Распределение учебной нагрузки");
    resize(1100, 860);
    LoadFormPos(this);
    BuildTop();

    gbBot = new QGroupBox("Распределение нагрузки между преподавателями", this);
    gbBot->setObjectName("gbBot");
    auto* sides = new QSplitter(Qt::Horizontal, gbBot);
    sides->addWidget(BuildPrepSide());
    sides->addWidget(BuildPredSide());
    (new QVBoxLayout(gbBot))->addWidget(sides);

    gbChart = new QGroupBox("Нагрузка преподавателей", this);
    gbChart->setObjectName("gbChart");
    chNagr = new TNagrChart(gbChart);
    auto* scroll = new QScrollArea(gbChart);
    scroll->setObjectName("scChart");
    // The chart follows the area's size but does not go below its minimum, so many teachers bring
    // up a scroll bar: 60 of them ask for 14 * 61 + 200 = 1054 pixels, the extra bar being the
    // hours without a teacher.
    scroll->setWidgetResizable(true);
    scroll->setWidget(chNagr);
    // Room for every bar: at least 14 pixels each.
    chNagr->setMinimumSize(qMax(600, 14 * (Ras.PrepCount + 1) + 200), 260);
    (new QVBoxLayout(gbChart))->addWidget(scroll);

    auto* all = new QSplitter(Qt::Vertical, this);
    all->setObjectName("splRaspNagr");
    all->addWidget(gbTop);
    all->addWidget(gbBot);
    all->addWidget(gbChart);
    all->setStretchFactor(0, 0);
    all->setStretchFactor(1, 3);
    all->setStretchFactor(2, 2);
    all->setSizes({130, 330, 400});
    (new QVBoxLayout(this))->addWidget(all);

    // Opening: the teacher entries, the subject entries of every lesson, the fills.
    cbPrep->addItems(RaspNagrPrepEntries(Ras));
    cbPrep->setCurrentIndex(cbPrep->count() > 0 ? 0 : -1);
    // An empty teacher code asks for the subjects of all lessons. The four lists run in parallel
    // in the order of cbPred's items, which is how ChosenPred gets from the box index to a
    // subject, group and subgroup.
    PredListPrep(Ras, "", AllPreds, AllGrs, AllPgs, AllTexts);
    // One insertion of the whole list: an item at a time, the box would
    // announce each of the thousands of subjects on its own.
    QStringList predTexts;
    predTexts.reserve(static_cast<qsizetype>(AllTexts.size()));
    for (const std::string& t : AllTexts)
        predTexts << FromCp(t);
    cbPred->addItems(predTexts);
    cbPred->setCurrentIndex(cbPred->count() > 0 ? 0 : -1);
    // Filled before the signals are connected: otherwise adding entries and setting the index
    // above would start fills while the lists are still being set up, besides this one.
    Refill();
    // The chart is set again for its highlighted bar; the totals and the subject side do not
    // depend on the chosen teacher and stay as they are.
    connect(cbPrep, &QComboBox::currentIndexChanged, this, [this] {
        Run([this] {
            FillPrep();
            chNagr->SetData(NagrChartData(Ras, ChosenPrep()));
        });
    });
    connect(cbPred, &QComboBox::currentIndexChanged, this, [this] { Run([this] { FillPred(); }); });
}

TfRaspNagr::~TfRaspNagr() {
    SaveFormPos(this);
}

void TfRaspNagr::BuildTop() {
    gbTop = new QGroupBox("Общая учебная нагрузка учреждения", this);
    gbTop->setObjectName("gbTop");
    egAll = NagrGrid("egAll", "Показатели", Ras, {70, 70, 35}, gbTop);
    egAll->setMaximumHeight(egAll->horizontalHeader()->sizeHint().height() +
                            4 * egAll->verticalHeader()->defaultSectionSize() + 4);
    // The row titles are longer than the column's design width.
    egAll->setColumnWidth(0, qMax(egAll->columnWidth(0),
                                  egAll->fontMetrics().horizontalAdvance("Распределено") + 12));
    (new QVBoxLayout(gbTop))->addWidget(egAll);
}

// Builds the box, buttons and grid that work on one teacher. The removals here take the teacher
// from cbPrep; the narrower ones add the current row of egPrep, and the narrowest also its type
// column.
QWidget* TfRaspNagr::BuildPrepSide() {
    gbPrep = new QGroupBox("Преподаватели", this);
    gbPrep->setObjectName("gbPrep");
    cbPrep = new QComboBox(gbPrep);
    cbPrep->setObjectName("cbPrep");
    FindAsYouType(cbPrep);
    cbPrep->setMinimumContentsLength(28);
    cbPrep->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btClearAllPrep =
        Tool("btClearAllPrep", "✖", Lines({"УДАЛИТЬ ", "всю нагрузку", "преподавателя"}), gbPrep);
    btClearPredPrep =
        Tool("btClearPredPrep", "−П",
             Lines({"Удалить", "текущий предмет", "из нагрузки", "преподавателя"}), gbPrep);
    btClearZanPrep = Tool(
        "btClearZanPrep", "−Т",
        Lines({"Удалить", "из нагрузки", "преподавателя", "текущий тип занятий ", "по предмету"}),
        gbPrep);
    btExit1 = Tool("btExit1", "Выход", "", gbPrep);
    egPrep = NagrGrid("egPrep", "Предметы", Ras, {140, 40, 25}, gbPrep);
    auto* lay = new QVBoxLayout(gbPrep);
    lay->addWidget(Bar({cbPrep, btClearAllPrep, btClearPredPrep, btClearZanPrep, btExit1}, gbPrep));
    lay->addWidget(egPrep);

    OnClick(btClearAllPrep, [this] {
        const std::string p = ChosenPrep();
        if (p.empty())
            return;
        NagrDelPrep(Ras, p);
        Refill();
    });
    OnClick(btClearPredPrep, [this] { ClearPredPrep(); });
    OnClick(btClearZanPrep, [this] { ClearZanPrep(); });
    // Accepts rather than cancels: the commands have already changed the schedule, so closing has
    // nothing left to apply.
    connect(btExit1, &QToolButton::clicked, this, &QDialog::accept);
    return gbPrep;
}

// Builds the box, buttons and grid that work on one subject. Removing a single teacher goes by the
// current row of egPred, while the assigning buttons take the teacher from cbPrep on the other
// side.
QWidget* TfRaspNagr::BuildPredSide() {
    gbPred = new QGroupBox("Предметы", this);
    gbPred->setObjectName("gbPred");
    cbPred = new QComboBox(gbPred);
    cbPred->setObjectName("cbPred");
    FindAsYouType(cbPred);
    cbPred->setMinimumContentsLength(20);
    cbPred->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btClearAllPred =
        Tool("btClearAllPred", "✖",
             Lines({"Удалить", "учебную нагрузку", "всех преподавателей", "по данному предмету"}),
             gbPred);
    btClearPrepPred =
        Tool("btClearPrepPred", "−П", Lines({"Удалить", "преподавателя из", "предмета"}), gbPred);
    btClearZanPred =
        Tool("btClearZanPred", "−Т",
             Lines({"Удалить", "преподавателя", "из текущего типа занятий", "предмета"}), gbPred);
    btSetPrepPred =
        Tool("btSetPrepPred", "+П",
             Lines({"Назначить ", "текущему предмету", "текущего преподавателя"}), gbPred);
    SetPrepZanPed = Tool(
        "SetPrepZanPed", "+Т",
        Lines({"Назначить", "текущим типовым занятим предмета", "текущего преподавателя"}), gbPred);
    btExit2 = Tool("btExit2", "Выход",
                   Lines({"ВЫХОД ", "из режима ", "редактирования ", "учебной нагрузки"}), gbPred);
    egPred = NagrGrid("egPred", "Преподаватели", Ras, {140, 40, 25}, gbPred);
    auto* lay = new QVBoxLayout(gbPred);
    lay->addWidget(Bar({cbPred, btClearAllPred, btClearPrepPred, btClearZanPred, btSetPrepPred,
                        SetPrepZanPed, btExit2},
                       gbPred));
    lay->addWidget(egPred);

    OnClick(btClearAllPred, [this] {
        std::string s, g;
        int pg = 0;
        if (!ChosenPred(s, g, pg))
            return;
        TZanRec key;
        key.Gr = g;
        key.Pred = s;
        NagrClearPred(Ras, key);
        NagrClearDopPred(Ras, key);
        Refill();
    });
    OnClick(btClearPrepPred, [this] { ClearPrepPred(); });
    OnClick(btClearZanPred, [this] { ClearZanPred(); });
    OnClick(btSetPrepPred, [this] { SetPrep("Преподаватель предмета", "Все"); });
    OnClick(SetPrepZanPed, [this] {
        const std::string type = ColumnType(egPred);
        SetPrep("Преподаватель занятия", FromCp(type));
    });
    connect(btExit2, &QToolButton::clicked, this, &QDialog::accept);
    return gbPred;
}

// ---- fills ---------------------------------------------------------------------------

void TfRaspNagr::Refill() {
    // One change can move hours in the totals, the chart and both grids, so all are read again;
    // FillAll covers the chart too.
    FillAll();
    FillPrep();
    FillPred();
}

void TfRaspNagr::FillAll() {
    // The three rows come from one table, so they belong to the same count. The :: below picks the
    // free function, which the member Refill hides.
    const TNagrTable t = NagrAll(Ras);
    ::Refill(egAll,
             {Figures("План, час", t, &TNagrRec::Vsego),
              Figures("Распределено", t, &TNagrRec::Raspr), Figures("Остаток", t, &TNagrRec::Ost)});
    chNagr->SetData(NagrChartData(Ras, ChosenPrep()));
}

void TfRaspNagr::FillPrep() {
    const std::string p = ChosenPrep();
    PredListPrep(Ras, p, PrepPreds, PrepGrs, PrepPgs, PrepTexts);
    // Every row's figures in one reading of the lessons, the total's last.
    std::vector<TNagrQuery> queries;
    // The subgroup arrives as text, and std::stoi throws on an entry that does not start with a
    // number.
    for (size_t i = 0; i < PrepPreds.size(); ++i)
        queries.push_back({p, PrepGrs[i], PrepPreds[i], std::stoi(PrepPgs[i])});
    // At the end, tables[i] still matches subject i: three subjects make four queries, and
    // tables.back() is the total.
    queries.push_back({p, "", "", 0});
    const std::vector<TNagrTable> tables = NagrPrepMany(Ras, queries);
    QList<QStringList> rows;
    for (size_t i = 0; i < PrepPreds.size(); ++i)
        rows << Figures(FromCp(PrepTexts[i]), tables[i], &TNagrRec::Vsego);
    // This row has no entry in PrepPreds, so the bounds checks in ClearPredPrep and ClearZanPrep
    // ignore it.
    rows << Figures("Все предметы", tables.back(), &TNagrRec::Vsego);
    ::Refill(egPrep, rows);
}

void TfRaspNagr::FillPred() {
    std::string s, g;
    int pg = 0;
    // Emptied first, since without a chosen subject nothing fills them again; the grid then shows
    // the total row alone, with no old teachers left to act on.
    PredNames.clear();
    PredPreps.clear();
    if (ChosenPred(s, g, pg))
        PrepListPred(Ras, s, g, pg, PredNames, PredPreps);
    std::vector<TNagrQuery> queries;
    for (const std::string& prep : PredPreps)
        queries.push_back({prep, g, s, pg});
    queries.push_back({Cp(AllPrepText), g, s, pg});
    const std::vector<TNagrTable> tables = NagrPrepMany(Ras, queries);
    QList<QStringList> rows;
    for (size_t i = 0; i < PredPreps.size(); ++i)
        rows << Figures(FromCp(PredNames[i]), tables[i], &TNagrRec::Vsego);
    rows << Figures(AllPrepText, tables.back(), &TNagrRec::Vsego);
    ::Refill(egPred, rows);
}

// ---- choices -------------------------------------------------------------------------

std::string TfRaspNagr::ChosenPrep() const {
    // Item 0 is teacher 1; no choice is index -1, which gives p = 0 and so an empty code.
    const int p = cbPrep->currentIndex() + 1;
    return p >= 1 && p <= Ras.PrepCount ? Ras.Prep[p].Kod.Str() : std::string();
}

// Without a choice the result is false and the three outputs keep the caller's values, so the
// result must be tested before they are used.
bool TfRaspNagr::ChosenPred(std::string& pred, std::string& gr, int& pg) const {
    const int k = cbPred->currentIndex();
    if (k < 0 || k >= static_cast<int>(AllPreds.size()))
        return false;
    pred = AllPreds[static_cast<size_t>(k)];
    gr = AllGrs[static_cast<size_t>(k)];
    pg = std::stoi(AllPgs[static_cast<size_t>(k)]);
    return true;
}

std::string TfRaspNagr::ColumnType(const TEnterGrid* grid) const {
    // Columns 0 and 1 are the title and the total, so with five types columns 2 to 6 name one. An
    // empty result means no type, and the commands that delete by type then stop.
    const int c = grid->currentColumn();
    if (c < 2 || c - 1 > Ras.TZCount)
        return {};
    return Ras.TypeZan[c - 1].Alias.Str();
}

// ---- the teacher side ----------------------------------------------------------------

void TfRaspNagr::ClearPredPrep() {
    // The row is meaningful only while egPrep shows its subjects in the order of PrepPreds;
    // reordering the grid alone would aim the deletion at another subject. Row -1, when no cell is
    // current, is refused.
    const int r = egPrep->currentRow();
    if (r < 0 || r >= static_cast<int>(PrepPreds.size()))
        return;
    const size_t i = static_cast<size_t>(r);
    NagrDelPrepPred(Ras, ChosenPrep(), PrepPreds[i], std::stoi(PrepPgs[i]), PrepGrs[i]);
    Refill();
}

void TfRaspNagr::ClearZanPrep() {
    const int r = egPrep->currentRow();
    const std::string type = ColumnType(egPrep);
    if (r < 0 || r >= static_cast<int>(PrepPreds.size()) || type.empty())
        return;
    const size_t i = static_cast<size_t>(r);
    NagrDelPrepTZ(Ras, ChosenPrep(), PrepPreds[i], type, std::stoi(PrepPgs[i]), PrepGrs[i]);
    Refill();
}

// ---- the subject side ----------------------------------------------------------------

void TfRaspNagr::ClearPrepPred() {
    std::string s, g;
    int pg = 0;
    const int r = egPred->currentRow();
    if (!ChosenPred(s, g, pg) || r < 0 || r >= static_cast<int>(PredPreps.size()))
        return;
    // The teacher removed is that of the grid row, whoever is chosen in cbPrep.
    NagrDelPrepPred(Ras, PredPreps[static_cast<size_t>(r)], s, pg, g);
    Refill();
}

void TfRaspNagr::ClearZanPred() {
    std::string s, g;
    int pg = 0;
    const int r = egPred->currentRow();
    const std::string type = ColumnType(egPred);
    // Needs a subject, a teacher row and a type column at once: on the total column ColumnType is
    // empty and nothing is deleted.
    if (!ChosenPred(s, g, pg) || r < 0 || r >= static_cast<int>(PredPreps.size()) || type.empty())
        return;
    NagrDelPrepTZ(Ras, PredPreps[static_cast<size_t>(r)], s, type, pg, g);
    Refill();
}

// Gives the subject chosen on the right to the teacher chosen on the left. The schedule is touched
// only after the chooser is accepted, so cancelling keeps the old load.
void TfRaspNagr::SetPrep(const QString& caption, const QString& lessonText) {
    std::string s, g;
    int pg = 0;
    const std::string p = ChosenPrep();
    // Without a chosen teacher there is nobody to assign.
    if (!ChosenPred(s, g, pg) || p.empty())
        return;
    TfrmQuSetPrep chooser(Ras, Dlg, this);
    chooser.setWindowTitle(caption);
    chooser.lPred->setText(FromCp(Ras.PredName(g, s)));
    chooser.lPrep->setText(FromCp(Ras.PrepFIO(p)));
    chooser.lGr->setText(FromCp(g) + "(" + QString::number(pg) + ")");
    chooser.lZan->setText(lessonText);
    if (Dlg.Exec(chooser) != QDialog::Accepted)
        return;
    TZanRec key;
    key.Gr = g;
    key.Pred = s;
    key.Pg = pg;
    key.Prep = p;
    // Aud is set only when the result counts as a room; otherwise the key keeps the value it was
    // made with.
    if (TfrmQuSetPrep::IsRoom(chooser.Result))
        key.Aud = ToCp(chooser.Result);
    NagrSetPred(Ras, key);
    NagrSetDopPred(Ras, key);
    Refill();
}
