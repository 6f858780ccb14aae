/*
 * Edits the curriculum of one group in two modes, told apart by EditMode. While browsing, the form
 * lists the group's subjects from the schedule. EditPred copies a subject's record into Key and
 * its lessons into Tables, the lesson buttons change those rows, and Post writes them back, while
 * CancelEdit only leaves the mode. Refresh redraws the form after an action. Actions that change
 * the subjects set ListsStale, which makes the next setAllsu read PredRows and Nagr again.
 */
#include "ui/editors/SetUp.h"

#include "load/PredNagr.h"
#include "model/ConstraintCsv.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "model/TextUtil.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/editors/EditorText.h"
#include "ui/editors/InputNewPred.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/EditorSession.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/RasListModel.h"
#include "ui/widgets/UnsavedGuard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Columns of the subject list.
enum { ColName, ColNed, ColHourZan, ColHourDop, ColHourAll, ColKod, ColAlias, PredCols };
// The kind markers the lesson editor finds in the Hours of the lesson it is given.
constexpr int MainMarker = 0;
// HandedLesson puts either marker into Hours, so that field of the handed record is no lesson
// length; the real hours travel in the TUpRow passed beside it.
constexpr int DopMarker = -100;

QLabel* Named(const QString& name, QWidget* parent, const QString& text = {}) {
    return NewLabel(name, text, parent);
}

// The design widths, each at least as wide as its title; a width of 0
// hides the column.
void Widths(TListTable* t, const std::vector<int>& widths) {
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        t->setColumnWidth(c, widths[static_cast<size_t>(c)]);
        t->setColumnHidden(c, widths[static_cast<size_t>(c)] == 0);
    }
    FitTitleWidths(t);
    t->setWordWrap(false);
}

// The type and stream columns widen to their longest text, so that short
// names are not cut in the platform's font.
void FitShortColumns(TListTable* t, const TUpRows& rows, int count) {
    const QFontMetrics fm(t->font());
    int type = 0, stream = 0;
    // Table rows are counted from 1, and entries past count are leftovers that must not affect the
    // widths.
    for (int i = 1; i <= count; ++i) {
        const TUpRow& r = rows[static_cast<size_t>(i)];
        type = std::max(type, fm.horizontalAdvance(FromCp(r.TZ)));
        stream = std::max(stream, fm.horizontalAdvance(FromCp(r.Potok)));
    }
    // The present width is the lower bound, so a column grows but does not shrink: with 12 pixels
    // of padding a 40 pixel text asks for 52, and a column already 60 wide stays at 60.
    t->setColumnWidth(2, std::max(t->columnWidth(2), type + 12));
    t->setColumnWidth(3, std::max(t->columnWidth(3), stream + 12));
}

// A part below 1 counts as not set: 0 gives "?." and 3 gives "3.".
QString Part(int v) {
    return v < 1 ? QStringLiteral("?.") : QString::number(v) + ".";
}

// A row with MaxPg 0 or 1 still has one time to show, in entry 1; the upper bound keeps the index
// within the subgroups a row can hold.
int SubgroupsShown(const TUpRow& r) {
    return std::clamp(r.MaxPg, 1, MaxSubgroups);
}

} // namespace

// ---- cell texts ----------------------------------------------------------------

QString TfSetUp::TeachersText(const TRaspisaniy& ras, const TUpRow& row) {
    // Below two subgroups the lesson has one teacher, held in entry 1, and is shown without a
    // number. With MaxPg 2 the loop gives " (1)-A (2)-B", leading space included.
    if (row.MaxPg < 2)
        return FromCp(ras.PrepFIO(row.Prep[1]));
    QString s;
    for (int k = 1; k <= std::min(row.MaxPg, MaxSubgroups); ++k)
        s += " (" + QString::number(k) + ")-" + FromCp(ras.PrepFIO(row.Prep[k]));
    return s;
}

// Each room is followed by a comma, the last one too: two rooms give "101,205,". The clamp turns a
// negative count into an empty text and stops at the end of PosAud.
QString TfSetUp::RoomsText(const TUpRow& row) {
    QString s;
    for (int i = 1; i <= std::clamp(row.PosAudCount, 0, MaxUpPosAud); ++i)
        s += FromCp(row.PosAud[i]) + ",";
    return s;
}

