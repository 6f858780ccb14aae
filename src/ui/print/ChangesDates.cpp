/*
 * Asks for a first and a last date and hands them on as day numbers. The fields work with QDate,
 * so numbers are converted on the way in and back in Ok. Result stays empty until Ok has passed
 * the check, which is how a caller tells a cancelled dialog from an accepted one.
 */
#include "ui/print/ChangesDates.h"

#include "model/ChangedDay.h"
#include "model/Raspisaniy.h"
#include "reports/ChangeRows.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/MakeWidgets.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Day numbers count from 30.12.1899.
const QDate DayZero(1899, 12, 30);

// Day 1 is 31.12.1899 and day 2 is 01.01.1900; DayOf is the exact inverse.
QDate DateOf(int day) {
    return DayZero.addDays(day);
}

int DayOf(const QDate& date) {
    return static_cast<int>(DayZero.daysTo(date));
}

QDateEdit* DateEdit(const QString& name, QWidget* parent) {
    auto* e = new QDateEdit(parent);
    e->setObjectName(name);
    e->setCalendarPopup(true);
    e->setDisplayFormat("dd.MM.yyyy");
    return e;
}

} // namespace

TfChangesDates::TfChangesDates(TRaspisaniy& ras, TDialogs& dialogs, int today, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fChangesDates");
    setWindowTitle("Замены: даты печати");
    deFrom = DateEdit("deFrom", this);
    deTo = DateEdit("deTo", this);
    auto* form = new QFormLayout;
    form->addRow(NewLabel("lFrom", "С даты:", this), deFrom);
    form->addRow(NewLabel("lTo", "По дату:", this), deTo);

    auto* buttons = new TButtonRow(this, Qt::Horizontal, Qt::AlignRight);
    sbOk = buttons->AddOk();
    sbOk->setDefault(true);
    buttons->AddCancel();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(buttons);

    // The dates the grid holds; the calendar offers no others.
    const int first = GridDate(ras, 1, 1), last = GridDate(ras, ras.NedCount, 7);
    for (QDateEdit* e : {deFrom, deTo})
        e->setDateRange(DateOf(first), DateOf(last));
    // A day outside the grid cannot be preset, so the grid's first date takes its place in both
    // fields.
    const int preset = FindGridDay(ras, today).InGrid() ? today : first;
    deFrom->setDate(DateOf(preset));
    deTo->setDate(DateOf(preset));
    // A later start moves the end along, so that one date is one change.
    connect(deFrom, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // With 3 May in both fields, moving the start to 10 May moves the end there too; moving it
        // back to 1 May leaves the end at 3 May. An end set before the start is not corrected here
        // but meets the check in Ok.
        if (deTo->date() < d)
            deTo->setDate(d);
    });
    OnClick(sbOk, [this] { Ok(); });
}

void TfChangesDates::Ok() {
    const int from = DayOf(deFrom->date()), to = DayOf(deTo->date());
    // Must come before Chosen is set: when the check throws, the dialog stays open and Result
    // stays empty.
    CheckChangeRange(Ras, from, to);
    Chosen = std::make_pair(from, to);
    accept();
}
