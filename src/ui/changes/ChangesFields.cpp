/*
 * Converts between the model's day numbers and Qt's dates, and measures the hour grid for the
 * window's fields. The grid is scanned afresh at each call and nothing is kept, so results must be
 * asked for again after the document changes. A combo's text is turned into the code stored with
 * its item.
 */
#include "ui/changes/ChangesFields.h"

#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "ui/widgets/CpText.h"

#include <QComboBox>

#include <algorithm>

QDate QDateOfDay(int day) {
    const TCivilDate c = CivilFromDate(day);
    return {c.Year, c.Month, c.Day};
}

int DayOfQDate(const QDate& date) {
    return DayNumber(DateFromCivil(date.year(), date.month(), date.day()));
}

int TodayNumber() {
    return DayNumber(NowDateTime());
}

TDateSpan GridDateSpan(const TRaspisaniy& ras) {
    TDateSpan span;
    for (int n = 1; n <= ras.NedCount && n <= MaxNed; ++n)
        for (int d = 1; d <= 7; ++d) {
            const int date = GridDate(ras, n, d);
            if (date <= 0)
                continue;
            // First == 0 means none found yet; std::min alone would keep the 0.
            span.First = span.First == 0 ? date : std::min(span.First, date);
            span.Last = std::max(span.Last, date);
        }
    return span;
}

int LongestDay(const TRaspisaniy& ras) {
    int hours = 1;
    for (int n = 1; n <= ras.NedCount && n <= MaxNed; ++n)
        for (int d = 1; d <= 7; ++d)
            hours = std::max(hours, ras.Ned[static_cast<size_t>(n)].Days[d].WH);
    // AddAbsence gives each hour one bit of a mask, hence the limit of 32.
    return std::min(hours, 32);
}

int ShownHour(const TChangedLesson& lesson, int date) {
    return lesson.MovedIn(date) ? lesson.Hour : lesson.Lesson.Time.Hour;
}

std::string ChosenCode(const QComboBox& combo, const char* unknown) {
    const QString text = combo.currentText().trimmed();
    const int i = combo.findText(text);
    // Text matching no item is refused, so a half-typed name never yields a code.
    if (text.isEmpty() || i < 0)
        throw ERasError(std::string(unknown) + ": \"" + text.toStdString() + "\"");
    return ToCp(combo.itemData(i).toString());
}
