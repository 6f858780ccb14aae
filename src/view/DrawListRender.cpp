#include "view/DrawListRender.h"

#include <QPainter>
#include <QRect>
#include <QString>

namespace {

QRect ToQRect(const TCellRect& r) {
    return QRect(r.L, r.T, r.R - r.L, r.B - r.T);
}

} // namespace

TGridFonts TGridFonts::From(const QFont& base) {
    TGridFonts f;
    f.Grid = base;
    f.Grid.setStyleHint(QFont::SansSerif);
    f.Grid.setPixelSize(11);
    f.Grid.setBold(false);
    f.Grid.setUnderline(false);
    f.Grid.setStrikeOut(false);
    // The old bitmap fonts were narrow: condensed widths keep the texts inside
    // the same pixel-sized rectangles.
    f.Grid.setStretch(QFont::SemiCondensed);
    f.Small = f.Grid;
    f.Small.setPixelSize(8);
    f.Small.setStretch(70);
    return f;
}

QColor GridColor(TGridColor c, const QPalette& pal) {
    switch (c) {
    case TGridColor::Black:
        return Qt::black;
    case TGridColor::Red:
        return Qt::red;
    case TGridColor::White:
        return Qt::white;
    case TGridColor::Yellow:
        return Qt::yellow;
    case TGridColor::Silver:
        return QColor(0xC0, 0xC0, 0xC0);
    case TGridColor::Maroon:
        return QColor(0x80, 0x00, 0x00);
    case TGridColor::Fixed:
        return pal.color(QPalette::Button);
    case TGridColor::Window:
        return pal.color(QPalette::Base);
    }
    return Qt::black;
}

void RenderDrawList(QPainter& p, const TDrawList& items, const TCellRect& cell,
                    const TGridFonts& fonts, const QPalette& pal) {
    p.save();
    p.setClipRect(ToQRect(cell));
    for (const TDrawItem& it : items) {
        const QRect r = ToQRect(it.Rect);
        if (it.Kind == TDrawItem::TKind::Fill) {
            p.fillRect(r, GridColor(it.Color, pal));
            continue;
        }
        if (it.Text.empty() || r.width() <= 0 || r.height() <= 0)
            continue;
        QFont f = it.Font == TGridFont::Small ? fonts.Small : fonts.Grid;
        f.setBold(it.Bold);
        f.setUnderline(it.Underline);
        f.setStrikeOut(it.StrikeOut);
        p.setFont(f);
        p.setPen(GridColor(it.Color, pal));
        int flags = Qt::AlignTop;
        flags |= it.Align == TTextAlign::Right ? Qt::AlignRight : Qt::AlignHCenter;
        flags |= it.Wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
        p.drawText(r, flags,
                   QString::fromUtf8(it.Text.data(), static_cast<qsizetype>(it.Text.size())));
    }
    p.restore();
}
