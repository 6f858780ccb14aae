#pragma once
// Manual moves: the lessons of two cells of one group exchange their places.
// Every moved lesson is checked at its new position first; the move goes
// through when the highest code is below the user's threshold.

#include "engine/Occupancy.h"

// Moves the lessons of cell a to b's position and those of b to a's position
// (the positions are the cells' week, day and hour). With ras.PlusPg the
// subgroups of one lesson number move together. Answers the highest check
// code; raises ERasError and leaves every lesson as it was when that code
// reaches level (a code of Placement.h, PcNoFreeAud up to PcCellTaken).
int MoveZan(TRaspisaniy& ras, const TCellGr& a, const TCellGr& b, int level);
