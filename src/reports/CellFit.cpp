#include "reports/CellFit.h"

#include "reports/ReportRender.h"

#include <QFontMetricsF>
#include <QString>

namespace {

// The font steps down by half a point at a time.
constexpr int FontStep = 5;

const TReportFonts& Fonts() {
    static const TReportFonts fonts;
    return fonts;
}

QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The head cut to its first n characters and marked as cut, then the tail.
std::string Shortened(const QString& head, qsizetype n, const std::string& tail) {
    const QString cut = head.left(n).trimmed();
    return (cut.isEmpty() ? QString() : cut + QStringLiteral("…")).toStdString() + tail;
}

} // namespace

bool TextFitsItsRect(const TDrawItem& item) {
    const QFontMetricsF fm(Fonts().Face(TDrawFonts::Key(item)).Font);
    const QString text = ToQString(item.Text);
    const double width = item.Rect.R - item.Rect.L;
    const double height = item.Rect.B - item.Rect.T;
    if (fm.horizontalAdvance(text) <= width)
        return fm.height() <= height;
    // The renderer breaks a text into lines only at blanks, and only where
    // two lines have room; otherwise it squeezes the one line.
    if (!item.Wrap || !text.contains(' ') || height < 2 * fm.height())
        return false;
    const QRectF laid = fm.boundingRect(QRectF(0, 0, width, height),
                                        Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, text);
    return laid.width() <= width + 0.5 && laid.height() <= height;
}

TDrawItem& CellTextItem(TBandCanvas& c, const TDrawRect& r, const TCellText& text, int fontSize) {
    TDrawItem& it = c.Text(r, text.Text, fontSize, TTextAlign::Left, true);
    if (text.Text.empty() || TextFitsItsRect(it))
        return it;
    for (int size = fontSize - FontStep; size >= MinCellFont; size -= FontStep) {
        it.FontSize = size;
        if (TextFitsItsRect(it))
            return it;
    }
    it.FontSize = std::min(fontSize, MinCellFont);
    // The longest head that still fits, found by halving.
    const size_t headBytes = std::min(text.Head, text.Text.size());
    const QString head = ToQString(text.Text.substr(0, headBytes));
    const std::string tail = text.Text.substr(headBytes);
    qsizetype lo = 0;
    qsizetype hi = head.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        it.Text = Shortened(head, mid, tail);
        if (TextFitsItsRect(it))
            lo = mid;
        else
            hi = mid - 1;
    }
    it.Text = Shortened(head, lo, tail);
    return it;
}
