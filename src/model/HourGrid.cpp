// Operations on the hour grid: adding, editing and deleting weeks, dating the
// days, and the two walks other code makes over the grid (row numbering and the
// step to the next hour).

#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <string>

namespace {

// Working hours of (week, day), 0 for a position outside the grid, so that a
// stray position can never read past the week or day arrays.
int DayWH(const TRaspisaniy& r, int week, int day) {
    if (week < 1 || week > std::min(r.NedCount, MaxNed) || day < 1 || day > 7)
        return 0;
    return r.Ned[week].Days[day].WH;
}

// Grid rows of one day: a header row and one row per hour; a day with a
// negative hour count (only a damaged file can give one) has no rows at all.
long long DayRows(const TDayRec& d) {
    return d.WH < 0 ? 0 : 1LL + d.WH;
}

} // namespace

void TRaspisaniy::AddNed(const TNedRec& week) {
    TRasEdit edit(*this, StepName::AddWeek, RcHourGrid);
    if (NedCount >= MaxNed)
        throw ERasError("Время не резина! Количество недель НЕ может превышать " +
                        std::to_string(MaxNed));
    ++NedCount;
    Ned[NedCount] = week;
    RecalcSetka();
    RebuildGrid();
    SetStartDate(StartDate);
}

void TRaspisaniy::EditNed(const TNedRec& week, int number) {
    TRasEdit edit(*this, StepName::ChangeWeek(number), RcHourGrid);
    if (number > NedCount || number <= 0)
        throw ERasError("Очень смешно! У Вас в расписании и недель-то таких нет " +
                        std::to_string(number));
    TNedRec& w = Ned[number];
    w.AH = week.AH;

    // Hours (new, old] of a shortened day are gone: the main lessons that start
    // there lose their place, in one pass over the lessons for all seven days.
    int oldWH[8] = {};
    int newWH[8] = {};
    bool shortened = false;
    for (int d = 1; d <= 7; ++d) {
        oldWH[d] = w.Days[d].WH;
        newWH[d] = week.Days[d].WH;
        shortened = shortened || newWH[d] < oldWH[d];
    }
    if (shortened) {
        for (int k = 1; k <= ZanCount(); ++k) {
            const TTimePos& t = Zan[k].Time;
            if (t.Ned != number || t.Day < 1 || t.Day > 7)
                continue;
            if (t.Hour > newWH[t.Day] && t.Hour <= oldWH[t.Day]) {
                TZanRec z = Zan[k];
                z.Time = NoTime;
                Zan.Set(k, z);
            }
        }
    }
    for (int d = 1; d <= 7; ++d) {
        w.Days[d].WH = newWH[d];
        w.Days[d].AH = week.Days[d].AH;
    }

    RecalcSetka();
    RebuildGrid();
    SetStartDate(StartDate);
}

void TRaspisaniy::DelNed() {
    TRasEdit edit(*this, StepName::DeleteWeek, RcHourGrid);
    if (NedCount <= 1)
        throw ERasError("В 5-том измерении учить детей будете? Нельзя удалять последнюю неделю");
    for (int k = 1; k <= ZanCount(); ++k) {
        if (Zan[k].Time.Ned == NedCount) {
            TZanRec z = Zan[k];
            z.Time = NoTime;
            Zan.Set(k, z);
        }
    }
    --NedCount;
    ForgetWeeksAfter(Constraints, NedCount);
    RecalcSetka();
    RebuildGrid();
}

void TRaspisaniy::SetStartDate(double date) {
    TRasEdit edit(*this, StepName::StartDate, RcHourGrid);
    // Back to the Monday of date's week, keeping the time of day: one
    // subtraction rather than day-by-day steps, which a day number too large
    // for a step of one (a damaged file) would never finish.
    double d = date - (DayOfWeek(date) - 1);
    StartDate = d;
    for (int n = 1; n <= std::min(NedCount, MaxNed); ++n) {
        for (int day = 1; day <= 7; ++day) {
            Ned[n].Days[day].Date = d;
            d += 1;
        }
    }
    SetkaLinkDate = true;
}

// Rows are counted week by week: a whole week is skipped by the sum of its
// days' rows, so a call costs at most NedCount * 7 additions and no per-row
// walk; nothing is cached, so the answer always follows the current grid.
TTimePos TRaspisaniy::RowToTime(int row) const {
    if (row < 1 || NedCount <= 0)
        return NoTime;
    long long left = row; // 1-based row within what is still to be walked
    for (int n = 1; n <= std::min(NedCount, MaxNed); ++n) {
        const TNedRec& w = Ned[n];
        long long weekRows = 0;
        for (int d = 1; d <= 7; ++d)
            weekRows += DayRows(w.Days[d]);
        if (left > weekRows) {
            left -= weekRows;
            continue;
        }
        for (int d = 1; d <= 7; ++d) {
            const long long rows = DayRows(w.Days[d]);
            if (left <= rows)
                return TTimePos{n, d, static_cast<int>(left - 1)};
            left -= rows;
        }
    }
    return NoTime;
}

TTimePos TRaspisaniy::NextTime(const TTimePos& pos) const {
    if (CompareTime(pos, NoTime) == 0)
        return NoTime;
    int week = pos.Ned;
    int day = pos.Day;
    int hour = pos.Hour;
    if (week > NedCount)
        return NoTime;
    // A partly undefined position is walked from just before the grid's first
    // hour it can reach; this keeps the loop short and inside the arrays.
    if (week < 1) {
        week = 1;
        day = 0;
    }
    // A day past Sunday, or an hour past the end of its day, steps on exactly
    // as the first day past Sunday or the day's last hour would: clamping them
    // keeps the counters from overflowing and the walk short.
    day = std::clamp(day, 0, 8);
    hour = std::clamp(hour, 0, std::max(DayWH(*this, week, day), 0));
    for (;;) {
        // hour + 1 > WH, asked without computing hour + 1.
        if (hour >= DayWH(*this, week, day)) {
            ++day;
            hour = 1;
        } else {
            ++hour;
        }
        if (day > 7) {
            ++week;
            day = 1;
        }
        if (week > NedCount)
            return NoTime;
        if (hour <= DayWH(*this, week, day))
            return TTimePos{week, day, hour};
    }
}