QString TfSetUp::TimesText(const TUpRow& row) {
    QString s;
    for (int k = 1; k <= SubgroupsShown(row); ++k) {
        const TTimePos& t = row.Time[k];
        s += "(" + Part(t.Ned) + Part(t.Day) + Part(t.Hour) +
             (row.Aud[k].Empty() ? QStringLiteral("?") : FromCp(row.Aud[k])) + ")";
    }
    return s;
}

// ---- building --------------------------------------------------------------------

TfSetUp::TfSetUp(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, std::string group)
    : TRasDialog(ras, dialogs, parent), Gr(std::move(group)) {
    setObjectName("fSetUp");
    setWindowTitle("ТАВРИЛО - Расписание - Редактирование учебного плана группы");
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Both builders must run before the layouts, the guard and the setup by schedule type below,
    // which use the widgets they create.
    BuildUpper();
    BuildEditArea();

    auto* lay = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    upper->addWidget(sgPred, 1);
    auto* side = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(LGr), static_cast<QWidget*>(LSuz),
                       static_cast<QWidget*>(LPredCount), static_cast<QWidget*>(LHour),
                       static_cast<QWidget*>(LDopHour), static_cast<QWidget*>(lAllHour)})
        side->addWidget(w);
    auto* predButtons = new QGridLayout;
    predButtons->addWidget(sbNew, 0, 0);
    predButtons->addWidget(sbEdit, 0, 1);
    predButtons->addWidget(sbDelPred, 1, 0);
    predButtons->addWidget(sbClear, 1, 1);
    predButtons->addWidget(sbImport, 2, 0);
    predButtons->addWidget(sbHelp, 2, 1);
    side->addLayout(predButtons);
    side->addWidget(OkRow, 1);
    upper->addLayout(side);
    lay->addLayout(upper, 2);
    // pCover and pEdit share the lower part of the form: setAllsu hides pEdit while browsing and
    // lets pCover take over its stretch of 3.
    lay->addWidget(pCover);
    lay->addWidget(pEdit, 3);
    Guard = new TUnsavedGuard(*this, Dlg, *pEdit, [this] { return EditMode; });

    // Set up by the schedule's type: the weeks field and the additional box.
    if (Ras.Typical) {
        // With Ras.Typical the number of weeks can be chosen, and the arrows move by a whole
        // period: for NedCount 2 they go from 4 to 6. Otherwise the field is locked and its range
        // ends at NedCount. The max with 1 keeps the step and the range usable when NedCount is 0.
        seNedCount->setRange(1, MaxNed);
        seNedCount->setSingleStep(std::max(1, Ras.NedCount));
        SetFieldEnabled(seNedCount, true);
    } else {
        seNedCount->setRange(1, std::max(1, Ras.NedCount));
        seNedCount->setSingleStep(1);
        SetFieldEnabled(seNedCount, false);
    }
    gbDop->setVisible(Ras.Typical);

    resize(1000, 700);
    setWindowState(Qt::WindowMaximized);
    // ListsStale starts out true, so this first call also loads the subject list.
    setAllsu();
}

// Creates the widgets without placing them. The list model keeps no data of its own: it asks
// PredRows and PredCell through the lambdas, so a change of PredRows shows after sgPred->Reload().
// The titles stand in the order of the Col constants, and the width 0 hides ColKod.
void TfSetUp::BuildUpper() {
    auto* preds = new TRasListModel(
        {"Предмет", "Недель", "Уч.час", "Доп.час", "Всего", "Код", ""},
        [this] { return static_cast<int>(PredRows.size()); },
        [this](int row, int column) { return PredCell(row, column); }, this);
    sgPred = new TListTable("sgPred", preds, {150, 55, 53, 54, 48, 0, 150}, this);
    Widths(sgPred, {150, 55, 53, 54, 48, 0, 150});
    sbNew = Button("sbNew", "Новый", this);
    sbEdit = Button("sbEdit", "Свойства", this);
    sbDelPred = Button("sbDelPred", "Удалить", this);
    sbClear = Button("sbClear", "Очистить", this);
    sbImport = Button("sbImport", "Импорт..", this);
    sbImport->setEnabled(false);
    sbHelp = Button("sbHelp", "Справка", this);
    ConnectHelp(sbHelp);
    OkRow = new TButtonRow(this, Qt::Vertical, Qt::AlignBottom);
    sbOk = OkRow->AddClose();
    LGr = Named("LGr", this);
    MaroonLabel(LGr, true);
    LSuz = Named("LSuz", this);
    LPredCount = Named("LPredCount", this);
    LHour = Named("LHour", this);
    LDopHour = Named("LDopHour", this);
    lAllHour = Named("lAllHour", this);

    connect(sgPred->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SetPredButtons(); });
    connect(sgPred, &QTableView::doubleClicked, this, [this] { Act([this] { EditPred(); }); });
    OnClick(sbEdit, [this] { EditPred(); });
    OnClick(sbDelPred, [this] { DelPred(); });
    OnClick(sbClear, [this] { ClearPreds(); });
    OnClick(sbNew, [this] { NewPred(); });
}

