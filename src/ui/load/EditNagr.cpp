/*
 * Shows the teaching load in two lesson grids, main and additional hours on a tab each, above a
 * grid of the teachers' totals, and gives or removes teachers for a lesson or a whole subject. The
 * table models read the schedule and Figures through functions, so after a change Figures.Refresh
 * has to come before the grids are reloaded or repainted. Commands take their target from the
 * current cell; those that remove end in SetHour, those that open the teacher dialog end in
 * Activate. CurPred, CurNum and CurOsn keep the chosen subject, lesson and page, with lesson 0 for
 * the whole subject.
 */
#include "ui/load/EditNagr.h"

#include "load/NagrAssign.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/editors/SetPrepZan.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/DesignWidth.h"
#include "ui/widgets/EditorSession.h"
#include "ui/widgets/FixedColumnsView.h"
#include "ui/widgets/FnTableModel.h"
#include "ui/widgets/MakeWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace {

// Has to equal the two name columns plus the figures given to LessonGridModel, here 2 + 3. The
// frozen part of the view, the column widths and the lesson numbers are all reckoned from it.
constexpr int OsnFixed = 5; // Предмет, Группа, Нед., Всего, Остат
constexpr int DopFixed = 4; // Предмет, Группа, Всего, Остат
// As many as the titles in PrepModel; the columns of the lesson types follow, type 1 in column 4.
constexpr int PrepFixed = 4;
// The least width of a lesson column in design units; WidenLessonColumns goes beyond it where the
// cells need more.
constexpr int LessonWidth = 10;
constexpr int TypeWidth = 30;

QTableView* Grid(const QString& name, int fixedColumns, QAbstractItemModel* model,
                 QWidget* parent) {
    auto* v = new TFixedColumnsView(fixedColumns, parent);
    v->setObjectName(name);
    v->FixedPart()->setObjectName(name + "_Fixed");
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place, which leaves the double click free for opening the teacher
    // dialog.
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->verticalHeader()->hide();
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 2);
    // Lowers the limit that the style sets, which could otherwise keep the lesson columns from
    // being as narrow as asked.
    v->horizontalHeader()->setMinimumSectionSize(8);
    v->horizontalHeader()->setHighlightSections(false);
    // Makes the view send customContextMenuRequested, the signal that the popup menus are
    // connected to.
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    v->setModel(model);
    return v;
}

// Sets the leading columns only and stops at the shorter of the list and the model. The header's
// text goes into the reckoning too, so a design width can give way to a longer title.
void SetWidths(QTableView* v, const std::vector<int>& design) {
    const QFontMetrics fm = v->horizontalHeader()->fontMetrics();
    for (size_t c = 0; c < design.size() && static_cast<int>(c) < v->model()->columnCount(); ++c) {
        const int column = static_cast<int>(c);
        v->setColumnWidth(
            column,
            DesignWidth(fm, design[c], v->model()->headerData(column, Qt::Horizontal).toString()));
    }
}

QPushButton* Button(const QString& name, const QString& caption, const QString& hint,
                    QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter could then
    // set off a command that removes teachers.
    b->setAutoDefault(false);
    b->setToolTip(hint);
    return b;
}

QString Num(int v) {
    return QString::number(v);
}

// A figure column of a lesson grid: its title and its value for subject p.
struct TFigureColumn {
    const char* Title;
    // Subjects are numbered from 1 here, as in Pred, not from 0 like the rows of the grid.
    std::function<int(int p)> Value;
};

