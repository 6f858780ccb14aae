#pragma once
// The week of a date as it is taught, for the grid's view "as changed": every
// lesson planned in the week or moved into it, with its changes
// (model/ChangedDay.h), found by the cell it is planned in and by the cell it
// is taught in, in the columns of groups, teachers and rooms.

#include "model/ChangedDay.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// What one cell of the week shows as changed.
struct TCellChanges {
    // Planned in the cell and taught elsewhere: cancelled, moved, or (in a
    // teacher's or room's column) given to another teacher or room.
    std::vector<const TChangedLesson*> Leaving;
    // Taught in the cell, planned elsewhere.
    std::vector<const TChangedLesson*> Arriving;
    // Taught in the cell as planned, but with a change (a substitute, another
    // room, a note) or with its teacher away.
    std::vector<const TChangedLesson*> Changed;
    // The lessons planned in the cell, changed or not.
    size_t Planned = 0;

    bool Empty() const { return Leaving.empty() && Arriving.empty() && Changed.empty(); }
};

class TChangedWeek {
public:
    // No week: nothing is marked.
    TChangedWeek() = default;
    // The week of the hour grid that holds date (none when date is not in it).
    TChangedWeek(const TRaspisaniy& ras, int date);

    // The week's number in the hour grid; 0 for none.
    int Week() const { return Ned; }
    // The cell of entity key (by view mode: 0 a group's name, 1 a teacher's
    // code, 2 a room's code; code page 1251) at t.
    TCellChanges At(int mode, std::string_view key, const TTimePos& t) const;

private:
    using TCellKey = std::tuple<int, std::string, int, int>; // mode, entity, day, hour
    void Index(std::map<TCellKey, std::vector<size_t>>& index, const std::string (&owners)[3],
               int day, int hour, int hours, size_t i);

    int Ned = 0;
    std::vector<TChangedLesson> Lessons;
    std::map<TCellKey, std::vector<size_t>> PlannedAt, TaughtAt;
};
