#pragma once
// The placement check and placing a lesson, strictly or leniently, alone or
// with its stream. The check never raises; it answers a severity code.

#include "model/Raspisaniy.h"

#include <string>

class TLeftOut;

// Severity codes of the placement check; larger is more severe.
enum : int {
    PcUndefined = -1,   // the position is not a cell of the grid
    PcOk = 0,           // placeable, a free room exists
    PcNoFreeAud = 1,    // placeable, but no free room
    PcPrepBusy = 2,     // the teacher is busy
    PcOrder = 4,        // the order of the subject's lessons would be broken
    PcDayLimit = 8,     // the group's day limit of teaching hours exceeded
    PcWeekLimit = 16,   // the group's week limit exceeded
    PcCellTaken = 32,   // a cell is taken by another lesson of the group
    PcNoRoomInDay = 64, // the lesson does not fit into the day's hours
};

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
// Strict: places only on code 0, then assigns rooms. Stream records go to the
// stream variant.
int PlaceZan(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos);
// Lenient: places on code 0 or 1; rooms are left as they are.
int TryPlaceZan(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos);
// The message of a code (UTF-8).
std::string PlaceCheckText(int code);
