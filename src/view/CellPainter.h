#pragma once
// What each cell of the timetable grid shows, in each view mode: the corner,
// the day and hour row headers, the group, teacher and room column headers
// (with their statistics when details are on) and the lesson cells with their
// conflict marks. Painting a cell is a pure function of the document and the
// cell; nothing is cached.

#include "model/Raspisaniy.h"
#include "view/DrawItem.h"

// The list of things to draw for cell (col, row) showing position `time` (the
// row's position from the layout), inside `rect`. The first item is the
// toolkit's background fill of the cell.
TDrawList PaintCell(const TRaspisaniy& ras, int col, int row, const TTimePos& time,
                    const TCellRect& rect);

// A day's date in the short date format (dd.MM.yyyy), UTF-8.
std::string ShortDateText(double date);
