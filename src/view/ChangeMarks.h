#pragma once
// The marks of the grid's view "as changed" over one lesson cell of the week
// shown: a cell whose lessons all leave it (cancelled, moved, given to another
// teacher or room) has its texts greyed and struck out; a lesson taught there
// instead of the plan is written into an empty cell; and every changed cell
// gets the marker frame and, at its foot, a line saying what changed.

#include "view/ChangedWeek.h"
#include "view/GridItems.h"

#include <cstddef>

// The marker colour of changed cells, and the pale one behind their line.
inline constexpr unsigned ChangeMarkerRgb = 0xD06000;
inline constexpr unsigned ChangeBandRgb = 0xFFE6C8;
// The grey of a lesson that is not taught where it is planned.
inline constexpr unsigned ChangeGoneRgb = 0x909090;

// Adds the marks of the cell of column col at t to out, whose items from
// first on are the cell's content as planned.
void AddChangeMarks(const TRaspisaniy& ras, const TChangedWeek& week, int col, const TTimePos& t,
                    const TCellRect& r, size_t first, TDrawList& out);
