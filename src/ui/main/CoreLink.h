#pragma once
// The engine and load queries the main window and its dialogs read, gathered
// in one file. Names passed in (groups) are model texts, code page 1251, as
// the document holds them; the texts handed back for display are UTF-8. They
// only read; changes go through the edit layer (edit/Commands.h).

#include "model/Raspisaniy.h"

#include <string>
#include <string_view>
#include <vector>

struct TGrStatView {
    int Total = 0;
    int TimeErr = 0;
    int AudErr = 0;
    int PrepErr = 0;
};

// Curriculum totals of a group: subjects, main plus additional hours, and the
// hours of the group's main lessons of every subgroup.
struct TUpSumView {
    int Subjects = 0;
    int Hours = 0;
    int LessonHours = 0;
};

// One subject row of the curriculum tree with its lesson lines (UTF-8).
struct TUpTreeRow {
    std::string Text;
    std::vector<std::string> Lessons;
};

namespace CoreLink {

TGrStatView GroupStat(const TRaspisaniy& ras, std::string_view gr);
TUpSumView GroupUpSum(const TRaspisaniy& ras, std::string_view gr);
std::vector<TUpTreeRow> CurriculumTree(const TRaspisaniy& ras, std::string_view gr);
// The description of the lesson buffer, one UTF-8 line each.
std::vector<std::string> BufferText(const TRaspisaniy& ras);

} // namespace CoreLink
