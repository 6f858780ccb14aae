/*
 * Shows the timetable's groups in a modal dialog where they can be added, edited, deleted or
 * imported from the institution's database. The import panel is built only if the parent window
 * has a connected data module, which must then outlive the dialog because the destructor still
 * calls it. setAll is the central refresh: it recomputes Sums, reloads the table, enables the
 * buttons and shows the panel exactly while the module's group tables are open. Opening or closing
 * those tables followed by setAll is therefore what switches importing on and off.
 */
#include "ui/SetGroups.h"

#include "dbase/DbSource.h"
#include "dbase/ImportGroup.h"
#include "dbase/dmRas.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/EditorText.h"
#include "ui/InputNewGr.h"
#include "ui/Ras1Db.h"
#include "ui/SetUp.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/DbGrid.h"
#include "ui/widgets/DesignWidth.h"
#include "ui/widgets/EditorSession.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/RasListModel.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString ClearQuestion =
    QStringLiteral("Своим резким движением Вы удаляете прямо всех и всюду? Круто!");

// The import panel widens the dialog by this much (in the units of the
// design font; on screen scaled to the font in use, and never narrower than
// the speciality box's title).
constexpr int ImportPanelWidth = 290;

QToolButton* NavButton(const QString& name, const QString& text, const QString& hint,
                       QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(false);
    return b;
}

} // namespace

