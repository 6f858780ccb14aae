#pragma once
// Why lessons stay unplaced or without a room, and how many hours no
// timetable of these data can place with a free room.
//
// The diagnosis looks at the schedule as it stands. A timetable of its data
// keeps the fixed lessons at their times and in their rooms and may put every
// other lesson anywhere (DiagnosisModel.h says exactly what counts as placed
// with a free room). Each reason is a count that holds in every such
// timetable: a group's lessons need more hours than its week and day limits
// leave, a teacher's more than the grid's free cells, the lessons that can use
// only a set of rooms more room-hours than those rooms have, or a lesson has
// no cell at all (the order of its subject between fixed lessons, a stream
// whose groups are never free at once, fixed lessons in the way). The lower
// bound adds up reasons over disjoint sets of lessons, so it never exceeds
// the hours that the best timetable leaves unplaced or without a room: zero
// whenever a complete timetable exists.

#include "model/Raspisaniy.h"

#include <string>
#include <vector>

enum class TReasonKind { Grid, Group, Teacher, Stream, Order, Rooms, Fixed };

// One proven reason.
struct TReason {
    TReasonKind Kind = TReasonKind::Group;
    std::vector<std::string> Objects; // groups, teachers, rooms, streams (UTF-8)
    long long Needed = 0;             // hours (room-hours for rooms) the lessons need
    long long Available = 0;          // what every timetable has for them at most
    std::vector<int> Lessons;         // positions in the lesson list, ascending
    std::string Text;                 // Russian, UTF-8, with the figures
    int BoundHours = 0;               // the hours this reason adds to the lower bound
};

// A lesson left unplaced or without a usable room, with the reasons that
// concern it (indexes into TDiagnosis::Reasons; none when no reason could be
// proven: a better search may place it).
struct TLessonDiagnosis {
    int Lesson = 0;
    bool Unplaced = true;
    std::vector<int> Reasons;
};

struct TDiagnosis {
    int LowerBound = 0; // hours no timetable of these data places with a free room
    int Unplaced = 0;   // lessons without a valid time
    int UnplacedHours = 0;
    int NoAud = 0; // placed lessons without a usable room (OwnCheck.h)
    int NoAudHours = 0;
    // Hours of the lessons that are not fixed and not placed with a free room
    // (the measure the lower bound bounds; never below it).
    int NotCleanHours = 0;
    std::vector<TReason> Reasons;
    std::vector<TLessonDiagnosis> Lessons; // list order
};

// The diagnosis of ras; the schedule is only read (an index of the possible
// rooms is installed while it runs).
TDiagnosis Diagnose(TRaspisaniy& ras);

// The name of a kind in the command line's JSON ("group", "teacher", ...).
std::string ReasonKindName(TReasonKind kind);
// "не менее N часов не разместить при этих данных" (UTF-8).
std::string LowerBoundText(int hours);