// The model of a lesson grid: one row per subject showing its name, its group
// and the figure columns, then one column per lesson number (nums() of them)
// showing cell(p, n).
TFnTableModel* LessonGridModel(const TRaspisaniy& r, const std::vector<TFigureColumn>& figures,
                               std::function<int()> nums,
                               std::function<std::string(int p, int n)> cell, QObject* parent) {
    const int fixed = 2 + static_cast<int>(figures.size());
    // The column count asks nums() each time, so it changes as soon as Figures is refreshed,
    // before the model is reloaded; SetHour relies on this. The figures are captured by copy
    // because the caller's list is a temporary that is gone after the call.
    return new TFnTableModel(
        [&r] { return r.PredCount; }, [fixed, nums = std::move(nums)] { return fixed + nums(); },
        [fixed, figures](int c) -> QString {
            if (c == 0)
                return "Предмет";
            if (c == 1)
                return "Группа";
            // In the main grid, with 5 fixed columns, column 2 shows figure 0 and column 5 is
            // headed 5 - 5 + 1 = 1, the first lesson.
            return c < fixed ? QString(figures[c - 2].Title) : Num(c - fixed + 1);
        },
        [&r, fixed, figures, cell = std::move(cell)](int row, int c) -> QString {
            const int p = row + 1;
            // A view may still ask for a row that a shortened subject list no longer has; it gets
            // an empty text instead of a stale entry.
            if (p > r.PredCount)
                return {};
            if (c == 0)
                return FromCp(r.Pred[p].Name);
            if (c == 1)
                return FromCp(r.Pred[p].Gr);
            return c < fixed ? Num(figures[c - 2].Value(p)) : FromCp(cell(p, c - fixed + 1));
        },
        parent);
}

} // namespace

TfEditNagr::TfEditNagr(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent), Figures(ras) {
    setObjectName("fEditNagr");
    setWindowTitle("ТАВРИЛО -Расписание - Планирование учебной нагрузки");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The grids and the panel both have to exist before Activate, which fills the grids and
    // switches the panel's buttons.
    BuildGrids();
    BuildPanel();

    auto* left = new QSplitter(Qt::Vertical, this);
    left->setObjectName("splNagr");
    left->addWidget(pcNagr);
    left->addWidget(gbPH);
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 2);
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(left, 1);
    lay->addWidget(pnlTopBut);

    Activate();
    // Adds the maximized flag and keeps whatever other state the window has.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Creates the models before the views that show them, then the menus that hang on the views. The
// functions hold references to the schedule and to the member Figures, so a refresh in place is
// seen by all three models without connecting them again.
void TfEditNagr::BuildGrids() {
    TRaspisaniy& r = Ras;
    const TNagrPlan& f = Figures;
    OsnModel = LessonGridModel(
        r,
        {{"Нед.", [&r](int p) { return r.Pred[p].Ned; }},
         {"Всего", [&f](int p) { return f.Summary(p).HourPrep; }},
         {"Остат", [&f](int p) { return f.Summary(p).HourNoPrep; }}},
        [&f] { return f.OsnNums(); }, [&f](int p, int n) { return f.OsnCell(p, n); }, this);
    DopModel = LessonGridModel(
        r,
        {{"Всего", [&f](int p) { return f.Summary(p).HourDopPrep; }},
         {"Остат", [&f](int p) { return f.Summary(p).HourDopNoPrep; }}},
        [&f] { return f.DopNums(); }, [&f](int p, int n) { return f.DopCell(p, n); }, this);
    PrepModel = new TFnTableModel(
        [&r] { return r.PrepCount; }, [&r] { return PrepFixed + r.TZCount; },
        [&r](int c) -> QString {
            static const char* const titles[] = {"Преподаватель", "Кратко", "Предмет", "Всего"};
            // Column 4 is the first one after the fixed columns and gives 4 - 4 + 1 = 1, the first
            // entry of TypeZan in use.
            return c < PrepFixed ? QString(titles[c]) : FromCp(r.TypeZan[c - PrepFixed + 1].Alias);
        },
        [&r, &f](int row, int c) -> QString {
            const int p = row + 1;
            if (p > r.PrepCount)
                return {};
            switch (c) {
            case 0:
                return FromCp(r.PrepFIO(r.Prep[p].Kod));
            case 1:
                return FromCp(r.Prep[p].Alias);
            case 2:
                return FromCp(r.Prep[p].Preds);
            case 3:
                return Num(f.PrepTotal(p));
            default:
                return Num(f.PrepHours(p, c - PrepFixed + 1));
            }
        },
        this);

    pcNagr = new QTabWidget(this);
    pcNagr->setObjectName("pcNagr");
    tsOh = new QWidget;
    tsOh->setObjectName("tsOh");
    tsDh = new QWidget;
    tsDh->setObjectName("tsDh");
    sgOH = Grid("sgOH", OsnFixed, OsnModel, tsOh);
    sgDh = Grid("sgDh", DopFixed, DopModel, tsDh);
    (new QVBoxLayout(tsOh))->addWidget(sgOH);
    (new QVBoxLayout(tsDh))->addWidget(sgDh);
    // The main hours have to be added first: MainPage takes tab 0 for them, and ShowHours sets the
    // captions by the same numbers.
    pcNagr->addTab(tsOh, "Основные учебные часы");
    pcNagr->addTab(tsDh, "Дополнительная учебная нагрузка");
    // Connected only after the tabs are in. Adding the first tab already emits currentChanged, and
    // SetButtons would then reach for buttons that BuildPanel has yet to make.
    connect(pcNagr, &QTabWidget::currentChanged, this, [this] { SetButtons(); });

    gbPH = new QGroupBox("Распределение нагрузки преподавателей", this);
    gbPH->setObjectName("gbPH");
    sgPH = Grid("sgPH", PrepFixed, PrepModel, gbPH);
    // Whole rows are selected because DelPrep needs the teacher alone, whichever column was
    // pressed.
    sgPH->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(gbPH))->addWidget(sgPH);

    for (QTableView* g : {sgOH, sgDh}) {
        connect(g, &QTableView::pressed, this,
                [this, g](const QModelIndex& i) { PressAt(g, i.row(), i.column()); });
        // The press that starts a double click has already gone through PressAt, so CurNum is up
        // to date: 0 or less means a column left of the lessons and thus the whole subject.
        connect(g, &QTableView::doubleClicked, this, [this] {
            Run([this] {
                if (CurNum <= 0)
                    PrepPred();
                else
                    PrepZan();
            });
        });
    }
    pmOH = LessonPopup("pmOH", sgOH);
    pmDH = LessonPopup("pmDH", sgDh);
    pmPH = new QMenu(this);
    pmPH->setObjectName("pmPH");
    QAction* a = pmPH->addAction("Удалить всю учебную нагрузку преподавателя");
    a->setObjectName("pmPH_DelPrep");
    connect(a, &QAction::triggered, this, [this] { Run([this] { DelPrep(); }); });
    a = pmPH->addAction("Удалить учебную нагрузку всех преподавателей");
    a->setObjectName("pmPH_ClearAll");
    connect(a, &QAction::triggered, this, [this] { Run([this] { ClearAll(); }); });
    // The signal's point is relative to the viewport, not to the view with its headers, and is
    // converted from there.
    connect(sgPH, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { pmPH->popup(sgPH->viewport()->mapToGlobal(p)); });
}

