#pragma once
// The placement check of a lesson where it stands, as a planner verifies a
// finished schedule: the lesson is checked at its own start with itself left
// out, so that its own cells, teacher and room do not count against it. A
// stream lesson is checked with every copy of its stream and number left out,
// since the copies share the lesson's teacher and room by design.
//
// Also the room test the improvement pass holds every room it gives to: a
// room is free for a lesson when no other lesson is in it at ANY hour of the
// lesson (the placement check looks only at the start hour).

#include "model/Raspisaniy.h"

// The positions of the lessons that move together with lesson k: every copy
// of its stream with its number, or k alone.
std::vector<int> LessonUnit(const TRaspisaniy& ras, int k);

// The check of placed lesson k at its own start with its unit left out; -1
// for an unplaced lesson. The unit is taken out and put back through the
// lesson store, so the document ends as it was.
int OwnPlaceCheck(TRaspisaniy& ras, int k);

// The check a move of lesson k to pos would make: lesson k (with its stream
// copies) left out, a stream lesson checked as its stream. -1 for a position
// that is no cell of the grid. The document ends as it was.
int MovedPlaceCheck(TRaspisaniy& ras, int k, const TTimePos& pos);

// True when no lesson but those of `unit` covers an hour of [pos.Hour,
// pos.Hour + hours) of day pos in room aud.
bool AudFreeOver(const TRaspisaniy& ras, const TStr<10>& aud, const TTimePos& pos, int hours,
                 const std::vector<int>& unit);

// A placed lesson without a usable room: no room at all, or a room another
// lesson (not a copy of its own stream lesson) holds at one of its hours.
bool LessonWithoutAud(const TRaspisaniy& ras, int k);
