#pragma once
// Read-only forms of OwnPlaceCheck and MovedPlaceCheck (engine/OwnCheck.h):
// the same codes in every case, computed with the lesson's unit (the lesson,
// or every copy of its stream with its number) left out of the grid queries
// instead of taken out of the lesson store and put back. Nothing is written,
// so a list of every placed lesson's check costs no store changes and the
// undo history is never touched.

#include "model/Raspisaniy.h"

// The check of placed lesson k at its own start with its unit left out; -1
// for an unplaced lesson.
int OwnPlaceCheckReadOnly(const TRaspisaniy& ras, int k);

// The check a move of lesson k to pos would make: lesson k with its stream
// copies left out, a stream lesson checked as its stream. -1 for a lesson
// that is not in the list or a position that is no cell of the grid.
int MovedPlaceCheckReadOnly(const TRaspisaniy& ras, int k, const TTimePos& pos);
