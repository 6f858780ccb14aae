// The groups list's import panel pImport: the specialities of the institution
// database with their curricula by periods and their groups; a group's
// curriculum is imported into the schedule.

#include "ui/editors/SetGroups.h"

#include "dbase/DbSource.h"
#include "dbase/ImportGroup.h"
#include "dbase/dmRas.h"
#include "model/Raspisaniy.h"
#include "ui/editors/EditorText.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/DbGrid.h"
#include "ui/widgets/DesignWidth.h"
#include "ui/widgets/MakeWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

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

// Builds the panel and returns it hidden. Dm must be set by then, as it is dereferenced here,
// while ShowSuz and CloseImport also cope without it.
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

    // The grids' callbacks keep this reference, so the data module has to live as long as the
    // grids can call them.
    Tdm_Ras& dm = *Dm;
    gbBudPer = new QGroupBox("Учебный план специальности по периодам обучения", pImport);
    gbBudPer->setObjectName("gbBudPer");
    // The grid gets the raw pointer, and after release() the unique_ptr no longer frees the
    // source. Of the two callbacks, the first tells the grid where the table stands and the second
    // moves the table to a row chosen in the grid.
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
    // Just wide enough for its single column: with a column of 50 pixels and a frame of 1 the grid
    // gets 50 + 2 + 4 = 56, and the curriculum beside it takes the rest.
    DBGGroup->setFixedWidth(DBGGroup->columnWidth(0) + 2 * DBGGroup->frameWidth() + 4);
    DBGPredPer = new TDbGrid(
        "DBGPredPer", MakeDsPredPer(dm, this).release(), {120, 25},
        [&dm] { return dm.tbPredPer.RecNo(); },
        [this, &dm](int r) { Run([&] { dm.tbPredPer.MoveTo(r); }); }, gbGroup);
    // The subject's name takes the room the hours leave.
    DBGPredPer->horizontalHeader()->setStretchLastSection(false);
    // Works together with the line above: the last section must not stretch as well, or the hours
    // column would share the spare width.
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
    // Spare height is shared about 2 to 3 between the periods and the groups, while the speciality
    // box keeps the height it needs.
    lay->addWidget(gbBudPer, 2);
    lay->addWidget(gbGroup, 3);
    lay->addLayout(buttons);
    pImport->setFixedWidth(DesignWidth(fontMetrics(), ImportPanelWidth, gbSuz->title()) + 16);

    // The inner lambda captures nothing, which is what lets it convert to the plain function
    // pointer Navigate takes; the data module comes to it as the argument.
    connect(nbFirst, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.First(); }); });
    connect(nbPrior, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.Prior(); }); });
    connect(nbNext, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.Next(); }); });
    connect(nbLast, &QToolButton::clicked, this,
            [this] { Navigate([](Tdm_Ras& d) { d.tbSuz.Last(); }); });
    // No group is passed along: the import works from where the tables of Dm stand, and the row
    // callbacks of the grids above set that.
    connect(sbPost, &QPushButton::clicked, this,
            [this] { Act([this] { ImportCurrentGroup(Ras, *Dm); }); });
    connect(sbCancel, &QPushButton::clicked, this, [this] { CloseImport(); });
    pImport->hide();
    return pImport;
}

void TfSetGroups::Navigate(void (*move)(Tdm_Ras&)) {
    // The periods and groups follow the speciality at once (their grids
    // select their first rows as they are read again).
    Run([&] { move(*Dm); });
    // Has to follow the move, since the name and the buttons are taken from the table's new
    // position.
    ShowSuz();
}

// Brings the label and the four buttons in line with the current speciality; without a data module
// they stay as they are.
void TfSetGroups::ShowSuz() {
    if (!Dm)
        return;
    const TDbSuz* suz = Dm->tbSuz.Current();
    // With no current record the label is emptied, so that the name of an earlier speciality does
    // not remain.
    NameSuz->setText(suz ? FromCp(suz->NameSuz) : QString());
    const int at = Dm->tbSuz.RecNo();
    const int count = Dm->tbSuz.RecordCount();
    // Record numbers count from 1. At record 1 of 5 the first two buttons are off and the last two
    // on, at record 5 the reverse; with position and count both 0 all four are off.
    nbFirst->setEnabled(at > 1);
    nbPrior->setEnabled(at > 1);
    nbNext->setEnabled(at < count);
    nbLast->setEnabled(at < count);
}

// Does nothing without a data module or when the group tables are not open, so it may be called at
// any time. The tables are closed before setAll, which therefore runs with them already shut.
void TfSetGroups::CloseImport() {
    if (Dm && Dm->GroupTablesOpen()) {
        Dm->CloseGroupTables();
        setAll();
    }
}