void TfSetUp::BuildEditArea() {
    pCover = Named("pCover", this, "Редактирование плана занятий предмета");
    pCover->setAlignment(Qt::AlignCenter);
    pCover->setFrameShape(QFrame::Panel);
    pCover->setFrameShadow(QFrame::Raised);
    pEdit = new QWidget(this);
    pEdit->setObjectName("pEdit");

    gbZagl = new QGroupBox(pEdit);
    gbZagl->setObjectName("gbZagl");
    // Only the caption is maroon and bold; the fields inside keep their looks.
    gbZagl->setStyleSheet(
        QString("QGroupBox#gbZagl { color: %1; font-weight: bold; }").arg(MaroonColour));
    lOsnZanAll = Named("lOsnZanAll", gbZagl);
    lOsnHourAll = Named("lOsnHourAll", gbZagl);
    meAliasPred = new QLineEdit(gbZagl);
    meAliasPred->setObjectName("meAliasPred");
    meAliasPred->setMaxLength(5);
    seNedCount = new QSpinBox(gbZagl);
    seNedCount->setObjectName("seNedCount");
    cbNoRoom = new QCheckBox("без аудитории", gbZagl);
    cbNoRoom->setObjectName("cbNoRoom");
    cbNoRoom->setToolTip("занятия этого предмета не нуждаются в аудитории");
    sbPost = Button("sbPost", "Записать", gbZagl);
    sbCancel = Button("sbCancel", "Отмена", gbZagl);
    {
        auto* g = new QHBoxLayout(gbZagl);
        auto pair = [&](const QString& caption, QWidget* field) {
            auto* l = CaptionLabel(caption, gbZagl);
            g->addWidget(l);
            g->addWidget(field);
            g->addSpacing(12);
        };
        pair("Всего основных \nзанятий по предмету :", lOsnZanAll);
        pair("Основных \nчасов:", lOsnHourAll);
        pair("Краткое название \nпредмета (псевдоним)", meAliasPred);
        pair("Кол-во недель \nизучения предмета", seNedCount);
        g->addWidget(cbNoRoom);
        g->addStretch();
        g->addWidget(sbPost);
        g->addWidget(sbCancel);
    }

    gbOsn = new QGroupBox(pEdit);
    gbOsn->setObjectName("gbOsn");
    const QStringList titles = {" № ",
                                "Час",
                                "Тип",
                                "Поток",
                                "Подгр",
                                "Преподаватели",
                                "Возможные аудитории",
                                "Время и место проведения"};
    // The model reads Tables directly, so the grid follows a change of the rows once setEdit
    // reloads it. The last argument of LessonCell asks for rooms and times as well.
    auto* osn = new TRasListModel(
        titles, [this] { return Tables.UpZanCount; },
        [this](int i, int column) { return LessonCell(Tables.UpZan, i, column, true); }, this);
    sgOsn = new TListTable("sgOsn", osn, {25, 25, 25, 35, 35, 200, 100, 100}, gbOsn);
    Widths(sgOsn, {25, 25, 25, 35, 35, 200, 100, 100});
    sbNewOsn = Button("sbNewOsn", "Новое", gbOsn);
    sbEditOsn = Button("sbEditOsn", "Свойства", gbOsn);
    sbTime = Button("sbTime", "Время", gbOsn);
    sbDelOsn = Button("sbDelOsn", "Удалить", gbOsn);
    sbErOsn = Button("sbErOsn", "Очистить", gbOsn);
    lOsnZanPer = Named("lOsnZanPer", gbOsn);
    lOsnHourPer = Named("lOsnHourPer", gbOsn);
    {
        auto* v = new QVBoxLayout(gbOsn);
        v->addWidget(sgOsn, 1);
        auto* h = new QHBoxLayout;
        for (QPushButton* b : {sbNewOsn, sbEditOsn, sbTime, sbDelOsn, sbErOsn})
            h->addWidget(b);
        h->addStretch();
        h->addWidget(CaptionLabel("Сумма основных занятий за период :", gbOsn));
        h->addWidget(lOsnZanPer);
        h->addSpacing(12);
        h->addWidget(CaptionLabel("Основных часов:", gbOsn));
        h->addWidget(lOsnHourPer);
        v->addLayout(h);
    }

    gbDop = new QGroupBox("План дополнительных часов по предмету", pEdit);
    gbDop->setObjectName("gbDop");
    gbDop->setFixedWidth(300);
    auto* dop = new TRasListModel(
        titles, [this] { return Tables.UpDopCount; },
        [this](int i, int column) { return LessonCell(Tables.UpDop, i, column, false); }, this);
    sgDop = new TListTable("sgDop", dop, {25, 25, 25, 35, 35, 300, 0, 0}, gbDop);
    // The titles are shared with the main table; the two zero widths hide rooms and times, for
    // which LessonCell gives empty texts here.
    Widths(sgDop, {25, 25, 25, 35, 35, 300, 0, 0});
    sbNewDop = Button("sbNewDop", "Новое", gbDop);
    sbEditDop = Button("sbEditDop", "Свойства", gbDop);
    sbDelDop = Button("sbDelDop", "Удалить", gbDop);
    sbErDop = Button("sbErDop", "Очистить", gbDop);
    lDopZan = Named("lDopZan", gbDop);
    lDopH = Named("lDopH", gbDop);
    {
        auto* v = new QVBoxLayout(gbDop);
        v->addWidget(sgDop, 1);
        auto* h = new QHBoxLayout;
        for (QPushButton* b : {sbNewDop, sbEditDop, sbDelDop, sbErDop})
            h->addWidget(b);
        v->addLayout(h);
        auto* f = new QHBoxLayout;
        f->addWidget(CaptionLabel("Количество дополнительных занятий :", gbDop));
        f->addWidget(lDopZan);
        f->addWidget(CaptionLabel("Часов:", gbDop));
        f->addWidget(lDopH);
        f->addStretch();
        v->addLayout(f);
    }

    auto* v = new QVBoxLayout(pEdit);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(gbZagl);
    auto* h = new QHBoxLayout;
    h->addWidget(gbOsn, 1);
    h->addWidget(gbDop);
    v->addLayout(h, 1);

    OnClick(sbPost, [this] { Post(); });
    OnClick(sbCancel, [this] { CancelEdit(); });
    // The check of EditMode matters already in the constructor, where setRange lifts the value
    // from 0 to 1 and fires this signal before any subject is loaded.
    connect(seNedCount, &QSpinBox::valueChanged, this, [this] {
        if (EditMode)
            setEdit();
    });
    for (TListTable* t : {sgOsn, sgDop})
        connect(t->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { SetEditButtons(); });
    OnClick(sbNewOsn, [this] { NewOsn(); });
    OnClick(sbDelOsn, [this] { DelOsn(); });
    // The count alone says how many rows are in use, so setting it to 0 empties the table. The
    // lessons in the schedule stay until Post writes the rows back.
    OnClick(sbErOsn, [this] { Tables.UpZanCount = 0; });
    OnClick(sbEditOsn, [this] { EditOsn(); });
    OnClick(sbTime, [this] { TimeOsn(); });
    // A double click on a lesson row opens its time editor, in every column.
    connect(sgOsn, &QTableView::doubleClicked, this, [this] { Act([this] { TimeOsn(); }); });
    OnClick(sbNewDop, [this] { NewDop(); });
    OnClick(sbDelDop, [this] { DelDop(); });
    OnClick(sbErDop, [this] { Tables.UpDopCount = 0; });
    OnClick(sbEditDop, [this] { EditDop(); });
}

