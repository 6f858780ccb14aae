#pragma once
// The load of every teacher at once, for the dialogs that show all teachers
// side by side. One pass over the lessons instead of one NagrPrep per teacher.

#include "load/NagrTypes.h"

#include <vector>

class TRaspisaniy;

// Element i (1..PrepCount) is the Vsego figures of teacher i, exactly as
// NagrPrep(ras, code of teacher i, "", "", 0) gives them; element 0 holds the
// lessons whose teacher code names no teacher (empty included), so that the
// Vsego of all elements adds up to that of NagrAll. Only reads.
std::vector<TNagrTable> NagrPrepAll(const TRaspisaniy& ras);
