/*
 * Completes a print request by asking for the object and the weeks. AskTimetableRequest and
 * AskLoadRequest prepare a preset and pass it to Ask, which runs the dialog and records the
 * outcome in the window's LastPrint. In the dialog, setAll fills the controls from the request, Ok
 * leaves a completed copy in Chosen, and Cancel leaves Chosen empty and sets CancelPressed, which
 * tells it from other ways of closing.
 */
#include "ui/print/SetRezPrn.h"

#include "model/Cp1251.h"
#include "reports/CellTexts.h"
#include "ui/grid/GridSeam.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/Ras1.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/TypeAhead.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Q8(std::string_view cp1251) {
    return QString::fromStdString(U8(cp1251));
}

} // namespace

TfSetRezPrn::TfSetRezPrn(TfRas& fRas, const TPrnRequest& request, QWidget* parent)
    : TRasDialog(fRas.R1(), fRas.Dialogs(), parent ? parent : &fRas), Ras1(fRas), Request(request) {
    setObjectName("fSetRezPrn");
    setWindowTitle("Выбор режима печати");

    gbObjPrn = new QGroupBox(this);
    gbObjPrn->setObjectName("gbObjPrn");
    cbObjPrn = new QComboBox(gbObjPrn);
    cbObjPrn->setObjectName("cbObjPrn");
    FindAsYouType(cbObjPrn);
    cbObjPrn->setMinimumWidth(300);
    (new QVBoxLayout(gbObjPrn))->addWidget(cbObjPrn);

    rgPeriod = new QGroupBox("Период печати", this);
    rgPeriod->setObjectName("rgPeriod");
    // Both radio buttons have rgPeriod as parent, which makes them exclusive: checking one
    // unchecks the other.
    rbAllNed = new QRadioButton("Все недели", rgPeriod);
    rbAllNed->setObjectName("rbAllNed");
    rbNedNum = new QRadioButton("Выбрать неделю", rgPeriod);
    rbNedNum->setObjectName("rbNedNum");
    seNed = new QSpinBox(rgPeriod);
    seNed->setObjectName("seNed");
    auto* period = new QVBoxLayout(rgPeriod);
    period->addWidget(rbAllNed);
    auto* one = new QHBoxLayout;
    one->addWidget(rbNedNum);
    one->addWidget(seNed);
    one->addStretch();
    period->addLayout(one);

    // "Отмена" has an action of its own: it marks the request cancelled.
    auto* buttons = new TButtonRow(this, Qt::Horizontal, Qt::AlignRight);
    sbOk = buttons->AddOk();
    sbOk->setDefault(true);
    sbCancel = buttons->Add("sbCancel", "Отмена");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(gbObjPrn);
    lay->addWidget(rgPeriod);
    lay->addWidget(buttons);

    // The clicked signal comes from the user's action and not from setChecked, so setAll has to
    // call SetNedEnabled itself.
    connect(rbAllNed, &QRadioButton::clicked, this, [this] { SetNedEnabled(); });
    connect(rbNedNum, &QRadioButton::clicked, this, [this] { SetNedEnabled(); });
    OnClick(sbOk, [this] { Ok(); });
    OnClick(sbCancel, [this] { Cancel(); });

    setAll();
    LoadFormPos(this);
}

TfSetRezPrn::~TfSetRezPrn() {
    SaveFormPos(this);
}