// Both lesson grids get the same commands. An entry does not say which grid it belongs to, as the
// commands go by the page in front, and that is the page the menu was opened on.
QMenu* TfEditNagr::LessonPopup(const QString& name, QTableView* grid) {
    auto* m = new QMenu(this);
    m->setObjectName(name);
    const struct {
        const char* Name;
        const char* Caption;
        void (TfEditNagr::*Command)();
    } items[] = {
        {"_PrepPred", "Задать преподавателя предмета", &TfEditNagr::PrepPred},
        {"_PrepZan", "Задать преподавателя занятия", &TfEditNagr::PrepZan},
        {"_ClearZan", "Удалить преподавателя занятия", &TfEditNagr::ClearZan},
        {"_ClearPred", "Удалить преподавателя предмета", &TfEditNagr::ClearPred},
        {"_ClearAll", "Очистить все распределение", &TfEditNagr::ClearAll},
    };
    for (const auto& item : items) {
        QAction* a = m->addAction(item.Caption);
        // The menu's name goes in front, so the same entry has different names in the two menus,
        // such as pmOH_ClearZan and pmDH_ClearZan.
        a->setObjectName(name + item.Name);
        // A copy for the lambda to keep, because the items array ends with this method while the
        // menu stays in use.
        const auto command = item.Command;
        connect(a, &QAction::triggered, this,
                [this, command] { Run([this, command] { (this->*command)(); }); });
    }
    connect(grid, &QTableView::customContextMenuRequested, this,
            [m, grid](const QPoint& p) { m->popup(grid->viewport()->mapToGlobal(p)); });
    return m;
}

