#pragma once
// The teaching load with the day-to-day changes (model/Changes.h): for every
// teacher the hours planned, and beside them the hours taught for other
// teachers, the own hours given to substitutes and the own hours cancelled,
// over every change of the period. The document is only read; a stream
// lesson counts once, under its stream's teacher, as the load tables count
// it (load/StreamView.h). Codes are code page 1251.

#include <map>
#include <string>
#include <string_view>

class TRaspisaniy;

struct TChangeLoad {
    int Planned = 0;       // hours of the teacher's placed main lessons as planned
    int SubstituteIn = 0;  // hours taught as a substitute for other teachers
    int SubstituteOut = 0; // own planned hours taught by substitutes
    int Cancelled = 0;     // own planned hours cancelled
    // The hours the teacher teaches with the changes.
    int Taught() const { return Planned - SubstituteOut - Cancelled + SubstituteIn; }
    friend bool operator==(const TChangeLoad&, const TChangeLoad&) = default;
};

using TChangeLoads = std::map<std::string, TChangeLoad, std::less<>>;

// Every teacher of the list, and every code a lesson or a change names.
// A change whose lesson is no longer planned for its date (a stale one) does
// not count; a cancelled lesson counts as cancelled, whoever was to take it.
TChangeLoads ChangeLoads(const TRaspisaniy& ras);
// One teacher's figures (all zero for a code nothing names).
TChangeLoad ChangeLoadOf(const TChangeLoads& loads, std::string_view prep);
