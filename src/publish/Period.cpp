/*
 * Converts positions in the hour grid to day numbers and derives the period from them; weeks, days
 * and subjects all count from 1.
 */
#include "publish/Period.h"

#include "model/Raspisaniy.h"

#include <algorithm>

double GridDayDate(const TRaspisaniy& ras, int week, int day) {
    const double dated = ras.Ned[static_cast<size_t>(week)].Days[day].Date;
    if (ras.SetkaLinkDate && dated > 0)
        return dated;
    // Week 2, day 3 is StartDate + 7 + 2.
    return ras.StartDate + (week - 1) * 7 + (day - 1);
}

int LessonCycles(const TRaspisaniy& ras, int subjectWeeks) {
    // Division drops an unfinished cycle: 16 weeks in a grid of 2 give 8, and 1 week gives 0,
    // raised to 1.
    return std::max(1, subjectWeeks / std::max(1, ras.NedCount));
}

TPeriod SchedulePeriod(const TRaspisaniy& ras) {
    TPeriod p;
    p.From = GridDayDate(ras, 1, 1);
    if (!ras.Typical) {
        p.To = GridDayDate(ras, ras.NedCount, 7);
        return p;
    }
    int cycles = 1;
    for (int i = 1; i <= ras.PredCount; ++i)
        cycles = std::max(cycles, LessonCycles(ras, ras.Pred[static_cast<size_t>(i)].Ned));
    // Minus one because To is included: 8 cycles of 2 weeks end at From + 111.
    p.To = p.From + cycles * ras.NedCount * 7 - 1;
    return p;
}