// The entries follow the schedule's 1-based arrays, so combo index 0 stands for object 1. Ok turns
// the index back into a position by adding 1, so sorting or skipping entries here would select the
// wrong object.
void TfSetRezPrn::setAll() {
    const TRaspisaniy& ras = Ras1.R1();
    static const char* const Captions[3] = {"Преподаватель", "Группа, специальность", "Аудитория"};
    const int kind = Request.Kind;
    gbObjPrn->setTitle(kind >= 0 && kind <= 2 ? Captions[kind] : "");
    QStringList entries;
    if (kind == 0)
        for (int k = 1; k <= ras.PrepCount; ++k)
            entries << QString::fromStdString(U8(ras.PrepFIO(ras.Prep[k].Kod.View())));
    else if (kind == 1)
        for (int k = 1; k <= ras.GrCount; ++k)
            entries << Q8(ras.Gr[k].Name.View()) + " (" + Q8(ras.Gr[k].SuzName.View()) + ")";
    else if (kind == 2)
        for (int k = 1; k <= ras.AudCount; ++k)
            entries << Q8(ras.Aud[k].KodAud.View()) + " (" + Q8(ras.Aud[k].Alias.View()) + ")";
    // Counted for a request of all objects too, though the entries are not shown then: Ok returns
    // this count as Obj.
    EntryCount = static_cast<int>(entries.size());

    rbAllNed->setChecked(true);
    // A schedule without weeks still gives the valid range 1 to 1.
    seNed->setRange(1, std::max(1, ras.NedCount));
    seNed->setValue(1);

    cbObjPrn->clear();
    if (Request.All) {
        cbObjPrn->addItem("ВСЕ");
        cbObjPrn->setCurrentIndex(0);
        SetFieldEnabled(cbObjPrn, false);
    } else {
        cbObjPrn->addItems(entries);
        // The object under the grid cursor; the first one when the cursor is
        // on none of them.
        const int preset = Request.Obj - 1;
        // With 10 objects, Obj 3 selects index 2, while Obj 11 or -1 falls outside and selects
        // index 0. An empty list gets -1, which Ok refuses.
        cbObjPrn->setCurrentIndex(preset >= 0 && preset < EntryCount ? preset
                                                                     : (EntryCount > 0 ? 0 : -1));
        SetFieldEnabled(cbObjPrn, true);
    }
    SetNedEnabled();
}

void TfSetRezPrn::SetNedEnabled() {
    SetFieldEnabled(seNed, rbNedNum->isChecked() && Ras1.R1().NedCount > 1);
}

// The hidden rbAllNed stays checked from setAll, so Ok still yields Ned 0.
void TfSetRezPrn::HidePeriod() {
    for (QWidget* w : std::initializer_list<QWidget*>{rgPeriod, rbAllNed, rbNedNum, seNed})
        w->hide();
    adjustSize();
}

void TfSetRezPrn::Ok() {
    TPrnRequest r = Request;
    r.Ned = rbAllNed->isChecked() ? 0 : seNed->value();
    if (r.All) {
        r.Obj = EntryCount;
    } else {
        // With nothing selected the dialog stays open and Chosen stays empty.
        if (cbObjPrn->currentIndex() < 0)
            return;
        r.Obj = cbObjPrn->currentIndex() + 1;
    }
    // Stored before accept, so the result is in place when Exec returns to Ask.
    Chosen = r;
    accept();
}

void TfSetRezPrn::Cancel() {
    Chosen.reset();
    CancelPressed = true;
    reject();
}

namespace {

// Runs the selection on request and keeps its outcome in the window.
std::optional<TPrnRequest> Ask(TfRas& fRas, const TPrnRequest& request, bool period) {
    TfSetRezPrn dlg(fRas, request);
    if (!period)
        dlg.HidePeriod();
    fRas.Dialogs().Exec(dlg);
    // The preset is written first and stands if the dialog closes with neither button. "OK"
    // replaces it whole; "Отмена" overwrites the object and the week, while Kind and All keep the
    // preset's values.
    fRas.LastPrint = request;
    if (dlg.Result())
        fRas.LastPrint = *dlg.Result();
    else if (dlg.Cancelled())
        fRas.LastPrint.Obj = fRas.LastPrint.Ned = -1;
    return dlg.Result();
}

} // namespace

std::optional<TPrnRequest> AskTimetableRequest(TfRas& fRas, int kind, bool all) {
    // Returns before the dialog is made, so LastPrint keeps its earlier request.
    if (ObjectCount(fRas.R1(), kind) <= 0)
        return std::nullopt;
    // The object is -1 for a request of all, and Ok puts the count there. For one object the grid
    // column is raised to at least 1. The last week is carried along so that it survives in
    // LastPrint when the frame closes the dialog.
    const TPrnRequest request{kind, all, all ? -1 : std::max(1, GridCurrentCol(fRas.Grid())),
                              fRas.LastPrint.Ned};
    return Ask(fRas, request, true);
}

// After "Отмена" the last object is -1, so the next call starts at the first entry.
std::optional<TPrnRequest> AskLoadRequest(TfRas& fRas, int kind) {
    // The preset is the object of the last request.
    return Ask(fRas, TPrnRequest{kind, false, fRas.LastPrint.Obj, fRas.LastPrint.Ned}, false);
}