void TfEditNagr::BuildPanel() {
    pnlTopBut = new QWidget(this);
    pnlTopBut->setObjectName("pnlTopBut");
    auto* panel = new QVBoxLayout(pnlTopBut);
    panel->setContentsMargins(0, 0, 0, 0);

    auto* gbAll = new QGroupBox("Учебная нагрузка", pnlTopBut);
    gbAll->setObjectName("gbAllHour");
    lAllHour = NewLabel("lAllHour", QString(), gbAll);
    lAllHour->setToolTip("Суммарная нагрузка по всему учебному заведению");
    lAllHour->setAlignment(Qt::AlignCenter);
    QFont bold = lAllHour->font();
    bold.setBold(true);
    lAllHour->setFont(bold);
    sbCloseBtOH =
        Button("sbCloseBtOH", "Убрать", "Убрать панель с экрана, чтобы не мешала думать", gbAll);
    auto* all = new QVBoxLayout(gbAll);
    all->addWidget(lAllHour);
    all->addWidget(sbCloseBtOH);

    auto* gbDel = new QGroupBox("Удалить преподавателей", pnlTopBut);
    gbDel->setObjectName("gbDel");
    sbClearZan = Button("sbClearZan", "Для занятия", "", gbDel);
    sbClearPred = Button("sbClearPred", "Для предмета", "", gbDel);
    sbClearAll = Button("sbClearAll", "Всех", "", gbDel);
    auto* del = new QVBoxLayout(gbDel);
    for (QPushButton* b : {sbClearZan, sbClearPred, sbClearAll})
        del->addWidget(b);

    auto* gbSet = new QGroupBox("Задать преподавателя", pnlTopBut);
    gbSet->setObjectName("gbSet");
    sbPrepPred = Button("sbPrepPred", "Для предмета", "", gbSet);
    sbPrepZan = Button("sbPrepZan", "Для занятия", "", gbSet);
    auto* set = new QVBoxLayout(gbSet);
    set->addWidget(sbPrepPred);
    set->addWidget(sbPrepZan);

    auto* buttons = new TButtonRow(this, Qt::Vertical);
    // Belongs to the panel, so the close and help buttons disappear with it when the panel is put
    // away.
    buttons->setParent(pnlTopBut);
    sbOk = buttons->AddClose();
    sbHelp = buttons->AddHelp();

    panel->addWidget(gbAll);
    panel->addWidget(gbDel);
    panel->addWidget(gbSet);
    panel->addStretch();
    panel->addWidget(buttons);

    // Hides the panel until the next Activate, which shows it again, for instance after the
    // teacher dialog. The commands stay within reach through the popup menus.
    connect(sbCloseBtOH, &QPushButton::clicked, pnlTopBut, &QWidget::hide);
    OnClick(sbClearZan, [this] { ClearZan(); });
    OnClick(sbClearPred, [this] { ClearPred(); });
    OnClick(sbClearAll, [this] { ClearAll(); });
    OnClick(sbPrepPred, [this] { PrepPred(); });
    OnClick(sbPrepZan, [this] { PrepZan(); });
}

// ---- refresh -------------------------------------------------------------------------

void TfEditNagr::Activate() {
    // Comes before ShowHours, which shows the refreshed totals and sets the lesson columns of
    // grids already laid out.
    SetTable();
    ShowHours();
    pnlTopBut->show();
}

void TfEditNagr::SetTable() {
    Figures.Refresh();
    ResetGrids();
}

// Reloads the models and lays out the fixed columns and the lesson type columns. The lesson
// columns are left to ShowHours, which both callers see to afterwards.
void TfEditNagr::ResetGrids() {
    OsnModel->Reload();
    DopModel->Reload();
    PrepModel->Reload();
    // One width for each fixed column, so these lists have to change together with OsnFixed,
    // DopFixed and PrepFixed.
    SetWidths(sgOH, {105, 40, 25, 35, 35});
    SetWidths(sgDh, {105, 40, 35, 35});
    SetWidths(sgPH, {100, 40, 100, 35});
    const QFontMetrics fm = sgPH->horizontalHeader()->fontMetrics();
    for (int t = 1; t <= Ras.TZCount; ++t)
        sgPH->setColumnWidth(3 + t, DesignWidth(fm, TypeWidth, FromCp(Ras.TypeZan[t].Alias)));
}