// After every action: the edit panel and the whole form again.
void TfSetUp::Refresh() {
    if (EditMode)
        setEdit();
    setAllsu();
    // A subject's edit session starts with the fields and rows as shown now.
    if (EditMode && !GuardSawEditing)
        Guard->MarkClean();
    // Kept for the next refresh, so that only the first one of a session calls MarkClean. Later
    // calls would take rows just changed as the starting state. Once Post or CancelEdit has
    // cleared EditMode, the next refresh resets this too.
    GuardSawEditing = EditMode;
}

// ---- refresh -------------------------------------------------------------------------

void TfSetUp::setAllsu() {
    LGr->setText("Группа: " + FromCp(Gr));
    LSuz->setText("Специальность: " + FromCp(Ras.GrSuzName(Gr)));

    // The subject list and the group's figures are read again only after the
    // schedule changed: the actions on the lesson tables leave them as they are,
    // and a pass over the lessons at full capacity is not free.
    if (ListsStale)
        ReloadPredList();
    // Comes after the reload, because SelectedPred looks the selected row up in PredRows.
    SetPredButtons();
    // While browsing the cover fills the editing area; while editing it is a strip.
    pEdit->setVisible(EditMode);
    // setFixedHeight sets both the minimum and the maximum height, so both have to be lifted again
    // when the form returns to browsing.
    if (EditMode)
        pCover->setFixedHeight(30);
    else
        pCover->setMinimumHeight(0), pCover->setMaximumHeight(QWIDGETSIZE_MAX);
    // The cast relies on the constructor having installed a QVBoxLayout as the form's layout.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(pCover, EditMode ? 0 : 3);
}

