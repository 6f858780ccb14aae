#pragma once
// The grid's names for the drawn items of its cells: rectangles in pixels,
// the named colours, and the grid's two font sizes.

#include "draw/DrawItem.h"

using TCellRect = TDrawRect;
using TGridColor = TDrawColor;

// The grid's own font and the smaller one used for details and subgroups, as
// item font sizes (tenths of a point on a 96 dpi screen).
struct TGridFont {
    static constexpr int Grid = 80;
    static constexpr int Small = 60;
};
