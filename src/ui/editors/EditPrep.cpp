/*
 * Enters a new teacher or edits the current one, together with the teacher's unavailable hours and
 * daily maximum. Whether the teacher is new is decided once, in the constructor, by the empty code
 * of CurPrep; this governs the caption, the first values and the code that Ok stores under. Ok
 * builds a fresh record from the fields, stores it, and then writes the constraints under the same
 * code if they differ from the present ones.
 */
#include "ui/editors/EditPrep.h"

#include "model/ConstraintCsv.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "model/TextUtil.h"
#include "ui/editors/ConstraintEdits.h"
#include "ui/widgets/AvailabilityGrid.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLineEdit* Field(const QString& name, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

TfEditPrep::TfEditPrep(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fEditPrep");
    setWindowTitle("Редактирование данных преподавателя");
    NewPrep = Ras.CurPrep.Kod.Empty();

    LZagl = NewLabel("LZagl", "Ввод НОВОГО  преподавателя", this);
    LZagl->setAlignment(Qt::AlignCenter);
    QFont bold = LZagl->font();
    bold.setBold(true);
    LZagl->setFont(bold);
    LZagl->setStyleSheet(QString("color: %1").arg(MaroonColour));
    LZagl->setVisible(NewPrep);

    Ef = Field("Ef", 25, this);
    Ei = Field("Ei", 20, this);
    Eo = Field("Eo", 20, this);
    Ep = Field("Ep", 5, this);
    // The category may be typed freely: with NoInsert an unlisted text stays in the edit line
    // without becoming an item, and Ok reads the text, not the index.
    CB = new QComboBox(this);
    CB->setObjectName("CB");
    CB->setEditable(true);
    CB->setInsertPolicy(QComboBox::NoInsert);
    CB->lineEdit()->setMaxLength(15);
    for (int k = 1; k <= Ras.KatCount; ++k)
        CB->addItem(FromCp(Ras.Kat[k].Name));
    ePred = Field("ePred", 50, this);
    ePred->setMinimumWidth(300);

    auto* form = new QFormLayout;
    form->addRow("Фамилия:", Ef);
    form->addRow("Имя:", Ei);
    form->addRow("Отчество:", Eo);
    form->addRow("Псевдоним:", Ep);
    form->addRow("Категория:", CB);
    form->addRow("Предметы:", ePred);
    const std::string kod = Ras.CurPrep.Kod.Str();
    // A new teacher has no code to look a limit up by, so the box starts at 0, shown as "нет".
    seDayMax = NewLimitBox("seDayMax", MaxDayWH,
                           NewPrep ? 0 : FindLimit(Ras.Constraints.PrepDayMax, kod), this);
    form->addRow("Не более часов в день:", seDayMax);
    Availability = NewAvailabilityGrid(Ras, Ras.Constraints.PrepOff, NewPrep ? "" : kod, this,
                                       &gbAvailability);

    auto* row = new TButtonRow(this);
    sbOk = row->AddOk();
    sbOk->setDefault(true);
    sbCancel = row->AddCancel();
    row->AddHelp();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(LZagl);
    lay->addLayout(form);
    lay->addWidget(gbAvailability);
    lay->addWidget(row);
    OnClick(sbOk, [this] { Ok(); });

    if (NewPrep) {
        // Removes the first category, which the combo box selected by itself when it was filled;
        // otherwise a new teacher would get it unasked.
        CB->setCurrentText(QString());
        Ef->setFocus();
    } else {
        const TPrepRec& p = Ras.CurPrep;
        Ef->setText(FromCp(p.Fam));
        Ei->setText(FromCp(p.Imya));
        Eo->setText(FromCp(p.Otch));
        Ep->setText(FromCp(p.Alias));
        CB->setCurrentText(FromCp(p.Kat));
        ePred->setText(FromCp(p.Preds));
        Ep->setFocus();
    }
}

// A surname starting with "Iva" at 12:34:56 gives "Iva3456"; if a teacher has that code, the next
// try is "Iva3457". A surname of two letters, the shortest Ok lets through, gives a prefix of two.
std::string TfEditPrep::NewKod(const std::string& fam) const {
    const double now = NowDateTime();
    for (int second = 0;; ++second) {
        // Times are counted in days, so second / 86400.0 moves the moment on by that many seconds.
        const std::string code = MakeCodeAt(fam, now + second / 86400.0);
        // The last four digits of the code are the minutes and seconds.
        std::string kod = fam.substr(0, 3) + code.substr(code.size() - 4);
        // Minutes and seconds have 3600 combinations, which tries 0 to 3599 run through once.
        // Going on would just repeat them, so the limit keeps the loop from running forever.
        if (Ras.FindPrep(kod) < 0 || second >= 3600)
            return kod;
    }
}

void TfEditPrep::Ok() {
    const QString fam = Ef->text().trimmed();
    // With a surname shorter than two characters after trimming, nothing is stored and the dialog
    // stays open.
    if (fam.size() < 2)
        return;
    TPrepRec p;
    p.Fam = ToCp(fam);
    p.Imya = ToCp(Ei->text().trimmed());
    p.Otch = ToCp(Eo->text().trimmed());
    p.Preds = ToCp(ePred->text().trimmed());
    // An existing teacher keeps the code, under which the constraints are also stored.
    p.Kod = NewPrep ? NewKod(ToCp(fam)) : Ras.CurPrep.Kod;
    p.Alias = ToCp(Ep->text().trimmed());
    p.Kat = ToCp(CB->currentText());
    Ras.SetPrepRec(p);
    // The changes are made on a copy, so it can be compared with the present constraints. If
    // nothing differs, SetConstraints is not called and no step of that name is asked for.
    TConstraints c = Ras.Constraints;
    PutOff(c.PrepOff, p.Kod.Str(), Availability->Value());
    PutLimit(c.PrepDayMax, p.Kod.Str(), seDayMax->value());
    if (!(c == Ras.Constraints))
        SetConstraints(Ras, std::move(c), StepName::TeacherConstraints);
    accept();
}
