#pragma once
// Renders a cell's draw list with QPainter in the grid's two fonts.

#include "view/DrawItem.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QPainter;

struct TGridFonts {
    QFont Grid;  // the grid's font: the platform sans-serif at 8 points on a 96 dpi screen
    QFont Small; // the smaller font of details and subgroups (6 points)
    // Both fonts from the family of `base`, sized in pixels so that texts fit
    // the pixel-sized cells on every screen.
    static TGridFonts From(const QFont& base);
};

QColor GridColor(TGridColor c, const QPalette& pal);

// Draws the items clipped to `cell`; the painter's state is restored afterwards.
void RenderDrawList(QPainter& p, const TDrawList& items, const TCellRect& cell,
                    const TGridFonts& fonts, const QPalette& pal);
