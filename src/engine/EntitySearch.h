#pragma once
// The groups, teachers and rooms whose name or alias holds a typed text, as
// the columns of the grid that show them.

#include "model/Raspisaniy.h"

#include <string_view>
#include <vector>

struct TFoundColumn {
    int ViewMode = 0; // 0 groups, 1 teachers, 2 rooms
    int Col = 0;      // the entity's number, its column in that view
    bool operator==(const TFoundColumn&) const = default;
};

// Groups first, then teachers, then rooms, each in list order. The pattern is
// code page 1251, compared by the Russian collation without regard to case.
std::vector<TFoundColumn> FindColumns(const TRaspisaniy& ras, std::string_view pattern);