// Nagr is indexed by subject, PredRows by list row. If subjects 2 and 5 belong to the group,
// PredRows is {2, 5} and the second row of the list shows Pred[5] with Nagr[5]. Both are filled
// before Reload, since the model reads them from then on.
void TfSetUp::ReloadPredList() {
    ListsStale = false;
    Nagr = PredNagrAll(Ras);
    PredRows.clear();
    for (int p = 1; p <= Ras.PredCount; ++p)
        if (Ras.Pred[static_cast<size_t>(p)].Gr == Gr)
            PredRows.push_back(p);
    sgPred->Reload();

    const TGrUpSum sum = Ras.GrUpSum(Gr);
    LPredCount->setText("Количество предметов в учебном плане: " + QString::number(sum.KolPred) +
                        "   ");
    LHour->setText("Объем основной учебной нагрузки, час: " + QString::number(sum.HourZan) + "   ");
    LDopHour->setText("Дополнительные часы: " + QString::number(sum.HourDop) + "   ");
    lAllHour->setText("Сумма часов: " + QString::number(sum.HourZan + sum.HourDop) + "   ");
}

// While a subject is edited the list and all these buttons are off, sbOk included, so the session
// ends through Post or CancelEdit before another subject can be chosen or the form closed with
// that button.
void TfSetUp::SetPredButtons() {
    const bool browsing = !EditMode;
    const bool selected = SelectedPred() > 0;
    SetFieldEnabled(sgPred, browsing);
    sbNew->setEnabled(browsing && Ras.PredCount < MaxPred);
    sbEdit->setEnabled(browsing && selected);
    sbDelPred->setEnabled(browsing && selected);
    sbClear->setEnabled(browsing && selected);
    sbOk->setEnabled(browsing);
}

// row counts from 1. It leads through PredRows to the subject's index, which is good for both Pred
// and Nagr; ColAlias is served by the default branch.
QString TfSetUp::PredCell(int row, int column) const {
    const int p = PredRows[static_cast<size_t>(row - 1)];
    const TPredRec& s = Ras.Pred[static_cast<size_t>(p)];
    const TPredNagr& n = Nagr[static_cast<size_t>(p)];
    switch (column) {
    case ColName:
        return FromCp(s.Name);
    case ColNed:
        return QString::number(n.Ned);
    case ColHourZan:
        return QString::number(n.HourZan);
    case ColHourDop:
        return QString::number(n.HourDop);
    case ColHourAll:
        return QString::number(n.HourAll);
    case ColKod:
        return FromCp(s.Kod);
    default:
        return FromCp(s.Alias);
    }
}

