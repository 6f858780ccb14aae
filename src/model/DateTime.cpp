/*
 * Converts between calendar dates, day numbers counted from 30 December 1899, and text. Both
 * directions pass through a day count from 1970-01-01: DateFromCivil and CivilFromDate only shift
 * by Epoch1899 around the two integer conversions. The time of day is the fraction of the same
 * double, so whole days are taken with floor. ParseDayText relies on the two directions being
 * exact inverses.
 */
#include "model/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian), after H. Hinnant.
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // The year is counted from March, so that a leap day falls at its end and the month lengths
    // follow a five-month pattern of 153 days. 30.12.1899 gives era 4, yoe 299, doy 304 and doe
    // 109511, hence -25569, the value of Epoch1899.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

TCivilDate CivilFromDays(long z) {
    z += 719468;
    // Integer division truncates toward zero; the shift makes a negative day round down instead,
    // which keeps doe within 0..146096.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 1899-12-30 counted from 1970-01-01.
constexpr long Epoch1899 = -25569;

} // namespace

double DateFromCivil(int year, int month, int day) {
    return static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - Epoch1899);
}

TCivilDate CivilFromDate(double date) {
    return CivilFromDays(static_cast<long>(std::floor(date)) + Epoch1899);
}

int DayOfWeek(double date) {
    if (!std::isfinite(date))
        return 1;
    // Day 0 (30 December 1899) was a Saturday. The remainder is taken in
    // floating point, which is exact for every day number, however large.
    double r = std::fmod(std::floor(date) + 5, 7.0); // 0 = Monday
    // fmod keeps the sign of its dividend: day -6 gives -1, which becomes 6, a Sunday.
    if (r < 0)
        r += 7;
    return static_cast<int>(r) + 1;
}

double NowDateTime() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

void TimeOfDay(double dateTime, int& hour, int& minute, int& second) {
    double frac = dateTime - std::floor(dateTime);
    long secs = std::lround(frac * 86400.0);
    // A fraction such as 0.999999 rounds up to 86400, which would read as 24:00:00, so it is held
    // at 23:59:59.
    if (secs >= 86400)
        secs = 86399;
    hour = static_cast<int>(secs / 3600);
    minute = static_cast<int>(secs / 60 % 60);
    second = static_cast<int>(secs % 60);
}

int DayNumber(double date) {
    return std::isfinite(date) ? static_cast<int>(std::floor(date)) : 0;
}

std::string DayText(int date) {
    const TCivilDate c = CivilFromDate(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", c.Day, c.Month, c.Year);
    return buf;
}

namespace {

// The number of exactly `digits` digits at text[pos..].
bool Digits(std::string_view text, size_t pos, size_t digits, int& value) {
    if (pos + digits > text.size())
        return false;
    const char* b = text.data() + pos;
    // from_chars would accept a minus sign and stop without an error at a later non-digit, so the
    // characters are checked first.
    for (size_t i = 0; i < digits; ++i)
        if (b[i] < '0' || b[i] > '9')
            return false;
    return std::from_chars(b, b + digits, value).ec == std::errc{};
}

} // namespace

bool ParseDayText(std::string_view text, int& date) {
    int y = 0;
    int m = 0;
    int d = 0;
    // The size test comes first, so the fixed indexes stay inside the text. On failure date keeps
    // its old value.
    const bool dotted = text.size() == 10 && text[2] == '.' && text[5] == '.' &&
                        Digits(text, 0, 2, d) && Digits(text, 3, 2, m) && Digits(text, 6, 4, y);
    const bool iso = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                     Digits(text, 0, 4, y) && Digits(text, 5, 2, m) && Digits(text, 8, 2, d);
    if ((!dotted && !iso) || y < 1900 || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    const int n = DayNumber(DateFromCivil(y, m, d));
    // 31.02 would roll over into March: only a date that reads back is real.
    const TCivilDate back = CivilFromDate(n);
    if (back.Year != y || back.Month != m || back.Day != d)
        return false;
    date = n;
    return true;
}
