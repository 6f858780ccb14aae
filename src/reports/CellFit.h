#pragma once
// A timetable cell's text set so that all of it shows inside its cell: a long
// subject name must not push the teacher or the room ("(ауд:104)") past the
// cell's last line, where the drawing would cut them off.

#include "draw/DrawItem.h"
#include "reports/BandReport.h"
#include "reports/CellTexts.h"

// The smallest size a cell's text is set in (tenths of a point): smaller
// print is hard to read.
constexpr int MinCellFont = 60;

// Whether the text item, drawn as the report renderer draws it (one line, or
// broken into lines at blanks when it is too wide), lies inside its
// rectangle: no line wider than the rectangle, none below its bottom.
bool TextFitsItsRect(const TDrawItem& item);

// Draws a cell's text into r, left aligned and wrapping: at fontSize when it
// fits; otherwise at the largest smaller size down to MinCellFont that fits;
// otherwise at MinCellFont with the text's head (the subject's name)
// shortened, ending in "…", as far as needed. The rest of the text (the
// lesson, group, teacher and room) is never shortened.
TDrawItem& CellTextItem(TBandCanvas& c, const TDrawRect& r, const TCellText& text, int fontSize);
