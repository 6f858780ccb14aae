#pragma once
// The placement check's tests of the planner's constraints (model/
// Constraints.h): a teacher, group or room unavailable at an hour of the
// lesson, and a teacher over the daily maximum. They run after the specified
// tests, so a schedule without constraints is checked exactly as before, and
// a code they answer says that every specified test before them passed.
// The free-room tests and the room assignment ask AudOff and NeedsNoRoom.

#include "model/Raspisaniy.h"

class TLeftOut;

// PcOk, or the code of the first constraint z breaks at pos (defined, inside
// the grid). leftOut: the lessons read as unplaced, or nullptr for none.
int ConstraintCheck(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                    const TLeftOut* leftOut);

// Room aud is unavailable at one of the hours pos.Hour..pos.Hour+hours-1.
bool AudOff(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos, int hours);

// Placed lesson z breaks a constraint where it is: its teacher, group or
// room unavailable at one of its hours; without a room although it needs one.
bool PrepOffAtLesson(const TRaspisaniy& ras, const TZanRec& z);
bool GrOffAtLesson(const TRaspisaniy& ras, const TZanRec& z);
bool AudOffAtLesson(const TRaspisaniy& ras, const TZanRec& z);
// z has no room and needs one (a lesson that needs no room never lacks it).
bool LacksAud(const TRaspisaniy& ras, const TZanRec& z);

// The group's own limit of teaching hours a day, or 0 when the hour grid's
// limit holds (none set, or a day the grid gives no teaching hours).
int GrOwnDayLimit(const TRaspisaniy& ras, std::string_view gr, int gridDayLimit);
// The group's own limit of teaching hours a week, or 0 when the grid's holds.
int GrOwnWeekLimit(const TRaspisaniy& ras, std::string_view gr, int gridWeekLimit);
