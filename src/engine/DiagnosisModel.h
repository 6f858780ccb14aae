#pragma once
// What the diagnosis of a schedule knows for certain about every timetable of
// its data, and where each lesson could still start in one.
//
// A timetable of these data keeps every fixed lesson (Fix with a valid time,
// every copy of its stream lesson fixed too) at its time and in its room, as
// the optimizer's clearing, the room assignment of a group and the
// improvement pass all do; every other lesson may go anywhere or nowhere. A
// unit (a single lesson, or every copy of a stream lesson with its number) is
// placed cleanly when every copy passes its placement check at its start with
// the unit left out (code 0) and holds one of the unit's possible rooms (every
// room of the list when it has none) that no other lesson holds at any of its
// hours. Every count of the diagnosis bounds what the clean units take and
// holds whatever else stands in the grid.
//
// For each unit the model keeps the cells where it could start cleanly in
// such a timetable, judged by what no timetable changes: the hour grid, the
// fixed lessons and the order of the subjects' lessons around fixed ones.

#include "engine/CellMask.h"
#include "model/Raspisaniy.h"

#include <string>
#include <vector>

// The cells of the hour grid: Weeks x 7 days x Hours (the longest day).
struct TGridCells {
    int Weeks = 0;
    int Hours = 1;
    int Size() const { return Weeks * 7 * Hours; }
    int DaySlot(int ned, int day) const { return (ned - 1) * 7 + (day - 1); }
    int Cell(int ned, int day, int hour) const { return DaySlot(ned, day) * Hours + hour - 1; }
    int SlotOf(int cell) const { return cell / Hours; }
    int HourOf(int cell) const { return cell % Hours + 1; }
    // The first cell after pos, and the first cell not before it (Size()
    // when none is).
    int FirstAfter(const TTimePos& pos) const;
    int FirstNotBefore(const TTimePos& pos) const;
};

// Why a unit has no cell at all: the first test that leaves none.
enum class TNoCellCause {
    None,
    Grid,
    NoRooms,
    Order,
    Limits,
    FixedGroup,
    Stream,
    FixedPrep,
    FixedAud
};

struct TDiagUnit {
    std::vector<int> Copies; // lesson positions, list order
    int Hours = 0;           // the least hours of a copy: what every copy covers
    int CostHours = 0;       // Hours for every copy
    std::string Prep;        // the teacher every timetable gives it (empty: none known)
    int RoomSet = -1;        // index into TDiagModel::RoomSets
    bool Stream = false;
    TCellMask Cells; // where it could start cleanly
    TNoCellCause Cause = TNoCellCause::None;
    int CauseCopy = -1; // the copy whose own group left no cell (Order, Limits, FixedGroup)
    // Whether it is placed cleanly in the schedule as it stands.
    bool CleanNow = false;
};

struct TDiagGroup {
    std::string Name;   // code page 1251
    bool Limits = true; // its hour sums are exact (no lesson with negative hours)
    // Its lessons may overlap one another: two of them share a key, or are
    // copies of one stream lesson, or one has number 0 (a cell it covers last
    // reads as free to the placement check).
    // Otherwise its subgroup-1 lessons take a cell each.
    bool MayOverlap = false;
    std::vector<int> WeekCap; // per week: the limit less the fixed lessons' hours
    std::vector<int> DayCap;  // per day slot: the day limit less the fixed subgroup-1 hours
    int FixedHours = 0;
    // Per cell: an hour the group cannot be taught at all. The model has no
    // such hours yet; once groups get unavailable hours, they are marked here
    // and no lesson of the group starts where it would cover one (the day
    // counts of the group's flow may then leave them out as well).
    std::vector<char> Unavailable;
};

struct TDiagModel {
    TGridCells Grid;
    std::vector<int> DayWH;       // per day slot
    std::vector<TDiagUnit> Units; // the movable units with hours
    std::vector<int> UnitOf;      // per lesson position: its unit, -1 none
    std::vector<TDiagGroup> Groups;
    std::vector<int> GroupOf;               // per lesson position: its group
    std::vector<std::string> Rooms;         // every room code the data name (1251)
    std::vector<std::vector<int>> RoomSets; // sorted room indexes
    std::vector<int> RoomCap;               // per room: grid cells not held by fixed lessons
    // Per teacher (1251 code): cells held by fixed lessons.
    std::vector<std::string> Preps;
    std::vector<std::vector<char>> PrepBusy;
    // Per lesson position: fixed (kept where it stands by every timetable).
    std::vector<char> Fixed;
    // The window of each lesson's order: [OrderFrom, OrderTo) cells.
    std::vector<int> OrderFrom, OrderTo;
    std::vector<int> FirstFixedBefore, FirstFixedAfter; // the fixed lessons bounding it, -1 none
};

// Builds the model of ras (read only; the placement checks of the lessons as
// they stand need the index of the possible rooms, which the caller installs).
TDiagModel BuildDiagModel(const TRaspisaniy& ras);
