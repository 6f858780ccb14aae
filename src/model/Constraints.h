#pragma once
// The planner's constraints of a schedule, beyond the hour grid: the hours a
// teacher, a group or a room cannot be given, the lessons that need no room,
// a teacher's maximum of teaching hours a day and a group's own limits of
// teaching hours a day and a week. One value, part of the reference data
// (TRasData), so an edit scope keeps and restores it with the lists. Keys
// are code page 1251: a teacher's code, a group's name, a room's number, a
// lesson type's alias, a group and a subject.

#include "model/Changes.h"
#include "model/Records.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// The unavailable hours of a week, days 1..7 (element 0 unused).
struct TWeekOff {
    std::array<THourMask, 8> Day{};
    bool Empty() const;
    friend bool operator==(const TWeekOff&, const TWeekOff&) = default;
};

// The unavailable cells of one teacher, group or room: those of every week,
// and those of given weeks only.
struct TOffHours {
    TWeekOff Every;
    std::map<int, TWeekOff> Weeks; // week number -> its own cells
    // Hour hour of day day of week ned is unavailable.
    bool Off(int ned, int day, int hour) const;
    // One of the hours from..from+count-1 of (ned, day) is unavailable.
    bool AnyOff(int ned, int day, int from, int count) const;
    void Set(int ned, int day, int hour, bool off); // ned 0: every week
    bool Empty() const;
    friend bool operator==(const TOffHours&, const TOffHours&) = default;
};

using TOffMap = std::map<std::string, TOffHours, std::less<>>;
using TLimitMap = std::map<std::string, int, std::less<>>;

struct TConstraints {
    TOffMap PrepOff; // by teacher code
    TOffMap GrOff;   // by group name
    TOffMap AudOff;  // by room number
    TLimitMap PrepDayMax;
    TLimitMap GrDayMax;
    TLimitMap GrWeekMax;
    std::set<std::string, std::less<>> NoRoomTZ;              // lesson type aliases
    std::set<std::pair<std::string, std::string>> NoRoomPred; // group, subject
    // The day-to-day changes of the term (model/Changes.h): kept with the
    // constraints, in the same file section and under the same undo.
    TChanges Changes;

    bool Empty() const;
    friend bool operator==(const TConstraints&, const TConstraints&) = default;
};

// The cells of key in map, or nullptr when it has none.
const TOffHours* FindOff(const TOffMap& map, std::string_view key);
// The limit of key in map, or 0 when it has none.
int FindLimit(const TLimitMap& map, std::string_view key);
// The lesson needs no room: its lesson type, or its group's subject, is
// marked so.
bool NeedsNoRoom(const TConstraints& c, const TZanRec& z);
// What a deletion from the reference lists takes with it, so that no
// constraint names what the schedule no longer has.
void ForgetTeacher(TConstraints& c, std::string_view kod);
void ForgetGroup(TConstraints& c, std::string_view name);
void ForgetRoom(TConstraints& c, std::string_view kodAud);
void ForgetSubject(TConstraints& c, std::string_view gr, std::string_view pred);
// The cells of the weeks after the last one.
void ForgetWeeksAfter(TConstraints& c, int lastWeek);

// The heap bytes the constraints hold, roughly (for the undo history's cap).
size_t ConstraintBytes(const TConstraints& c);
