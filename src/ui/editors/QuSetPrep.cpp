/*
 * Shows a form with four bold labels for the caller to fill, a room combo and a yes/no pair of
 * buttons. The combo's first entry is a fixed text and it starts out selected, so a caller has to
 * pass Result through IsRoom before using it as a room name. The window position is loaded as the
 * last step of construction and saved on destruction.
 */
#include "ui/editors/QuSetPrep.h"

#include "model/Raspisaniy.h"
#include "ui/main/FenmarUnit.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/EnterFocus.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TypeAhead.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

bool TfrmQuSetPrep::IsRoom(const QString& text) {
    return text != NoRoomChoice && text != NoRoomList;
}

TfrmQuSetPrep::TfrmQuSetPrep(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("frmQuSetPrep");
    setWindowTitle("Преподаватель предмета");
    lPred = BoldLabel("lPred", this);
    lPrep = BoldLabel("lPrep", this);
    lGr = BoldLabel("lGr", this);
    lZan = BoldLabel("lZan", this);
    cbAud = new QComboBox(this);
    cbAud->setObjectName("cbAud");
    FindAsYouType(cbAud);
    // An empty schedule leaves NoRoomList as the single entry. With two rooms the entries are
    // NoRoomChoice, Aud[1] and Aud[2].
    if (Ras.AudCount == 0) {
        cbAud->addItem(NoRoomList);
    } else {
        cbAud->addItem(NoRoomChoice);
        for (int a = 1; a <= Ras.AudCount; ++a)
            cbAud->addItem(FromCp(Ras.Aud[a].KodAud));
    }
    cbAud->setCurrentIndex(0);
    TEnterFocus::Install(cbAud);

    auto* buttons = new TButtonRow(this);
    BitBtn1 = buttons->Add("BitBtn1", "Да");
    BitBtn1->setDefault(true);
    BitBtn2 = buttons->Add("BitBtn2", "Нет");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Box("Предмет", lPred, this));
    lay->addWidget(Box("Преподаватель", lPrep, this));
    lay->addWidget(Box("Группа", lGr, this));
    lay->addWidget(Box("Занятие", lZan, this));
    lay->addWidget(Box("Аудитория", cbAud, this));
    lay->addWidget(buttons);

    // Result is stored before accept(), so it is ready when the dialog reports acceptance; "Нет"
    // leaves it unchanged.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Result = cbAud->currentText();
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(320);
    LoadFormPos(this);
}

TfrmQuSetPrep::~TfrmQuSetPrep() {
    SaveFormPos(this);
}
