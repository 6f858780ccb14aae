/*
 * Lists the groups with curriculum totals and starts the editors that change them. The table reads
 * names straight from the schedule but totals from Sums, a snapshot that setAll rebuilds, so both
 * must be refreshed after a change. setAll also derives the button states and shows or hides the
 * import panel according to whether the group tables are open. Adding, editing and constraining a
 * group run in their own editor sessions; deleting goes directly to the schedule.
 */
#include "ui/editors/SetGroups.h"

#include "dbase/dmRas.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/editors/EditorText.h"
#include "ui/editors/GrConstraints.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/SetUp.h"
#include "ui/main/Ras1Db.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/EditorSession.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/RasListModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString ClearQuestion =
    QStringLiteral("Своим резким движением Вы удаляете прямо всех и всюду? Круто!");

} // namespace

TfSetGroups::TfSetGroups(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fSetGroups");
    setWindowTitle("ТАВРИЛО - Расписание - Редактирование списка групп");
    setModal(true);

    lAllGr = NewLabel("lAllGr", QString(), this);
    LGroups = NewLabel("LGroups", "Список групп в расписании", this);
    // The row count is the smaller of the groups present and the groups summed, so CellText stays
    // inside both arrays when the table repaints before a refresh. With 5 groups but Sums still
    // made for 4, its size is 5 and 4 rows are shown.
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
    sbConstraints = Button("sbConstraints", "Ограничения..", this);
    auto* closing = new TButtonRow(this, Qt::Vertical, Qt::AlignBottom);
    sbOk = closing->AddClose();
    sbHelp = closing->AddHelp();

    auto* left = new QVBoxLayout;
    left->addWidget(lAllGr);
    left->addWidget(LGroups);
    left->addWidget(sgGrRas, 1);
    auto* right = new QVBoxLayout;
    for (QPushButton* b : {sbNew, sbEdit, sbDel, sbClear, sbImport, sbConstraints})
        right->addWidget(b);
    right->addWidget(closing, 1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(right);
    // Stays null without a connected database; pImport is then never built, and code that touches
    // either one checks for null.
    Dm = ConnectedDataModule(parent);
    if (Dm)
        lay->addWidget(BuildImportPanel());

    OnClick(sbNew, [this] { New(); });
    OnClick(sbEdit, [this] { Edit(); });
    connect(sgGrRas, &QTableView::doubleClicked, this, [this] { Act([this] { Edit(); }); });
    OnClick(sbDel, [this] { Del(); });
    OnClick(sbConstraints, [this] { EditConstraints(); });
    OnClick(sbClear, [this] { Clear(); });
    // The click only opens the tables. The panel appears when setAll next finds them open.
    connect(sbImport, &QPushButton::clicked, this, [this] {
        Act([this] {
            if (Dm && Ras.GrCount < MaxGr)
                Dm->OpenGroupTables();
        });
    });

    // BaseWidth has to be set before setAll, which computes the dialog's width from it.
    BaseWidth = 366 + 160;
    resize(BaseWidth, 420);
    setAll();
}

TfSetGroups::~TfSetGroups() {
    // The dialog always ends with the import tables closed.
    if (Dm)
        Dm->CloseGroupTables();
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
    // Element 0 is a filler, so Sums[g] belongs to the 1-based Ras.Gr[g]. The sums are complete
    // before Reload makes the table read them.
    Sums.assign(1, TGrUpSum{});
    for (int g = 1; g <= Ras.GrCount; ++g)
        Sums.push_back(Ras.GrUpSum(Ras.Gr[static_cast<size_t>(g)].Name));
    sgGrRas->Reload();
    const bool any = Ras.GrCount > 0;
    sbNew->setEnabled(Ras.GrCount < MaxGr);
    sbEdit->setEnabled(any);
    sbDel->setEnabled(any);
    sbClear->setEnabled(any);
    sbConstraints->setEnabled(any);
    const bool importing = Dm && Dm->GroupTablesOpen();
    sbImport->setEnabled(Dm && !importing && Ras.GrCount < MaxGr);
    if (pImport) {
        ShowSuz();
        // isVisibleTo tells whether the panel would show once the dialog does, so the test also
        // works before the dialog is on screen. Resizing happens only on a change: with a panel
        // 300 wide and a spacing of 6, the width goes from 526 to 832 and later back to 526.
        if (importing != pImport->isVisibleTo(this)) {
            // The panel widens the dialog; without it the dialog narrows again.
            pImport->setVisible(importing);
            // The layout's minimum width follows the panel before the resize.
            layout()->activate();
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

// A row beyond the end, such as 5 when 4 groups remain, is treated like no selection. Row 1 is
// then really selected, so the user sees which group the action takes.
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

// Checks the limit itself as well, without relying on the button being disabled.
void TfSetGroups::New() {
    if (Ras.GrCount >= MaxGr)
        return;
    RunEditorSession<TfInputNewGr>(Ras, Dlg, this, StepName::NewGroup);
}

void TfSetGroups::Edit() {
    const int g = SelectedGroup();
    if (g == 0)
        return;
    // The session gets the group's name and not its row number, so it does not depend on the
    // position in the list.
    RunEditorSession<TfSetUp>(Ras, Dlg, this, StepName::Curriculum,
                              Ras.Gr[static_cast<size_t>(g)].Name.Str());
}

void TfSetGroups::EditConstraints() {
    const int g = SelectedGroup();
    if (g == 0)
        return;
    RunEditorSession<TfGrConstraints>(Ras, Dlg, this, StepName::GroupConstraints,
                                      Ras.Gr[static_cast<size_t>(g)].Name.Str());
}

void TfSetGroups::Del() {
    const int g = SelectedGroup();
    if (g == 0)
        return;
    Ras.DelGr(Ras.Gr[static_cast<size_t>(g)].Name.Str());
}

// Going downwards keeps the remaining indices valid: when a deletion closes the gap in Ras.Gr,
// only groups above g move, and those have already been visited.
void TfSetGroups::Clear() {
    if (!Dlg.ConfirmOkCancel(ClearQuestion))
        return;
    // From the last group to the first; each deletion asks for itself, and a
    // Cancel there stops the clearing with the groups deleted so far gone.
    for (int g = Ras.GrCount; g >= 1; --g)
        Ras.DelGr(Ras.Gr[static_cast<size_t>(g)].Name.Str());
}