// Serves both lesson tables, with columns in the order of the titles in BuildEditArea. Here i is
// the table index itself, counted from 1. The subgroup column stays empty when MaxPg is below 2.
QString TfSetUp::LessonCell(const TUpRows& rows, int i, int column, bool main) const {
    const TUpRow& u = rows[static_cast<size_t>(i)];
    switch (column) {
    case 0:
        return QString::number(i);
    case 1:
        return QString::number(u.Hours);
    case 2:
        return FromCp(u.TZ);
    case 3:
        return FromCp(u.Potok);
    case 4:
        return u.MaxPg < 2 ? QString() : QString::number(u.MaxPg);
    case 5:
        return TeachersText(Ras, u);
    case 6:
        return main ? RoomsText(u) : QString();
    default:
        return main ? TimesText(u) : QString();
    }
}

void TfSetUp::setEdit() {
    if (!EditMode)
        return;
    // Used as a divisor below, so it must not be 0.
    const int ned = std::max(1, Ras.NedCount);
    int perHours = 0;
    for (int i = 1; i <= Tables.UpZanCount; ++i)
        perHours += Tables.UpZan[static_cast<size_t>(i)].Hours;
    int allZan = Tables.UpZanCount, allHours = perHours;
    // The rows describe one period of NedCount weeks and are scaled to the weeks the subject is
    // taught. With 3 rows, a period of 2 and 16 weeks that is 16 * 3 / 2 = 24 lessons. Multiplying
    // first matters, as 3 / 2 alone would already be cut to 1; the final division still drops a
    // remainder, so 5 weeks give 7.
    if (Ras.Typical) {
        allZan = seNedCount->value() * Tables.UpZanCount / ned;
        allHours = seNedCount->value() * perHours / ned;
    }
    gbOsn->setTitle("План основных занятий на период: " + QString::number(Ras.NedCount) + " нед.");
    lOsnZanAll->setText(QString::number(allZan));
    lOsnHourAll->setText(QString::number(allHours));
    lOsnZanPer->setText(QString::number(Tables.UpZanCount));
    lOsnHourPer->setText(QString::number(perHours));
    sgOsn->Reload();
    FitShortColumns(sgOsn, Tables.UpZan, Tables.UpZanCount);
    // The box of additional lessons is visible only for such schedules, so otherwise its figures
    // and list are left alone.
    if (Ras.Typical) {
        int dopHours = 0;
        for (int i = 1; i <= Tables.UpDopCount; ++i)
            dopHours += Tables.UpDop[static_cast<size_t>(i)].Hours;
        lDopZan->setText(QString::number(Tables.UpDopCount));
        lDopH->setText(QString::number(dopHours));
        sgDop->Reload();
        FitShortColumns(sgDop, Tables.UpDop, Tables.UpDopCount);
    }
    SetEditButtons();
}

// The limits for new rows are checked against the lesson counts in Ras, not against the rows in
// Tables; NewOsn and NewDop repeat the same checks. Editing and deleting need a selected row in
// their own list.
void TfSetUp::SetEditButtons() {
    sbNewOsn->setEnabled(Ras.ZanCount() < MaxZan);
    sbNewDop->setEnabled(Ras.DopZanCount() < MaxDopZan);
    const bool osn = SelectedRow(sgOsn, Tables.UpZanCount) > 0;
    const bool dop = SelectedRow(sgDop, Tables.UpDopCount) > 0;
    sbEditOsn->setEnabled(osn);
    sbDelOsn->setEnabled(osn);
    sbEditDop->setEnabled(dop);
    sbDelDop->setEnabled(dop);
}

// Returns the index into Ras.Pred, not the list row. A current item can exist without a selection,
// hence the extra test, and a row beyond PredRows counts as none.
int TfSetUp::SelectedPred() const {
    const int row = sgPred->CurrentItem();
    if (row < 1 || row > static_cast<int>(PredRows.size()) ||
        !sgPred->selectionModel()->hasSelection())
        return 0;
    return PredRows[static_cast<size_t>(row - 1)];
}