// Fits each lesson column to the number of characters Figures gives for it, but not below the
// width its number needs. Lesson 1 stands in firstColumn itself.
void TfEditNagr::WidenLessonColumns(QTableView* grid, int firstColumn, int nums, bool main) {
    QHeaderView* h = grid->horizontalHeader();
    const QFontMetrics fm = h->fontMetrics();
    // A little above the average: the aliases are mostly letters.
    const int perChar = fm.averageCharWidth() * 6 / 5;
    for (int n = 1; n <= nums; ++n) {
        const int chars = main ? Figures.OsnChars(n) : Figures.DopChars(n);
        // With an average character of 6 pixels perChar is 36 / 5 = 7 in whole numbers, so 5
        // characters ask for 5 * 7 + 6 = 41 pixels.
        const int width = qMax(DesignWidth(fm, LessonWidth, Num(n)), chars * perChar + 6);
        // Compares for any difference, so a column also shrinks again once its long aliases are
        // gone, and a column that already fits is not touched.
        if (h->sectionSize(firstColumn + n - 1) != width)
            h->resizeSection(firstColumn + n - 1, width);
    }
}

// Updates the window after an assignment was removed. Usually a repaint is enough, which spares
// the grids a new layout.
void TfEditNagr::SetHour() {
    // Both counts have to be read before the refresh: the models work them out from Figures, so
    // afterwards the old numbers could no longer be had.
    const int osnColumns = OsnModel->columnCount();
    const int dopColumns = DopModel->columnCount();
    Figures.Refresh();
    // The assignments never change the lesson numbers; should the columns
    // differ all the same, the grids are laid out anew.
    if (osnColumns != OsnModel->columnCount() || dopColumns != DopModel->columnCount()) {
        ResetGrids();
    } else {
        OsnModel->Repaint();
        DopModel->Repaint();
        PrepModel->Repaint();
    }
    ShowHours();
}

// Puts the totals into the captions and fits the lesson columns. It reads Figures as it stands and
// does not refresh it.
void TfEditNagr::ShowHours() {
    WidenLessonColumns(sgOH, OsnFixed, Figures.OsnNums(), true);
    WidenLessonColumns(sgDh, DopFixed, Figures.DopNums(), false);

    const TNagrPlan& f = Figures;
    pcNagr->setTabText(0, "Основные учебные часы: " + Num(f.OsnAll) +
                              " ( Распределено:" + Num(f.OsnRaspr) + ")");
    // With no additional hours at all the distributed part is shown as 0, whatever DopRaspr holds.
    pcNagr->setTabText(1, "Дополнительные учебные часы: " + Num(f.DopAll) +
                              " ( Распределено:" + Num(f.DopAll < 1 ? 0 : f.DopRaspr) + ")");
    gbPH->setTitle("Распределение нагрузки преподавателей: " + Num(f.PrepAll) + " часов");
    lAllHour->setText(Num(f.OsnAll + f.DopAll));
    // A grid without hours is hidden on its page, and SetButtons takes this as the sign that there
    // is nothing to assign. It must therefore run after these two lines.
    sgOH->setVisible(f.OsnAll > 0);
    sgDh->setVisible(f.DopAll > 0);
    SetButtons();
}

// ---- pointer and commands ------------------------------------------------------------

bool TfEditNagr::MainPage() const {
    return pcNagr->currentIndex() == 0;
}

QTableView* TfEditNagr::ActiveGrid() const {
    return MainPage() ? sgOH : sgDh;
}

int TfEditNagr::FirstLessonColumn() const {
    return MainPage() ? OsnFixed : DopFixed;
}

void TfEditNagr::SetButtons() {
    // Asks whether the grid was hidden on purpose. isVisible() would not do, as it is also false
    // while the dialog itself is not on screen yet, which is the case when the constructor gets
    // here.
    const bool on = !ActiveGrid()->isHidden();
    for (QPushButton* b : {sbPrepPred, sbPrepZan, sbClearZan, sbClearPred, sbClearAll})
        b->setEnabled(on);
}

// Notes the subject and lesson under the pointer. In the main grid column 5 gives lesson 1, column
// 4 gives 0 and column 0 gives -4.
void TfEditNagr::PressAt(QTableView* grid, int row, int column) {
    const bool main = grid == sgOH;
    const int first = main ? OsnFixed : DopFixed;
    CurPred = row + 1;
    CurNum = column - (first - 1);
    // A press left of the lessons makes the first lesson column current. Commands that read the
    // current cell then start from there, while CurNum still tells where the press was.
    if (row >= 0 && row < grid->model()->rowCount())
        grid->setCurrentIndex(grid->model()->index(row, qMax(column, first)));
}

