#include "view/DrawListRender.h"

#include <QPainter>
#include <QRect>
#include <QTextOption>

namespace {

QRect ToQRect(const TCellRect& r) {
    return QRect(r.L, r.T, r.R - r.L, r.B - r.T);
}

constexpr int MaxCachedTexts = 20000;

} // namespace

TGridFonts::TGridFonts(const QFont& base) {
    QFont grid = base;
    grid.setStyleHint(QFont::SansSerif);
    grid.setPixelSize(11);
    // The old bitmap fonts were narrow: condensed widths keep the texts inside
    // the same pixel-sized rectangles.
    grid.setStretch(QFont::SemiCondensed);
    QFont small = grid;
    small.setPixelSize(8);
    small.setStretch(70);
    for (int i = 0; i < 16; ++i) {
        QFont f = (i & 8) ? small : grid;
        f.setBold(i & 4);
        f.setUnderline(i & 2);
        f.setStrikeOut(i & 1);
        Fonts[i] = f;
    }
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

const QStaticText& TGridTextCache::Get(const QString& text, int fontIndex, const QFont& font,
                                       int wrapWidth, TTextAlign align) {
    QString key = text;
    key += QChar(0x1F);
    key += QString::number(fontIndex * 4096 + (wrapWidth + 1) * 2 + (align == TTextAlign::Right));
    auto it = Texts.constFind(key);
    if (it != Texts.constEnd())
        return *it;
    if (Texts.size() >= MaxCachedTexts)
        Texts.clear();
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    if (wrapWidth >= 0) {
        QTextOption opt(align == TTextAlign::Right ? Qt::AlignRight : Qt::AlignHCenter);
        opt.setWrapMode(QTextOption::WordWrap);
        st.setTextOption(opt);
        st.setTextWidth(wrapWidth);
    }
    st.prepare(QTransform(), font);
    return *Texts.insert(key, st);
}

void RenderDrawList(QPainter& p, const TDrawList& items, const TCellRect& cell,
                    const TGridFonts& fonts, const QPalette& pal, TGridTextCache& cache) {
    const QRect cellRect = ToQRect(cell);
    for (const TDrawItem& it : items) {
        const QRect r = ToQRect(it.Rect) & cellRect;
        if (r.isEmpty())
            continue;
        if (it.Kind == TDrawItem::TKind::Fill) {
            p.fillRect(r, GridColor(it.Color, pal));
            continue;
        }
        if (it.Text.empty())
            continue;
        const int fi = TGridFonts::Index(it.Font, it.Bold, it.Underline, it.StrikeOut);
        const QFont& font = fonts.At(fi);
        const int width = it.Rect.R - it.Rect.L;
        const QString text =
            QString::fromUtf8(it.Text.data(), static_cast<qsizetype>(it.Text.size()));
        // A text that fits on one line is laid out as one line and placed by
        // hand; only longer wrapping texts are broken into lines.
        const QStaticText* line = &cache.Get(text, fi, font, -1, it.Align);
        const bool breaks = it.Wrap && line->size().width() > width;
        if (breaks && (it.Underline || it.StrikeOut)) {
            // Laid-out static texts misplace the decorations of centred lines.
            p.save();
            p.setClipRect(r);
            p.setFont(font);
            p.setPen(GridColor(it.Color, pal));
            p.drawText(ToQRect(it.Rect),
                       Qt::AlignTop | Qt::TextWordWrap |
                           (it.Align == TTextAlign::Right ? Qt::AlignRight : Qt::AlignHCenter),
                       text);
            p.restore();
            continue;
        }
        const QStaticText& st = breaks ? cache.Get(text, fi, font, width, it.Align) : *line;
        const QSizeF size = st.size();
        double x = it.Rect.L;
        if (!breaks)
            x += it.Align == TTextAlign::Right ? width - size.width() : (width - size.width()) / 2;
        const QRectF drawn(x, it.Rect.T, size.width(), size.height());
        const bool clip = !QRectF(r).contains(drawn);
        if (clip) {
            p.save();
            p.setClipRect(r);
        }
        p.setFont(font);
        p.setPen(GridColor(it.Color, pal));
        p.drawStaticText(QPointF(x, it.Rect.T), st);
        if (clip)
            p.restore();
    }
}
