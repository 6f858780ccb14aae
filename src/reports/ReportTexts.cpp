/*
 * Formats dates, times and schedule values as UTF-8 text, with the date itself built in one place
 * and reused by the longer lines.
 */
#include "reports/ReportTexts.h"

#include "model/DateTime.h"
#include "model/Raspisaniy.h"

#include <cmath>
#include <cstdio>

std::string ReportDate(double date) {
    // The whole part is the day: 45000.75 is formatted as day 45000, its time dropped.
    const TCivilDate c = CivilFromDate(std::floor(date));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", c.Day, c.Month, c.Year);
    return buf;
}

std::string ReportDateTime(double dateTime) {
    int h = 0, m = 0, s = 0;
    TimeOfDay(dateTime, h, m, s);
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", h, m, s);
    return ReportDate(dateTime) + buf;
}

std::string ScheduleIdentity(const TRaspisaniy& ras) {
    return "ТАВРИЛО - Расписание(" + ras.Version + ") - " + ras.FileName + "(" +
           ReportDate(ras.ChangedAt) + ")";
}

std::string WeekLine(const TRaspisaniy& ras, int week) {
    std::string s = "Неделя №: " + std::to_string(week);
    // The range test also guards the index, since week addresses Ned directly, without subtracting
    // one.
    if (ras.SetkaLinkDate && !ras.Typical && week >= 1 && week <= ras.NedCount)
        s += " c " + ReportDate(ras.Ned[static_cast<size_t>(week)].Days[1].Date);
    return s;
}