TfSetGroups::TfSetGroups(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fSetGroups");
    setWindowTitle("ТАВРИЛО - Расписание - Редактирование списка групп");
    setModal(true);

    lAllGr = NewLabel("lAllGr", QString(), this);
    LGroups = NewLabel("LGroups", "Список групп в расписании", this);
    // Rows are numbered from 1 and Sums has an unused entry 0, hence the minus 1. Taking the
    // smaller count keeps CellText inside Sums when Ras already has more groups than were summed:
    // 5 groups with 4 summed show 4 rows until setAll runs.
    auto* model = new TRasListModel(
        {"Группа", "Пред.", "уч.час", "доп.час", "Специальность"},
        [this] { return std::min<int>(Ras.GrCount, static_cast<int>(Sums.size()) - 1); },
        [this](int g, int column) { return CellText(g, column); }, this);
    sgGrRas = new TListTable("sgGrRas", model, {50, 33, 39, 39, 196}, this);
    FitTitleWidths(sgGrRas);
    sgGrRas->setMinimumSize(366 - 100, 300);

    sbNew = Button("sbNew", "Новая", this);
    sbEdit = Button("sbEdit", "Учебн.план", this);
    sbDel = Button("sbDel", "Удалить", this);
    sbClear = Button("sbClear", "Очистить", this);
    sbImport = Button("sbImport", "Импорт..", this);
    auto* closing = new TButtonRow(this, Qt::Vertical, Qt::AlignBottom);
    sbOk = closing->AddClose();
    sbHelp = closing->AddHelp();

    auto* left = new QVBoxLayout;
    left->addWidget(lAllGr);
    left->addWidget(LGroups);
    left->addWidget(sgGrRas, 1);
    auto* right = new QVBoxLayout;
    for (QPushButton* b : {sbNew, sbEdit, sbDel, sbClear, sbImport})
        right->addWidget(b);
    right->addWidget(closing, 1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(right);
    // Null leaves the import panel unbuilt; setAll, CloseImport and the destructor test for that.
    Dm = ConnectedDataModule(parent);
    if (Dm)
        lay->addWidget(BuildImportPanel());

    OnClick(sbNew, [this] { New(); });
    OnClick(sbEdit, [this] { Edit(); });
    connect(sgGrRas, &QTableView::doubleClicked, this, [this] { Act([this] { Edit(); }); });
    OnClick(sbDel, [this] { Del(); });
    OnClick(sbClear, [this] { Clear(); });
    // This only opens the tables; the panel itself appears when setAll next finds them open. The
    // limit is tested here besides the button's enabled state.
    connect(sbImport, &QPushButton::clicked, this, [this] {
        Act([this] {
            if (Dm && Ras.GrCount < MaxGr)
                Dm->OpenGroupTables();
        });
    });

    // Has to be set before setAll, which adds the panel's width to it.
    BaseWidth = 366 + 160;
    resize(BaseWidth, 420);
    setAll();
}

TfSetGroups::~TfSetGroups() {
    // The dialog always ends with the import tables closed.
    if (Dm)
        Dm->CloseGroupTables();
}

QWidget* TfSetGroups::BuildImportPanel() {
    pImport = new QWidget(this);
    pImport->setObjectName("pImport");

    gbSuz = new QGroupBox("Специальности учебного заведения (БД \"ТАВРИЛО\")", pImport);
    gbSuz->setObjectName("gbSuz");
    NameSuz = NewLabel("NameSuz", QString(), gbSuz);
    NameSuz->setWordWrap(true);
    NameSuz->setStyleSheet(QString("color: %1; font-weight: bold;").arg(MaroonColour));
    nbFirst = NavButton("nbFirst", "|◀", "Первая специальность", gbSuz);
    nbPrior = NavButton("nbPrior", "◀", "Предыдущая специальность", gbSuz);
    nbNext = NavButton("nbNext", "▶", "Следующая специальность", gbSuz);
    nbLast = NavButton("nbLast", "▶|", "Последняя специальность", gbSuz);
    auto* nav = new QHBoxLayout;
    for (QToolButton* b : {nbFirst, nbPrior, nbNext, nbLast})
        nav->addWidget(b);
    nav->addStretch();
    auto* suzLay = new QVBoxLayout(gbSuz);
    suzLay->addWidget(NameSuz);
    suzLay->addLayout(nav);

    // The grids' callbacks capture dm, which refers to the module itself and not to a local
    // object, so they stay valid after this function returns for as long as the module lives.
    Tdm_Ras& dm = *Dm;
    gbBudPer = new QGroupBox("Учебный план специальности по периодам обучения", pImport);
    gbBudPer->setObjectName("gbBudPer");
    // The first callback reports the table's current record and the second moves the table to a
    // given row, so the grid and the table can share one position. release() keeps the model alive
    // past this statement.
    DBGBudPer = new TDbGrid(
        "DBGBudPer", MakeDsBudPer(dm, this).release(), {20, 20, 60, 40},
        [&dm] { return dm.tbBudPer.RecNo(); },
        [this, &dm](int r) { Run([&] { dm.tbBudPer.MoveTo(r); }); }, gbBudPer);
    auto* perLay = new QVBoxLayout(gbBudPer);
    perLay->addWidget(DBGBudPer);

    gbGroup = new QGroupBox("Выбор группы для импорта учебного плана", pImport);
    gbGroup->setObjectName("gbGroup");
    DBGGroup = new TDbGrid(
        "DBGGroup", MakeDsGroup(dm, this).release(), {45}, [&dm] { return dm.tbGroup.RecNo(); },
        [this, &dm](int r) { Run([&] { dm.tbGroup.MoveTo(r); }); }, gbGroup);
    // One column plus both frame edges and 4 spare pixels: a 45 pixel column with a 1 pixel frame
    // gives 51.
    DBGGroup->setFixedWidth(DBGGroup->columnWidth(0) + 2 * DBGGroup->frameWidth() + 4);
    DBGPredPer = new TDbGrid(
        "DBGPredPer", MakeDsPredPer(dm, this).release(), {120, 25},
        [&dm] { return dm.tbPredPer.RecNo(); },
        [this, &dm](int r) { Run([&] { dm.tbPredPer.MoveTo(r); }); }, gbGroup);
    // The subject's name takes the room the hours leave.
    DBGPredPer->horizontalHeader()->setStretchLastSection(false);
    DBGPredPer->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* groupLay = new QHBoxLayout(gbGroup);
    groupLay->addWidget(DBGGroup);
    groupLay->addWidget(DBGPredPer, 1);

    sbPost = Button("sbPost", "Импортировать", pImport);
    sbCancel = Button("sbCancel", "Закрыть", pImport);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sbPost);
    buttons->addWidget(sbCancel);

    auto* lay = new QVBoxLayout(pImport);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(gbSuz);
    lay->addWidget(gbBudPer, 2);
    lay->addWidget(gbGroup, 3);
    lay->addLayout(buttons);
    pImport->setFixedWidth(DesignWidth(fontMetrics(), ImportPanelWidth, gbSuz->title()) + 16);

    connect(nbFirst, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.First(); }); });
    connect(nbPrior, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.Prior(); }); });
    connect(nbNext, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.Next(); }); });
    connect(nbLast, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.Last(); }); });
    connect(sbPost, &QPushButton::clicked, this,
            [this] { Act([this] { ImportCurrentGroup(Ras, *Dm); }); });
    connect(sbCancel, &QPushButton::clicked, this, [this] { CloseImport(); });
    pImport->hide();
    return pImport;
}

// move is a plain function pointer, so the lambdas passed in cannot capture and receive the module
// as their argument. Dm is not tested, because the buttons exist only when it is set.
void TfSetGroups::Navigate(void (*move)(Tdm_Ras&)) {
    // The periods and groups follow the speciality at once (their grids
    // select their first rows as they are read again).
    Run([&] { move(*Dm); });
    ShowSuz();
}

void TfSetGroups::ShowSuz() {
    if (!Dm)
        return;
    const TDbSuz* suz = Dm->tbSuz.Current();
    NameSuz->setText(suz ? FromCp(suz->NameSuz) : QString());
    // Records count from 1. At 1 of 3 only the forward buttons work, at 3 of 3 only the backward
    // ones, and with 0 of 0 none.
    const int at = Dm->tbSuz.RecNo();
    const int count = Dm->tbSuz.RecordCount();
    nbFirst->setEnabled(at > 1);
    nbPrior->setEnabled(at > 1);
    nbNext->setEnabled(at < count);
    nbLast->setEnabled(at < count);
}

