#pragma once
// Manual moves: the lessons of two cells of one group exchange their places.
// Every moved lesson is checked at its new position first; the move goes
// through when the highest code is below the user's threshold.

#include "engine/Occupancy.h"

// The group cell at pos as a drop hands it to a move: its position moved to
// the start of the lesson in its highest subgroup slot (a later hour of a long
// lesson stands for the lesson), its own position when it holds none.
TCellGr DropCellGr(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos);

// Moves the lessons of cell a to b's position and those of b to a's position
// (the positions are the cells' week, day and hour). With ras.PlusPg the
// subgroups of one lesson number move together. Answers the highest check
// code; raises ERasError and leaves every lesson as it was when that code
// reaches level (a code of Placement.h, PcNoFreeAud up to PcCellTaken).
// passing: constraint codes (PcPrepOff ...) the user lets through; a lesson
// answering one of them counts as placeable.
int MoveZan(TRaspisaniy& ras, const TCellGr& a, const TCellGr& b, int level, unsigned passing = 0);

// What MoveZan(ras, a, b, level) would find, with the lesson store only read.
struct TMoveCheck {
    // The highest check code MoveZan answers (or refuses with at a level at
    // or below it); -1 when neither cell holds a lesson to move.
    int Code = -1;
    // Cell b holds lessons of its own that would go to a's position.
    bool Swap = false;
};
// The lessons of both cells (every stream copy with a stream cell's number)
// are left out of the grid queries, as the move takes them out before its
// checks.
TMoveCheck MoveCheckReadOnly(const TRaspisaniy& ras, const TCellGr& a, const TCellGr& b);
