#pragma once
// What the day-to-day changes do to each teacher's load: the hours of their
// own lessons that another teacher taught or that were cancelled, and the
// hours they taught for others. The planned load (load/NagrTables.h) stays
// as it is; these figures stand beside it. A stream lesson counts once and
// under its stream's teacher, as the load counts it; a change is of one
// date, so it counts its lesson's hours once, also in a typical schedule.

#include "model/Raspisaniy.h"

#include <map>
#include <string>

struct TSubstitutedHours {
    int Given = 0;     // planned for the teacher, taught by a substitute
    int Taken = 0;     // taught by the teacher for another one
    int Cancelled = 0; // planned for the teacher, cancelled
    // What the changes add to the planned load (negative: take away).
    int Net() const { return Taken - Given - Cancelled; }
    bool Empty() const { return Given == 0 && Taken == 0 && Cancelled == 0; }
};

// By teacher code (cp1251): the changes of the lessons planned up to the
// date until (a day number; 0: every date). A change whose lesson is no
// longer planned for its date (model/ChangedDay.h, StaleChanges) counts for
// nobody; teachers without any such hours are not in the map.
std::map<std::string, TSubstitutedHours> SubstitutedHours(const TRaspisaniy& ras, int until = 0);