// Does nothing when the tables are already closed, so event may call it at each deactivation
// without redoing the whole refresh.
void TfSetGroups::CloseImport() {
    if (Dm && Dm->GroupTablesOpen()) {
        Dm->CloseGroupTables();
        setAll();
    }
}

bool TfSetGroups::event(QEvent* e) {
    // Another window in front (a dialog opened from here, a confirmation, an
    // error box) closes the import tables, as "Закрыть" does.
    if (e->type() == QEvent::WindowDeactivate)
        CloseImport();
    return TRasDialog::event(e);
}

void TfSetGroups::Refresh() {
    setAll();
}

void TfSetGroups::setAll() {
    lAllGr->setText("Всего учебных групп: " + QString::number(Ras.GrCount));
    // Entry 0 is a filler so that Sums[g] belongs to Ras.Gr[g]. The sums must be complete before
    // Reload, because the table takes both its row count and its cells from them.
    Sums.assign(1, TGrUpSum{});
    for (int g = 1; g <= Ras.GrCount; ++g)
        Sums.push_back(Ras.GrUpSum(Ras.Gr[static_cast<size_t>(g)].Name));
    sgGrRas->Reload();
    const bool any = Ras.GrCount > 0;
    sbNew->setEnabled(Ras.GrCount < MaxGr);
    sbEdit->setEnabled(any);
    sbDel->setEnabled(any);
    sbClear->setEnabled(any);
    const bool importing = Dm && Dm->GroupTablesOpen();
    sbImport->setEnabled(Dm && !importing && Ras.GrCount < MaxGr);
    if (pImport) {
        ShowSuz();
        // isVisibleTo answers for the panel even while the dialog is not yet shown, as in the
        // constructor's call. Resizing only on a change keeps a width the user has dragged during
        // other refreshes.
        if (importing != pImport->isVisibleTo(this)) {
            // The panel widens the dialog; without it the dialog narrows again.
            pImport->setVisible(importing);
            // The layout's minimum width follows the panel before the resize.
            layout()->activate();
            // With a panel of 320 and a spacing of 6 the width becomes 526 + 320 + 6 = 852, and
            // 526 again once it is hidden; the height is left alone.
            resize(BaseWidth + (importing ? pImport->width() + layout()->spacing() : 0), height());
        }
    }
    // Centred on the screen after every refresh.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

QString TfSetGroups::CellText(int g, int column) const {
    const TGrRec& gr = Ras.Gr[static_cast<size_t>(g)];
    const TGrUpSum& s = Sums[static_cast<size_t>(g)];
    switch (column) {
    case 0:
        return FromCp(gr.Name);
    case 1:
        return QString::number(s.KolPred);
    case 2:
        return QString::number(s.HourZan);
    case 3:
        return QString::number(s.HourDop);
    default:
        return FromCp(gr.SuzName);
    }
}

// Returns 0 only for an empty list. With no valid selection it selects the first group and returns
// 1, so Edit and Del then act on that one.
int TfSetGroups::SelectedGroup() {
    if (Ras.GrCount == 0)
        return 0;
    int g = sgGrRas->CurrentItem();
    if (g < 1 || g > Ras.GrCount) {
        g = 1;
        sgGrRas->SelectItem(1);
    }
    return g;
}

void TfSetGroups::New() {
    if (Ras.GrCount >= MaxGr)
        return;
    RunEditorSession<TfInputNewGr>(Ras, Dlg, this, StepName::NewGroup);
}

// A double click on the table arrives here without passing sbEdit, so the test for 0 is needed
// besides the button's disabled state.
void TfSetGroups::Edit() {
    const int g = SelectedGroup();
    if (g == 0)
        return;
    RunEditorSession<TfSetUp>(Ras, Dlg, this, StepName::Curriculum,
                              Ras.Gr[static_cast<size_t>(g)].Name.Str());
}

void TfSetGroups::Del() {
    const int g = SelectedGroup();
    if (g == 0)
        return;
    Ras.DelGr(Ras.Gr[static_cast<size_t>(g)].Name.Str());
}

// Counting down means that removing a group does not shift those still to come, as it would when
// counting up from 1.
void TfSetGroups::Clear() {
    if (!Dlg.ConfirmOkCancel(ClearQuestion))
        return;
    // From the last group to the first; each deletion asks for itself, and a
    // Cancel there stops the clearing with the groups deleted so far gone.
    for (int g = Ras.GrCount; g >= 1; --g)
        Ras.DelGr(Ras.Gr[static_cast<size_t>(g)].Name.Str());
}
