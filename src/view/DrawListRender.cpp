#include "view/DrawListRender.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

QRect ToQRect(const TCellRect& r) {
    return QRect(r.L, r.T, r.R - r.L, r.B - r.T);
}

constexpr int MaxCachedTexts = 20000;

// Narrowest squeeze of a one-line text that is too wide for its rectangle:
// further down the letters would run together, so a longer text keeps this
// squeeze and shows its beginning.
constexpr double MinSqueeze = 0.72;

bool HasBreak(const std::string& text) {
    return text.find(' ') != std::string::npos;
}

// A one-line text wider than its rectangle, squeezed sideways to fit, and
// clipped to its rectangle; when even the narrowest squeeze does not fit, it
// starts at the left edge so that its beginning (a group or a teacher) shows.
void DrawSqueezed(QPainter& p, const TDrawItem& it, const QStaticText& st, int lineWidth,
                  int ascent, const QRect& clip, bool callerClips) {
    const int width = it.Rect.R - it.Rect.L;
    const double f = std::max(MinSqueeze, static_cast<double>(width) / lineWidth);
    const double squeezed = lineWidth * f;
    double x = it.Rect.L;
    if (squeezed <= width)
        x += it.Align == TTextAlign::Right ? width - squeezed : (width - squeezed) / 2;
    p.save();
    p.setClipRect(clip, callerClips ? Qt::IntersectClip : Qt::ReplaceClip);
    p.translate(x, it.Rect.T);
    p.scale(f, 1.0);
    if (it.Underline || it.StrikeOut)
        p.drawText(QPoint(0, ascent), st.text());
    else
        p.drawStaticText(QPointF(0, 0), st);
    p.restore();
}

} // namespace

TGridFonts::TGridFonts(const QFont& base) {
    QFont grid = base;
    grid.setStyleHint(QFont::SansSerif);
    grid.setPixelSize(11);
    // The old bitmap fonts were narrow: condensed widths keep the texts inside
    // the same pixel-sized rectangles.
    grid.setStretch(QFont::SemiCondensed);
    grid.setHintingPreference(QFont::PreferFullHinting);
    QFont small = grid;
    small.setPixelSize(9);
    small.setStretch(QFont::Condensed);
    for (int i = 0; i < 16; ++i) {
        QFont f = (i & 8) ? small : grid;
        f.setBold(i & 4);
        f.setUnderline(i & 2);
        f.setStrikeOut(i & 1);
        Fonts[i] = f;
        Ascents[i] = QFontMetrics(f).ascent();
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

const QStaticText& TGridTextCache::Get(const std::string& text, int fontIndex, const QFont& font,
                                       int wrapWidth, TTextAlign align) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(fontIndex * 4096 + (wrapWidth + 1) * 2 + (align == TTextAlign::Right));
    auto it = Texts.find(key);
    if (it != Texts.end())
        return it->second;
    if (Texts.size() >= MaxCachedTexts)
        Texts.clear();
    QStaticText st(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    st.setTextFormat(Qt::PlainText);
    if (wrapWidth >= 0) {
        QTextOption opt(align == TTextAlign::Right ? Qt::AlignRight : Qt::AlignHCenter);
        opt.setWrapMode(QTextOption::WordWrap);
        st.setTextOption(opt);
        st.setTextWidth(wrapWidth);
    }
    st.prepare(QTransform(), font);
    return Texts.emplace(std::move(key), st).first->second;
}

void RenderDrawList(QPainter& p, const TDrawList& items, const TCellRect& cell,
                    const TGridFonts& fonts, const QPalette& pal, TGridTextCache& cache) {
    const QRect cellRect = ToQRect(cell);
    // Texts are clipped one by one; a caller's own clip is kept around them.
    const bool callerClips = p.hasClipping();
    int shownFont = -1;
    TGridColor shownColor = TGridColor::Window;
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
        // A text that fits on one line is laid out as one line and placed by
        // hand; only longer wrapping texts are broken into lines.
        const QStaticText* line = &cache.Get(it.Text, fi, font, -1, it.Align);
        const int lineWidth = static_cast<int>(std::ceil(line->size().width()));
        // Only a text with a blank in it can break into lines, and only where
        // its rectangle has room for two lines; otherwise the text is squeezed
        // onto one line rather than spilling over the line below it.
        const bool breaks = it.Wrap && lineWidth > width && HasBreak(it.Text) &&
                            it.Rect.B - it.Rect.T >= 2 * line->size().height();
        if (breaks && (it.Underline || it.StrikeOut)) {
            // Laid-out static texts misplace the decorations of centred lines.
            p.save();
            p.setClipRect(r);
            p.setFont(font);
            p.setPen(GridColor(it.Color, pal));
            p.drawText(ToQRect(it.Rect),
                       Qt::AlignTop | Qt::TextWordWrap |
                           (it.Align == TTextAlign::Right ? Qt::AlignRight : Qt::AlignHCenter),
                       QString::fromUtf8(it.Text.data(), static_cast<qsizetype>(it.Text.size())));
            p.restore();
            continue;
        }
        const QStaticText& st = breaks ? cache.Get(it.Text, fi, font, width, it.Align) : *line;
        const QSizeF size = st.size();
        // Changing the painter's font and pen costs more than drawing a short
        // text: set them only when they change.
        if (fi != shownFont) {
            p.setFont(font);
            shownFont = fi;
        }
        if (it.Color != shownColor) {
            p.setPen(GridColor(it.Color, pal));
            shownColor = it.Color;
        }
        if (!breaks && lineWidth > width) {
            DrawSqueezed(p, it, st, lineWidth, fonts.Ascent(fi), r, callerClips);
            continue;
        }
        // Whole pixels, so that the same text looks the same wherever it is drawn.
        int x = it.Rect.L;
        if (!breaks)
            x += it.Align == TTextAlign::Right ? width - lineWidth : (width - lineWidth) / 2;
        // Clip a text that leaves its cell; a line reaching a few pixels below
        // its rectangle stays (the cells' rectangles overlap by design).
        const QRectF drawn(x, it.Rect.T, size.width(), size.height());
        const bool clip = !QRectF(cellRect).contains(drawn) || x < it.Rect.L ||
                          x + size.width() > it.Rect.R + 0.5;
        if (clip) {
            if (callerClips)
                p.save();
            p.setClipRect(r, callerClips ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        if (it.Underline || it.StrikeOut)
            // Static texts place decorations a pixel off on some devices.
            p.drawText(QPoint(x, it.Rect.T + fonts.Ascent(fi)), st.text());
        else
            p.drawStaticText(QPointF(x, it.Rect.T), st);
        if (clip && callerClips)
            p.restore();
        else if (clip)
            p.setClipping(false);
    }
}
