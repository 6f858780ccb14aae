#pragma once
// A planted institution: a complete, conflict-free timetable is built first
// (every group near its week limit, scarce rooms, busy teachers), and the
// lessons are derived from it: each subject's lessons are numbered in the
// order the timetable holds them, and each lesson's possible rooms include
// the room it has there. So a schedule placing every lesson with a free room
// exists by construction, however hard it is for a search to find.

#include "Generator.h"

#include "model/Raspisaniy.h"

// Makes the lessons (and their possible rooms) of ras, whose weeks, groups,
// teachers, rooms, streams and subjects are made already. Subject s of the
// first three groups is taught as stream s when s <= the number of streams.
// A share of the lessons (opt.FixedShare) stays fixed where the timetable
// has it; the others are unplaced, or all stay placed with opt.KeepPlanted.
void PlantLessons(TRaspisaniy& ras, const TGenOptions& opt);
