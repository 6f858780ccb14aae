/*
 * Assigns one teacher to a subgroup, either for a whole subject or for a single lesson number. The
 * constructor copies the target from the planning dialog and fills the fields once; nothing is
 * refreshed later. Ok() builds a lesson key from the target and the fields and hands it to one of
 * four load functions.
 */
#include "ui/editors/SetPrepZan.h"

#include "load/NagrAssign.h"
#include "load/PredNagr.h"
#include "model/Raspisaniy.h"
#include "ui/load/EditNagr.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TypeAhead.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfSetPrepZan::TfSetPrepZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fSetPrepZan");
    setWindowTitle("Определить");
    // With another parent, or none, the cast yields null and CurPred stays 0, so Ok() returns
    // without assigning anything.
    if (const auto* plan = qobject_cast<const TfEditNagr*>(parent)) {
        CurPred = plan->CurPred;
        CurNum = plan->CurNum;
        CurOsn = plan->CurOsn;
    }

    LPred = BoldLabel("LPred", this);
    LZan = BoldLabel("LZan", this);
    sePg = new QSpinBox(this);
    sePg->setObjectName("sePg");
    sePg->setRange(1, 5);
    cbPrep = new QComboBox(this);
    cbPrep->setObjectName("cbPrep");
    FindAsYouType(cbPrep);
    cbPrep->setMinimumContentsLength(30);
    auto* buttons = new TButtonRow(this);
    sbOk = buttons->AddOk();
    sbOk->setDefault(true);
    sbCancel = buttons->AddCancel();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Box("Предмет (группа)", LPred, this));
    lay->addWidget(Box("Занятие", LZan, this));
    lay->addWidget(Box("Подгруппа", sePg, this));
    lay->addWidget(Box("Преподаватель", cbPrep, this));
    lay->addWidget(buttons);
    OnClick(sbOk, [this] { Ok(); });

    // The fill of the activation.
    for (int p = 1; p <= Ras.PrepCount; ++p)
        cbPrep->addItem(FromCp(Ras.PrepFIO(Ras.Prep[p].Kod)));
    // A single lesson offers subgroups 1 to 5; a whole subject offers as many as its load has. If
    // MaxPg is 0, the range becomes 1..1 and the field is disabled.
    int largest = 5;
    const bool subject = CurPred >= 1 && CurPred <= Ras.PredCount;
    if (CurNum > 0) {
        LZan->setText(QString::number(CurNum));
    } else {
        LZan->setText("Все");
        if (subject)
            largest =
                PredNagr(Ras, Ras.Pred[CurPred].Gr.View(), Ras.Pred[CurPred].Kod.View()).MaxPg;
    }
    if (subject)
        LPred->setText(FromCp(Ras.Pred[CurPred].Name) + " (" + FromCp(Ras.Pred[CurPred].Gr) + ")");
    cbPrep->setCurrentIndex(-1); // the planner chooses the teacher
    sePg->setRange(1, qMax(1, largest));
    sePg->setValue(1);
    SetFieldEnabled(sePg, largest > 1);
}

void TfSetPrepZan::Ok() {
    // The box counts from 0 and Ras.Prep from 1, and both have the same order. No choice gives -1
    // + 1 = 0, which leaves the dialog open.
    const int p = cbPrep->currentIndex() + 1;
    if (p < 1 || p > Ras.PrepCount || CurPred < 1 || CurPred > Ras.PredCount)
        return;
    TZanRec key;
    key.Gr = Ras.Pred[CurPred].Gr;
    key.Pred = Ras.Pred[CurPred].Kod;
    key.Num = CurNum;
    key.Pg = sePg->value();
    key.Prep = Ras.Prep[p].Kod;
    // CurOsn picks main or additional lessons; a CurNum of 0 or less addresses the whole subject.
    if (CurOsn) {
        if (CurNum <= 0)
            NagrSetPred(Ras, key);
        else
            NagrSetZan(Ras, key);
    } else {
        if (CurNum <= 0)
            NagrSetDopPred(Ras, key);
        else
            NagrSetDopZan(Ras, key);
    }
    accept();
}