// Here the row number is itself the table index. Comparing it with the count in use gives 0 for a
// row that was current before the table became shorter.
int TfSetUp::SelectedRow(const TListTable* list, int count) const {
    const int i = list->CurrentItem();
    return list->selectionModel()->hasSelection() && i >= 1 && i <= count ? i : 0;
}

// ---- subjects --------------------------------------------------------------------

void TfSetUp::EditPred() {
    // Loads the chosen subject and turns editing on; drawing is left to the refresh that follows.
    // A call during a session returns at once, as it would overwrite the rows being edited.
    if (EditMode)
        return;
    const int p = SelectedPred();
    if (p == 0)
        return;
    Key = Ras.Pred[static_cast<size_t>(p)];
    // The weeks as the list shows them.
    Key.Ned = TextToInt(ToCp(sgPred->List()->Text(sgPred->CurrentItem(), ColNed)));
    gbZagl->setTitle(FromCp(Key.Name));
    // The subject's summary (PredNagr) as the last refresh of the list took it.
    if (ListsStale)
        ReloadPredList();
    const TPredNagr n = Nagr[static_cast<size_t>(p)];
    // The counts go in before ZanToUp and DopToUp fill the rows, and the clamp keeps them within
    // what the tables can hold.
    Tables.UpZanCount = std::clamp(n.KolZan1, 0, MaxUpRows);
    Tables.UpDopCount = std::clamp(n.KolDop, 0, MaxUpRows);
    Ras.ZanToUp(Key, Tables);
    Ras.DopToUp(Key, Tables);
    // At most five characters are typed; a longer short name is shown whole.
    meAliasPred->setMaxLength(std::max(5, Key.Alias.Length()));
    meAliasPred->setText(FromCp(Key.Alias));
    {
        // Loading the value is not a change by the user, so the field stays silent while it is
        // set.
        const QSignalBlocker block(seNedCount);
        seNedCount->setValue(n.Ned);
    }
    // The mark is stored per pair of group and subject code, so the same subject of another group
    // has its own.
    cbNoRoom->setChecked(Ras.Constraints.NoRoomPred.count({Key.Gr.Str(), Key.Kod.Str()}) != 0);
    EditMode = true;
    // A row picked while the previous subject was edited must not stay current for the new one.
    sgOsn->setCurrentIndex({});
    sgDop->setCurrentIndex({});
}

void TfSetUp::DelPred() {
    const int p = SelectedPred();
    if (p == 0)
        return;
    // Set before the deletion, so the list is read again even if DelPred throws.
    ListsStale = true;
    Ras.DelPred(Ras.Pred[static_cast<size_t>(p)]);
}

void TfSetUp::ClearPreds() {
    ListsStale = true;
    // Every subject of the group, as listed; no confirmation.
    for (int p = Ras.PredCount; p >= 1; --p) {
        // Going from the last subject to the first means that a deletion which moves later
        // subjects down cannot make the loop skip one: if 6 moves to 5, it has been looked at
        // already. The record is copied because the deletion changes the list it sits in.
        const TPredRec s = Ras.Pred[static_cast<size_t>(p)];
        if (s.Gr == Gr)
            Ras.DelPred(s);
    }
}

void TfSetUp::NewPred() {
    if (Ras.PredCount >= MaxPred)
        return;
    // Set whatever the dialog's result will be; after a cancelled one the cost is a single extra
    // reading of the list.
    ListsStale = true;
    RunEditorSession<TfInputNewPred>(Ras, Dlg, this, StepName::NewSubject, Gr);
}

// Completes Key from the fields, then writes the main lessons, the additional lessons and the
// subject's record, and last the room mark. EditMode is cleared at the very end, so if one of
// these calls throws, the form is still editing and the rows in Tables are not lost.
void TfSetUp::Post() {
    if (!EditMode)
        return;
    TBusyGuard busy(Ras.GetHost());
    ListsStale = true;
    Key.Ned = seNedCount->value();
    Key.Alias = ToCp(meAliasPred->text());
    Ras.UpToZan(Key, Tables);
    Ras.UpDopToZan(Key, Tables);
    Ras.EditPred(Key);
    TConstraints c = Ras.Constraints;
    const std::pair<std::string, std::string> subject{Key.Gr.Str(), Key.Kod.Str()};
    if (cbNoRoom->isChecked())
        c.NoRoomPred.insert(subject);
    else
        c.NoRoomPred.erase(subject);
    // SetConstraints is called only when the mark really changed, so writing a subject with the
    // same mark adds no change of constraints.
    if (!(c == Ras.Constraints))
        SetConstraints(Ras, std::move(c), StepName::NoRoomLessons);
    EditMode = false;
}

