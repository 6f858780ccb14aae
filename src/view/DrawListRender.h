#pragma once
// Renders a cell's draw list with QPainter in the grid's two fonts.

#include "view/DrawItem.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStaticText>
#include <QString>

#include <string>
#include <unordered_map>

class QPainter;

// The grid's fonts in every style the painter asks for.
class TGridFonts {
public:
    // The grid font: the family of `base` at 11 pixels (8 points on a 96 dpi
    // screen); the small font of details and subgroups at 9 pixels, a pixel
    // above 6 points: smaller vector glyphs are not legible on screen.
    explicit TGridFonts(const QFont& base = QFont());

    static int Index(TGridFont f, bool bold, bool underline, bool strikeOut) {
        return (f == TGridFont::Small ? 8 : 0) | (bold ? 4 : 0) | (underline ? 2 : 0) |
               (strikeOut ? 1 : 0);
    }
    const QFont& At(int index) const { return Fonts[index]; }
    int Ascent(int index) const { return Ascents[index]; }

private:
    QFont Fonts[16];
    int Ascents[16] = {};
};

QColor GridColor(TGridColor c, const QPalette& pal);

// Laid-out texts, kept between paints: scrolling shows the same texts again,
// and laying out text costs far more than drawing it.
class TGridTextCache {
public:
    // The text (UTF-8) laid out in the font, on one line (wrapWidth < 0) or
    // broken into lines of at most wrapWidth pixels.
    const QStaticText& Get(const std::string& text, int fontIndex, const QFont& font, int wrapWidth,
                           TTextAlign align);

private:
    std::unordered_map<std::string, QStaticText> Texts;
};

// Draws the items inside `cell`; every text stays inside its own rectangle.
void RenderDrawList(QPainter& p, const TDrawList& items, const TCellRect& cell,
                    const TGridFonts& fonts, const QPalette& pal, TGridTextCache& cache);
