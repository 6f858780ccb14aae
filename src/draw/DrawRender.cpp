#include "draw/DrawRender.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

QRect ToQRect(const TDrawRect& r) {
    return QRect(r.L, r.T, r.R - r.L, r.B - r.T);
}

QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

Qt::Alignment HorizontalFlag(TTextAlign a) {
    switch (a) {
    case TTextAlign::Right:
        return Qt::AlignRight;
    case TTextAlign::Left:
        return Qt::AlignLeft;
    case TTextAlign::Center:
        break;
    }
    return Qt::AlignHCenter;
}

// Where a line of the given width starts inside a rectangle of `width`.
template <class T> T LineStart(TTextAlign a, T left, T width, T lineWidth) {
    switch (a) {
    case TTextAlign::Right:
        return left + width - lineWidth;
    case TTextAlign::Left:
        return left;
    case TTextAlign::Center:
        break;
    }
    return left + (width - lineWidth) / 2;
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
// st is the laid-out line, or null to draw the text itself.
void DrawSqueezed(QPainter& p, const TDrawItem& it, const QStaticText* st, double lineWidth,
                  int ascent, const QRect& clip, bool callerClips) {
    const int width = it.Rect.R - it.Rect.L;
    const double f = std::max(MinSqueeze, width / lineWidth);
    const double squeezed = lineWidth * f;
    double x = it.Rect.L;
    if (squeezed <= width)
        x = LineStart<double>(it.Align, it.Rect.L, width, squeezed);
    p.save();
    p.setClipRect(clip, callerClips ? Qt::IntersectClip : Qt::ReplaceClip);
    p.translate(x, it.Rect.T);
    p.scale(f, 1.0);
    if (!st || it.Underline || it.StrikeOut)
        p.drawText(QPoint(0, ascent), st ? st->text() : ToQString(it.Text));
    else
        p.drawStaticText(QPointF(0, 0), *st);
    p.restore();
}

QPen LinePen(const TDrawItem& it, const QPalette& pal) {
    QPen pen(DrawColor(it, pal));
    pen.setWidth(it.PenWidth);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void DrawLine(QPainter& p, const TDrawItem& it, const QPalette& pal) {
    p.setPen(LinePen(it, pal));
    p.drawLine(it.Rect.L, it.Rect.T, it.Rect.R, it.Rect.B);
}

void DrawFrame(QPainter& p, const TDrawItem& it, const QPalette& pal) {
    p.setPen(LinePen(it, pal));
    const TDrawRect& r = it.Rect;
    if (it.Sides & SideLeft)
        p.drawLine(r.L, r.T, r.L, r.B);
    if (it.Sides & SideTop)
        p.drawLine(r.L, r.T, r.R, r.T);
    if (it.Sides & SideRight)
        p.drawLine(r.R, r.T, r.R, r.B);
    if (it.Sides & SideBottom)
        p.drawLine(r.L, r.B, r.R, r.B);
}

// A text laid out where it is drawn: the same choices as the cached path
// (one line, wrapped lines, or a squeezed line), measured in the font itself.
void DrawTextDirect(QPainter& p, const TDrawItem& it, const TDrawFonts::TFace& face, const QRect& r,
                    bool callerClips, const QPalette& pal) {
    const QString text = ToQString(it.Text);
    const QFontMetricsF fm(face.Font);
    const double lineWidth = fm.horizontalAdvance(text);
    const int width = it.Rect.R - it.Rect.L;
    const bool breaks = it.Wrap && lineWidth > width && HasBreak(it.Text) &&
                        it.Rect.B - it.Rect.T >= 2 * fm.height();
    p.setFont(face.Font);
    p.setPen(DrawColor(it, pal));
    if (breaks) {
        p.save();
        p.setClipRect(r, callerClips ? Qt::IntersectClip : Qt::ReplaceClip);
        p.drawText(ToQRect(it.Rect), Qt::AlignTop | Qt::TextWordWrap | HorizontalFlag(it.Align),
                   text);
        p.restore();
        return;
    }
    if (lineWidth > width) {
        DrawSqueezed(p, it, nullptr, lineWidth, face.Ascent, r, callerClips);
        return;
    }
    const double x = LineStart<double>(it.Align, it.Rect.L, width, lineWidth);
    p.drawText(QPointF(x, it.Rect.T + fm.ascent()), text);
}

} // namespace

const TDrawFonts::TFace& TDrawFonts::Face(int key) const {
    if (Last > 0 && Faces[Last - 1].Key == key)
        return Faces[Last - 1];
    for (size_t i = 0; i < Faces.size(); ++i) {
        if (Faces[i].Key == key) {
            Last = i + 1;
            return Faces[i];
        }
    }
    QFont font = Base;
    SetSize(font, key / 16);
    font.setBold(key & 8);
    font.setItalic(key & 4);
    font.setUnderline(key & 2);
    font.setStrikeOut(key & 1);
    Faces.push_back({key, font, QFontMetrics(font).ascent()});
    Last = Faces.size();
    return Faces.back();
}

QColor DrawColor(TDrawColor c, const QPalette& pal) {
    switch (c) {
    case TDrawColor::Black:
        return Qt::black;
    case TDrawColor::Red:
        return Qt::red;
    case TDrawColor::White:
        return Qt::white;
    case TDrawColor::Yellow:
        return Qt::yellow;
    case TDrawColor::Silver:
        return QColor(0xC0, 0xC0, 0xC0);
    case TDrawColor::Maroon:
        return QColor(0x80, 0x00, 0x00);
    case TDrawColor::Fixed:
        return pal.color(QPalette::Button);
    case TDrawColor::Window:
        return pal.color(QPalette::Base);
    case TDrawColor::Rgb:
        break;
    }
    return Qt::black;
}

QColor DrawColor(const TDrawItem& it, const QPalette& pal) {
    if (it.Color == TDrawColor::Rgb)
        return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | it.Rgb));
    return DrawColor(it.Color, pal);
}