// Fills in the group and the subject alone and leaves the lesson number to the caller. A number
// outside 1 to PredCount gives a key with neither.
TZanRec TfEditNagr::SubjectKey(int pred) const {
    TZanRec key;
    if (pred >= 1 && pred <= Ras.PredCount) {
        key.Gr = Ras.Pred[pred].Gr;
        key.Pred = Ras.Pred[pred].Kod;
    }
    return key;
}

// Finds the current cell of the page in front and tells whether it can be taken as a lesson.
// Without a current cell row and column are left alone; in the other cases they are filled in even
// when the answer is no, so callers have to check the result first.
bool TfEditNagr::LessonCellChosen(int& row, int& column) const {
    const QModelIndex i = ActiveGrid()->currentIndex();
    if (!i.isValid())
        return false;
    row = i.row();
    column = i.column();
    // The column before the first lesson column ("Остат") addresses the whole subject.
    return column >= FirstLessonColumn() - 1 && !i.data().toString().isEmpty();
}

void TfEditNagr::OpenSetPrepZan() {
    // The caller has to set CurOsn, CurPred and CurNum before this, as the session runs with this
    // window as it stands.
    RunEditorSession<TfSetPrepZan>(Ras, Dlg, this, StepName::LoadTeacher);
    // The dialog is active again: as on every activation.
    Activate();
}

void TfEditNagr::PrepPred() {
    CurOsn = MainPage();
    // Only the row counts here, so unlike in PrepZan an empty lesson cell will do.
    const QModelIndex i = ActiveGrid()->currentIndex();
    if (!i.isValid())
        return;
    // Lesson 0 stands for the subject as a whole.
    CurNum = 0;
    CurPred = i.row() + 1;
    OpenSetPrepZan();
}

// Gives a teacher to the lesson of the current cell. In the column just before the lessons the
// reckoning yields number 0, the whole subject, as in PrepPred.
void TfEditNagr::PrepZan() {
    CurOsn = MainPage();
    int row = 0, column = 0;
    if (!LessonCellChosen(row, column))
        return;
    CurNum = column - (FirstLessonColumn() - 1);
    CurPred = row + 1;
    // The grid and the cell's row and column are kept as plain values: Activate reloads the models
    // when the dialog closes, and a model index should not be held across that.
    QTableView* grid = ActiveGrid();
    OpenSetPrepZan();
    grid->setCurrentIndex(grid->model()->index(row, column));
}

void TfEditNagr::ClearZan() {
    int row = 0, column = 0;
    if (!LessonCellChosen(row, column))
        return;
    CurNum = column - (FirstLessonColumn() - 1);
    CurPred = row + 1;
    TZanRec key = SubjectKey(CurPred);
    // SubjectKey leaves the number open; together with it the key names a single lesson.
    key.Num = CurNum;
    if (MainPage())
        NagrClearZan(Ras, key);
    else
        NagrClearDopZan(Ras, key);
    // Comes before the cell is chosen again, since it may lay the grids out anew and the choice
    // would be lost.
    SetHour();
    ActiveGrid()->setCurrentIndex(ActiveGrid()->model()->index(row, column));
}

void TfEditNagr::ClearPred() {
    const QModelIndex i = ActiveGrid()->currentIndex();
    if (!i.isValid())
        return;
    // Any cell of the row serves, and the key goes on without a lesson number being set, as the
    // whole subject is meant.
    const TZanRec key = SubjectKey(i.row() + 1);
    if (MainPage())
        NagrClearPred(Ras, key);
    else
        NagrClearDopPred(Ras, key);
    SetHour();
}

// Clears one kind of load at a time: the page in front decides between the main and the additional
// hours.
void TfEditNagr::ClearAll() {
    if (MainPage())
        NagrClearAll(Ras);
    else
        NagrClearAllDop(Ras);
    SetHour();
}

void TfEditNagr::DelPrep() {
    const QModelIndex i = sgPH->currentIndex();
    // The row is checked against the present number of teachers as well, since it is about to
    // index Prep, which counts from 1.
    if (!i.isValid() || i.row() + 1 > Ras.PrepCount)
        return;
    // Names the teacher by code and passes no page, unlike the other commands that remove
    // assignments.
    NagrDelPrep(Ras, Ras.Prep[i.row() + 1].Kod.View());
    SetHour();
}
