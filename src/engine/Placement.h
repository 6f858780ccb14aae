#pragma once
// The placement check and placing a lesson, strictly or leniently, alone or
// with its stream. The check never raises; it answers a severity code.

#include "model/Raspisaniy.h"

#include <string>

class TLeftOut;

// The codes of the placement check, one per reason. Larger is more severe, so
// that a caller can compare a code with a threshold (the manual-move level).
// The values are those the command line prints; they never change.
enum TPlaceCheck : int {
    PcUndefined = -1,   // the position is not a cell of the grid
    PcOk = 0,           // placeable, a free room exists
    PcNoFreeAud = 1,    // placeable, but no free room
    PcPrepBusy = 2,     // the teacher is busy
    PcOrder = 4,        // the order of the subject's lessons would be broken
    PcDayLimit = 8,     // the group's day limit of teaching hours exceeded
    PcWeekLimit = 16,   // the group's week limit exceeded
    PcCellTaken = 32,   // a cell is taken by another lesson of the group
    PcNoRoomInDay = 64, // the lesson does not fit into the day's hours
    // The planner's constraints (model/Constraints.h); tested after every
    // code above but the room's, so a schedule without them never sees these.
    PcPrepOff = 128,     // the teacher is unavailable at an hour of the lesson
    PcGrOff = 256,       // the group is unavailable at an hour of the lesson
    PcAudOff = 512,      // the lesson's room is unavailable at an hour of it
    PcPrepDayMax = 1024, // the teacher's maximum of teaching hours a day exceeded
    PcGrOwnLimit = 2048, // the group's own day or week limit exceeded
};

// The constraint codes, in the order of the error-level menu's items.
inline constexpr int ConstraintCodes[] = {PcPrepOff, PcGrOff, PcAudOff, PcPrepDayMax, PcGrOwnLimit};

// Both answer a TPlaceCheck code.
int CheckPlace(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos);
int CheckPlacePotok(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos);
// The same checks with the lessons of leftOut read as unplaced: the codes the
// checks would answer with those lessons taken out of the grid, while the
// store is only read.
int CheckPlaceLeavingOut(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                         const TLeftOut& leftOut);
int CheckPlacePotokLeavingOut(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                              const TLeftOut& leftOut);
int GrHoursDay(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos);
int GrHoursNed(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos);
// -1 without a valid time, 0 when a free room exists at z's own time, else 1.
int HasNoFreeAud(const TRaspisaniy& ras, const TZanRec& z);
// Strict: places only on PcOk, then assigns rooms. Stream records go to the
// stream variant.
int PlaceZan(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos);
// Lenient: places on PcOk or PcNoFreeAud; rooms are left as they are.
int TryPlaceZan(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos);
// The message of a code (UTF-8).
std::string PlaceCheckText(int code);
