/*
 * Manages the teachers of the schedule and, when a data module is connected, an import panel
 * beside the list. The list model reads Ras.Prep directly, and the actions identify a teacher by
 * code, not by row. New and edit share OpenTeacher(), which loads CurPrep and runs the teacher
 * editor. setAll() brings the rows, the buttons, the panel and the window size into line with the
 * schedule and with the open or closed state of the personnel table.
 */
#include "ui/editors/SetPrep.h"

#include "dbase/dmRas.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/editors/EditPrep.h"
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

// Taking substr from position 0 is valid on an empty string, so a teacher without first name and
// patronymic is shown as the surname followed by "..".
QString PrepListName(const TPrepRec& p) {
    return FromCp(p.Fam.Str() + " " + p.Imya.Str().substr(0, 1) + "." + p.Otch.Str().substr(0, 1) +
                  ".");
}

TfSetPrep::TfSetPrep(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fSetPrep");
    setWindowTitle("ТАВРИЛО - Расписание - Редактирование списка преподавателей");

    LPrep = NewLabel("LPrep", QString(), this);
    Preps = new TRasListModel(
        {"Ф И О", "Псевдоним", "Категория", "Код", ""}, [this] { return Ras.PrepCount; },
        [this](int k, int column) -> QString {
            const TPrepRec& p = Ras.Prep[k];
            switch (column) {
            case 0:
                return PrepListName(p);
            case 1:
                return FromCp(p.Alias);
            case 2:
                return FromCp(p.Kat);
            case 3:
                return FromCp(p.Kod);
            default:
                return FromCp(p.Preds);
            }
        },
        this);
    sgPrep = new TListTable("sgPrep", Preps, {120, 44, 33, 2, 120}, this);
    // The first four columns count with their actual widths; the 180 leaves room for the last
    // column and the frame.
    int listWidth = 180;
    for (int column = 0; column < 4; ++column)
        listWidth += sgPrep->columnWidth(column);
    sgPrep->setMinimumSize(listWidth, 380);
    // A double click anywhere on the list, also on an empty one, is "Данные".
    sgPrep->viewport()->installEventFilter(this);

    auto* buttons = new TButtonRow(this, Qt::Vertical);
    sbNew = buttons->Add("sbNew", "Новый");
    sbEdit = buttons->Add("sbEdit", "Данные");
    sbDel = buttons->Add("sbDel", "Удалить");
    sbClear = buttons->Add("sbClear", "Очистить");
    sbImport = buttons->Add("sbImport", "Импорт..");
    sbOk = buttons->AddClose();
    buttons->AddHelp();

    auto* list = new QVBoxLayout;
    list->addWidget(LPrep);
    list->addWidget(sgPrep, 1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(list, 1);
    lay->addWidget(buttons);
    // Dm stays null without a connection; then no panel is built, pTavrilo remains null and
    // setAll() keeps the import button disabled.
    Dm = ConnectedDataModule(parent);
    if (Dm)
        lay->addWidget(BuildImportPanel());

    OnClick(sbNew, [this] { NewPrep(); });
    OnClick(sbEdit, [this] { EditSelected(); });
    OnClick(sbDel, [this] { DeleteSelected(); });
    OnClick(sbClear, [this] { ClearAll(); });
    OnClick(sbImport, [this] { OpenImport(); });

    // The width has to be measured before setAll(), which may show the panel and computes the new
    // dialog width from BaseWidth.
    BaseWidth = sizeHint().width();
    setAll();
}

// The table belongs to the data module and outlives the dialog, so it is closed here even if the
// panel was still open.
TfSetPrep::~TfSetPrep() {
    if (Dm)
        Dm->tbPrep.Close();
}

// The event is not consumed: after the action it still goes on to the base class.
bool TfSetPrep::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgPrep->viewport() && event->type() == QEvent::MouseButtonDblClick)
        Act([this] { EditSelected(); });
    return TRasDialog::eventFilter(watched, event);
}

void TfSetPrep::Refresh() {
    setAll();
}

void TfSetPrep::setAll() {
    sgPrep->Reload();
    LPrep->setText("Всего преподавателей: " + QString::number(Ras.PrepCount));
    const bool any = Ras.PrepCount > 0;
    sbNew->setEnabled(Ras.PrepCount < MaxPrep);
    sbEdit->setEnabled(any);
    sbDel->setEnabled(any);
    sbClear->setEnabled(any);
    const bool importing = Dm && Dm->tbPrep.Active();
    sbImport->setEnabled(Dm && !importing && Ras.PrepCount < MaxPrep);
    // isVisibleTo() tells whether the panel would show once the dialog does, so the test also
    // works in the constructor, where isVisible() would be false. The resize runs only when the
    // panel's state changes; with BaseWidth 600, a panel of 300 and spacing 6 the width becomes
    // 906.
    if (pTavrilo && importing != pTavrilo->isVisibleTo(this)) {
        // The panel widens the dialog; without it the dialog narrows again.
        pTavrilo->setVisible(importing);
        // The layout's minimum width follows the panel before the resize.
        layout()->activate();
        resize(BaseWidth + (importing ? pTavrilo->width() + layout()->spacing() : 0),
               qMax(height(), sizeHint().height()));
    }
    // Centred on the screen after every refresh.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

std::string TfSetPrep::SelectedKod() const {
    const int k = sgPrep->CurrentItem();
    return k >= 1 && k <= Ras.PrepCount ? Ras.Prep[k].Kod.Str() : std::string();
}

void TfSetPrep::OpenTeacher(const std::string& kod) {
    // The teacher dialog edits CurPrep (none: a new teacher).
    TKeepValue<TPrepRec> current(Ras.CurPrep);
    Ras.SetCurPrep(kod);
    RunEditorSession<TfEditPrep>(Ras, Dlg, this, StepName::Teacher);
}

void TfSetPrep::NewPrep() {
    OpenTeacher("");
}

// With no current row the code is empty, so this opens a new teacher, as a double click on an
// empty list does.
void TfSetPrep::EditSelected() {
    OpenTeacher(SelectedKod());
}

void TfSetPrep::DeleteSelected() {
    if (Dlg.ConfirmOkCancel("Вы удаляете этого преподавателя? Вы что, его не любите?")) {
        const std::string kod = SelectedKod();
        if (!kod.empty())
            Ras.DelPrep(kod);
    }
}

void TfSetPrep::ClearAll() {
    if (Dlg.ConfirmOkCancel("Вы готовы ответить за безответственное удаление всех "
                            "преподавателей? Вы что, начальник?")) {
        // The codes are collected first, so the deleting loop depends neither on positions in
        // Ras.Prep nor on PrepCount while teachers are being removed.
        std::vector<std::string> listed;
        for (int k = 1; k <= Ras.PrepCount; ++k)
            listed.push_back(Ras.Prep[k].Kod.Str());
        for (const std::string& kod : listed)
            Ras.DelPrep(kod);
    }
}
