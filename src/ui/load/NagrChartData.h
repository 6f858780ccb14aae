#pragma once
// The figures of the load chart: every teacher's load by lesson type, as the
// load tables count it, sorted by total, with the hours that still have no
// teacher as a bar of their own. No widget: the chart shows what this gives.

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

class TRaspisaniy;

struct TNagrChartBar {
    QString Label;          // the teacher's surname and initials, or NoPrepBar
    int Prep = 0;           // teacher index 1..PrepCount; 0 for the hours without one
    std::vector<int> Hours; // Hours[t - 1]: lesson type t
    int Total = 0;
};

struct TNagrChartData {
    QStringList Types;               // short names of the lesson types 1..TZCount
    std::vector<TNagrChartBar> Bars; // the remainder first, then the teachers
    int Current = -1;                // the bar of the current teacher, -1 when none
};

// The label of the bar of the hours without a teacher.
inline const char* const NoPrepBar = "Без преподавателя";

// Bars: the hours without a teacher (NagrAll's Ost), then every teacher by
// NagrPrep(code, "", "", 0), largest total first (teachers of equal totals in
// list order). currentPrep: the code of the teacher to pick out.
TNagrChartData NagrChartData(TRaspisaniy& ras, std::string_view currentPrep);
