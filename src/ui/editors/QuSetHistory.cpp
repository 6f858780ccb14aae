/*
 * Marks the lessons in a span of time as conducted or not, for one group or for all. The
 * constructor offers the groups, two positions made of week, day and hour, and three kinds of
 * marking. Ok turns the choices into arguments for Command::MarkConducted, which does the actual
 * change. The window position is loaded once the layout is complete and saved when the dialog is
 * destroyed.
 */
#include "ui/editors/QuSetHistory.h"

#include "edit/Commands.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "model/TStr.h"
#include "ui/main/Dialogs.h"
#include "ui/main/FenmarUnit.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/EnterFocus.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/TypeAhead.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Ok recognises these two entries by their text, so the list and the comparison must go on sharing
// the same constants.
const QString AllGroups = QStringLiteral("<ВСЕ ГРУППЫ>");
const QString NoGroups = QStringLiteral("Групп НЕТ");

QSpinBox* Spin(const QString& name, int max, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(1, max);
    s->setValue(1);
    return s;
}

// "Неделя", "День", "Час" of one end of the range.
QGroupBox* RangeBox(const QString& caption, QSpinBox* n, QSpinBox* d, QSpinBox* h,
                    QWidget* parent) {
    auto* g = new QGroupBox(caption, parent);
    auto* f = new QFormLayout(g);
    f->addRow("Неделя", n);
    f->addRow("День", d);
    f->addRow("Час", h);
    return g;
}

} // namespace

TfrmQuSetHistory::TfrmQuSetHistory(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("frmQuSetHistory");
    setWindowTitle("Выполнение расписания");

    auto* gbGr = new QGroupBox("Группа", this);
    cbGr = new QComboBox(gbGr);
    cbGr->setObjectName("cbGr");
    FindAsYouType(cbGr);
    // With no groups the list still gets one entry, which tells Ok that there is nothing to mark.
    if (ras.GrCount == 0) {
        cbGr->addItem(NoGroups);
    } else {
        cbGr->addItem(AllGroups);
        for (int g = 1; g <= ras.GrCount; ++g)
            cbGr->addItem(QString::fromStdString(U8(ras.Gr[g].Name.Str())));
    }
    cbGr->setCurrentIndex(0);
    // Enter moves on to the next field instead of closing the dialog;
    // Shift+Up and Shift+Down step through the fields.
    TEnterFocus::Install(cbGr);
    (new QVBoxLayout(gbGr))->addWidget(cbGr);

    seBN = Spin("seBN", MaxNed, this);
    seBD = Spin("seBD", 7, this);
    seBH = Spin("seBH", 24, this);
    seEN = Spin("seEN", MaxNed, this);
    seED = Spin("seED", 7, this);
    seEH = Spin("seEH", 24, this);
    auto* range = new QHBoxLayout;
    range->addWidget(RangeBox("Начало", seBN, seBD, seBH, this));
    range->addWidget(RangeBox("Конец", seEN, seED, seEH, this));

    rgOp = new TRadioGroup("rgOp", "Поставить отметку о проведении занятий",
                           {"Проведено", "Не проведено", "Наоборот"}, 3, this);
    // The index follows the order of the captions above and goes to MarkConducted unchanged: 0
    // conducted, 1 not conducted, 2 the reverse. Reordering the captions would change what each
    // choice does.
    rgOp->SetItemIndex(0);

    auto* buttons = new TButtonRow(this);
    BitBtn1 = buttons->Add("BitBtn1", "Да");
    BitBtn1->setDefault(true);
    BitBtn2 = buttons->Add("BitBtn2", "Нет");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(gbGr);
    lay->addLayout(range);
    lay->addWidget(rgOp);
    lay->addWidget(buttons);

    OnClick(BitBtn1, [this] { Ok(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // The size hint takes in the whole content only after the layout has been filled, so the size
    // is fixed here at the end.
    setFixedSize(sizeHint());
    LoadFormPos(this);
}

TfrmQuSetHistory::~TfrmQuSetHistory() {
    // Done in the destructor, so the position is kept whether the dialog was accepted or
    // cancelled.
    SaveFormPos(this);
}

void TfrmQuSetHistory::Ok() {
    const QString shown = cbGr->currentText();
    if (shown != NoGroups) {
        // An empty name stands for all groups. Otherwise the shown text is converted back to the
        // model's code page and cut to a key of at most seven characters.
        const std::string gr =
            shown == AllGroups ? std::string() : std::string(CutKey<7>(Cp(shown.toStdString())));
        const TTimePos begin{seBN->value(), seBD->value(), seBH->value()};
        const TTimePos end{seEN->value(), seED->value(), seEH->value()};
        Command::MarkConducted(Ras, gr, begin, end, rgOp->ItemIndex());
    }
    accept();
}