const QStaticText& TDrawTextCache::Get(const std::string& text, int fontKey, const QFont& font,
                                       int wrapWidth, TTextAlign align) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string((static_cast<long long>(fontKey) << 32) + (wrapWidth + 1) * 4LL +
                          static_cast<int>(align));
    auto it = Texts.find(key);
    if (it != Texts.end())
        return it->second;
    if (Texts.size() >= MaxCachedTexts)
        Texts.clear();
    QStaticText st(ToQString(text));
    st.setTextFormat(Qt::PlainText);
    if (wrapWidth >= 0) {
        QTextOption opt(HorizontalFlag(align));
        opt.setWrapMode(QTextOption::WordWrap);
        st.setTextOption(opt);
        st.setTextWidth(wrapWidth);
    }
    st.prepare(QTransform(), font);
    return Texts.emplace(std::move(key), st).first->second;
}

void RenderDrawList(QPainter& p, const TDrawList& items, const TDrawRect& clip,
                    const TDrawFonts& fonts, const QPalette& pal, TDrawTextCache* cache) {
    const QRect cellRect = ToQRect(clip);
    // Texts are clipped one by one; a caller's own clip is kept around them.
    const bool callerClips = p.hasClipping();
    int shownFont = -1;
    TDrawColor shownColor = TDrawColor::Window;
    for (const TDrawItem& it : items) {
        if (it.Kind == TDrawItem::TKind::Line || it.Kind == TDrawItem::TKind::Frame) {
            if (it.Kind == TDrawItem::TKind::Line)
                DrawLine(p, it, pal);
            else
                DrawFrame(p, it, pal);
            shownColor = TDrawColor::Window; // the pen changed
            continue;
        }
        const QRect r = ToQRect(it.Rect) & cellRect;
        if (r.isEmpty())
            continue;
        if (it.Kind == TDrawItem::TKind::Fill) {
            p.fillRect(r, DrawColor(it, pal));
            continue;
        }
        if (it.Text.empty())
            continue;
        const int fi = TDrawFonts::Key(it);
        const TDrawFonts::TFace& face = fonts.Face(fi);
        const QFont& font = face.Font;
        if (!cache) {
            DrawTextDirect(p, it, face, r, callerClips, pal);
            shownFont = -1;
            shownColor = TDrawColor::Window;
            continue;
        }
        const int width = it.Rect.R - it.Rect.L;
        // A text that fits on one line is laid out as one line and placed by
        // hand; only longer wrapping texts are broken into lines.
        const QStaticText* line = &cache->Get(it.Text, fi, font, -1, it.Align);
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
            p.setPen(DrawColor(it, pal));
            p.drawText(ToQRect(it.Rect), Qt::AlignTop | Qt::TextWordWrap | HorizontalFlag(it.Align),
                       ToQString(it.Text));
            p.restore();
            continue;
        }
        const QStaticText& st = breaks ? cache->Get(it.Text, fi, font, width, it.Align) : *line;
        const QSizeF size = st.size();
        // Changing the painter's font and pen costs more than drawing a short
        // text: set them only when they change.
        if (fi != shownFont) {
            p.setFont(font);
            shownFont = fi;
        }
        if (it.Color != shownColor || it.Color == TDrawColor::Rgb) {
            p.setPen(DrawColor(it, pal));
            shownColor = it.Color;
        }
        if (!breaks && lineWidth > width) {
            DrawSqueezed(p, it, &st, lineWidth, face.Ascent, r, callerClips);
            continue;
        }
        // Whole pixels, so that the same text looks the same wherever it is drawn.
        int x = it.Rect.L;
        if (!breaks)
            x = LineStart<int>(it.Align, it.Rect.L, width, lineWidth);
        // Clip a text that leaves its cell; a line reaching a few pixels below
        // its rectangle stays (the cells' rectangles overlap by design).
        const QRectF drawn(x, it.Rect.T, size.width(), size.height());
        const bool clipIt = !QRectF(cellRect).contains(drawn) || x < it.Rect.L ||
                            x + size.width() > it.Rect.R + 0.5;
        if (clipIt) {
            if (callerClips)
                p.save();
            p.setClipRect(r, callerClips ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        if (it.Underline || it.StrikeOut)
            // Static texts place decorations a pixel off on some devices.
            p.drawText(QPoint(x, it.Rect.T + face.Ascent), st.text());
        else
            p.drawStaticText(QPointF(x, it.Rect.T), st);
        if (clipIt && callerClips)
            p.restore();
        else if (clipIt)
            p.setClipping(false);
    }
}
