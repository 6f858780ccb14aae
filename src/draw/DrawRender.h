#pragma once
// Renders draw lists with QPainter: on the screen, a printer, a PDF file or an
// image. The painter's transform maps the drawing's unit to the device.

#include "draw/DrawItem.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStaticText>
#include <QString>

#include <deque>
#include <string>
#include <unordered_map>

class QPainter;

// The faces of one kind of drawing: its base font in every size and style the
// items ask for, made on first use, sized in the drawing's unit.
class TDrawFonts {
public:
    explicit TDrawFonts(const QFont& base = QFont()) : Base(base) {}
    virtual ~TDrawFonts() = default;

    struct TFace {
        int Key = 0;
        QFont Font;
        int Ascent = 0;
    };
    // The size and the four style flags of an item in one number.
    static int Key(const TDrawItem& it) {
        return it.FontSize * 16 + (it.Bold ? 8 : 0) + (it.Italic ? 4 : 0) + (it.Underline ? 2 : 0) +
               (it.StrikeOut ? 1 : 0);
    }
    const TFace& Face(int key) const;

protected:
    // Gives the font its size (fontSize in tenths of a point) in the drawing's unit.
    virtual void SetSize(QFont& font, int fontSize) const = 0;

private:
    QFont Base;
    mutable std::deque<TFace> Faces; // references stay valid as faces are added
    mutable size_t Last = 0;         // index + 1 of the face asked for last, 0 = none
};

// A named colour; Rgb, which has no name, is black here.
QColor DrawColor(TDrawColor c, const QPalette& pal);
// The colour of an item, its own one included.
QColor DrawColor(const TDrawItem& it, const QPalette& pal);

// Laid-out texts, kept between paints: scrolling shows the same texts again,
// and laying out text costs far more than drawing it.
class TDrawTextCache {
public:
    // The text (UTF-8) laid out in the font, on one line (wrapWidth < 0) or
    // broken into lines of at most wrapWidth units.
    const QStaticText& Get(const std::string& text, int fontKey, const QFont& font, int wrapWidth,
                           TTextAlign align);

private:
    std::unordered_map<std::string, QStaticText> Texts;
};

// Draws the items inside `clip`; every text stays inside its own rectangle.
// With a cache the texts are laid out once and kept (the screen); without one
// each text is laid out where it is drawn (printers and files, whose painters
// scale the drawing).
void RenderDrawList(QPainter& p, const TDrawList& items, const TDrawRect& clip,
                    const TDrawFonts& fonts, const QPalette& pal, TDrawTextCache* cache);
inline void RenderDrawList(QPainter& p, const TDrawList& items, const TDrawRect& clip,
                           const TDrawFonts& fonts, const QPalette& pal, TDrawTextCache& cache) {
    RenderDrawList(p, items, clip, fonts, pal, &cache);
}
