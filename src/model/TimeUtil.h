#pragma once
// Positions in the hour grid: ordering and texts. Texts are code page 1251.

#include "model/Records.h"

#include <string>

// 0 when both are undefined (all six fields below 1); -100 when only some of the
// six fields are below 1; otherwise -1, 0 or 1 by week, then day, then hour.
// In line: the optimizer's walk compares at every cell it tries.
inline int CompareTime(const TTimePos& a, const TTimePos& b) {
    const int below =
        (a.Ned < 1) + (a.Day < 1) + (a.Hour < 1) + (b.Ned < 1) + (b.Day < 1) + (b.Hour < 1);
    if (below == 6)
        return 0;
    if (below > 0)
        return -100;
    if (a.Ned != b.Ned)
        return a.Ned < b.Ned ? -1 : 1;
    if (a.Day != b.Day)
        return a.Day < b.Day ? -1 : 1;
    if (a.Hour != b.Hour)
        return a.Hour < b.Hour ? -1 : 1;
    return 0;
}

// "" when any field is below 1; otherwise week, day short name and hour
// separated by commas, with the prefixes of style 1 ("Н:", "Д:", "Ч:") or
// style 2 ("Неделя:", "День:", "Час:").
std::string TimeText(const TTimePos& pos, int style);

// Short (kind 0) or long (kind 1) day name; days 0 and 7 are Sunday. For a day
// above 7 (or below 0) or another kind nothing is produced and text is left as it was.
void DayName(int day, int kind, std::string& text);
std::string DayName(int day, int kind);