// Nothing is copied back; what remains in Key and Tables is overwritten by the next EditPred.
void TfSetUp::CancelEdit() {
    EditMode = false;
}

// ---- lessons -----------------------------------------------------------------------

TZanRec TfSetUp::HandedLesson(int row, int marker) const {
    // Only identifies the row to a dialog: no subgroup and no time are filled in, as those come
    // with the TUpRow.
    TZanRec z;
    z.Gr = Gr;
    z.Pred = Key.Kod;
    z.Num = row;
    z.Hours = marker;
    z.Pg = 0;
    z.Time = UndefinedTime;
    return z;
}

TfSetUp::TRowEdit TfSetUp::RunLessonEditor(int row, const TUpRow& up, int marker) {
    // Declared before the editor, so the step outlives the dialog: locals are destroyed in reverse
    // order. The outcome and the row are copied into the result before either goes.
    TRasEdit step(Ras, StepName::Lesson);
    TfEditZan editor(Ras, Dlg, this, HandedLesson(row, marker), up);
    Dlg.Exec(editor);
    return {editor.Outcome(), editor.Row()};
}

void TfSetUp::NewOsn() {
    if (Ras.ZanCount() >= MaxZan)
        return;
    // The second argument is the number of rows in use, 0 for an empty table, whichever row is
    // selected.
    Ras.AddUpZan(Tables, Tables.UpZanCount);
}

void TfSetUp::DelOsn() {
    const int i = SelectedRow(sgOsn, Tables.UpZanCount);
    if (i == 0)
        return;
    // A static function that is given only Tables, so the schedule keeps the lesson until Post.
    TRaspisaniy::DelUpZan(Tables, i);
}

void TfSetUp::EditOsn() {
    const int i = SelectedRow(sgOsn, Tables.UpZanCount);
    if (i == 0)
        return;
    const TRowEdit edit = RunLessonEditor(i, Tables.UpZan[static_cast<size_t>(i)], MainMarker);
    // The outcome is passed on unchecked, 0 included, so SetUpZan has to tell the cases apart.
    TRaspisaniy::SetUpZan(Tables, i, edit.Row, edit.Mode);
}

void TfSetUp::TimeOsn() {
    const int i = SelectedRow(sgOsn, Tables.UpZanCount);
    if (i == 0)
        return;
    TRowEdit edit;
    {
        // The inner block ends the dialog and its step before the row goes into Tables, which is
        // why the result is kept in edit outside it. Unlike the lesson editor, this one is also
        // given all of Tables.
        TRasEdit step(Ras, StepName::LessonTime);
        TfEditTimeZan editor(Ras, Dlg, this, HandedLesson(i, MainMarker),
                             Tables.UpZan[static_cast<size_t>(i)], Tables);
        Dlg.Exec(editor);
        edit = {editor.Outcome(), editor.Row()};
    }
    // Only a positive outcome is stored; otherwise row i stays as it was.
    if (edit.Mode > 0)
        TRaspisaniy::SetUpZan(Tables, i, edit.Row, edit.Mode);
}

void TfSetUp::NewDop() {
    if (Ras.DopZanCount() >= MaxDopZan)
        return;
    Ras.AddUpDop(Tables, Tables.UpDopCount);
}

void TfSetUp::DelDop() {
    const int i = SelectedRow(sgDop, Tables.UpDopCount);
    if (i == 0)
        return;
    TRaspisaniy::DelUpDop(Tables, i);
}

void TfSetUp::EditDop() {
    const int i = SelectedRow(sgDop, Tables.UpDopCount);
    if (i == 0)
        return;
    // Same path as EditOsn, but DopMarker tells the shared lesson editor that the row is an
    // additional lesson, and the result goes to the UpDop table.
    const TRowEdit edit = RunLessonEditor(i, Tables.UpDop[static_cast<size_t>(i)], DopMarker);
    TRaspisaniy::SetUpDop(Tables, i, edit.Row, edit.Mode);
}
