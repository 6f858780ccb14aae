#pragma once
// Room assignment: after a placement, from the lesson popup menu and for all
// lessons of a group. Results: 0 a free room was chosen, 1 a busy room was
// assigned, -1 the record has no valid time (nothing done).

#include "model/Raspisaniy.h"

int AssignAud(TRaspisaniy& ras, const TZanRec& z);
int AssignAudPotok(TRaspisaniy& ras, const TZanRec& z);
int AssignAudGr(TRaspisaniy& ras, std::string_view gr);
