#include "view/GridFonts.h"

namespace {

QFont GridBase(const QFont& base) {
    QFont grid = base;
    grid.setStyleHint(QFont::SansSerif);
    grid.setHintingPreference(QFont::PreferFullHinting);
    return grid;
}

} // namespace

TGridFonts::TGridFonts(const QFont& base) : TDrawFonts(GridBase(base)) {}

void TGridFonts::SetSize(QFont& font, int fontSize) const {
    // The old bitmap fonts were narrow: condensed widths keep the texts inside
    // the same pixel-sized rectangles.
    if (fontSize == TGridFont::Small) {
        font.setPixelSize(9);
        font.setStretch(QFont::Condensed);
    } else {
        font.setPixelSize(11);
        font.setStretch(QFont::SemiCondensed);
    }
}
