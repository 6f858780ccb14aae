#pragma once
// The grid's fonts and colours for the QPainter renderer of the drawn items.

#include "draw/DrawRender.h"
#include "view/GridItems.h"

using TGridTextCache = TDrawTextCache;

inline QColor GridColor(TGridColor c, const QPalette& pal) {
    return DrawColor(c, pal);
}

// The grid font: the family of `base` at 11 pixels (8 points on a 96 dpi
// screen); the small font of details and subgroups at 9 pixels, a pixel above
// 6 points: smaller vector glyphs are not legible on screen.
class TGridFonts : public TDrawFonts {
public:
    explicit TGridFonts(const QFont& base = QFont());

protected:
    void SetSize(QFont& font, int fontSize) const override;
};
