/*
 * Flattens the document's weeks and days into tables of column widths, row positions and row
 * offsets, and answers size and scrolling questions from them. Rebuild fills the tables and has to
 * follow SetZoom, since stored widths and offsets keep the old zoom while RowHeight already uses
 * the new one. The offsets make RowSpan a subtraction, which lets MaxTopRow search by halving.
 */
#include "view/GridLayout.h"

#include <algorithm>
#include <cmath>

int EntityCount(const TRaspisaniy& ras, int viewMode) {
    switch (viewMode) {
    case 0:
        return ras.GrCount;
    case 1:
        return ras.PrepCount;
    case 2:
        return ras.AudCount;
    default:
        return 0;
    }
}

TCellDrawing CellDrawing(int zoom, int w, int h, int bw, int bh) {
    // Each axis gets its own scale, so the layout meets the rounded pixel size exactly: 75 at 110
    // % is 83 pixels, a scale of 83/75.
    if (zoom >= LegibleGridZoom)
        return {bw, bh, double(w) / bw, double(h) / bh};
    // Rounding up keeps the scaled layout from falling short of the cell: 38 pixels at 50 % give a
    // base of 48, which covers 38.4.
    const double s = LegibleGridZoom / 100.0;
    return {static_cast<int>(std::ceil(w / s)), static_cast<int>(std::ceil(h / s)), s, s};
}

TGridLayout::TGridLayout() : ColWidths{HeaderColWidth}, RowTimes{UndefinedTime}, RowTop{0, 0} {}

void TGridLayout::Rebuild(const TRaspisaniy& ras) {
    Mode = ras.ViewMode;
    ColWidths.assign(static_cast<size_t>(EntityCount(ras, Mode)) + 1, Scaled(EntityColWidth));
    ColWidths[0] = Scaled(HeaderColWidth);

    RowTimes.assign(1, UndefinedTime);
    for (int w = 1; w <= ras.NedCount && w <= MaxNed; ++w)
        for (int d = 1; d <= 7; ++d) {
            // A negative WH drops the day with its separator; 0 keeps the separator alone.
            const int wh = ras.Ned[static_cast<size_t>(w)].Days[d].WH;
            if (wh < 0)
                continue;
            RowTimes.push_back({w, d, 0});
            for (int h = 1; h <= wh; ++h)
                RowTimes.push_back({w, d, h});
        }

    // The extra last entry is the end of the grid, so RowSpan accepts RowCount() as its end. At
    // 100 % a separator and an hour row give 0, 0, 12, 51.
    RowTop.assign(RowTimes.size() + 1, 0);
    for (size_t r = 1; r < RowTimes.size(); ++r)
        RowTop[r + 1] = RowTop[r] + RowHeight(static_cast<int>(r));
}

int TGridLayout::BaseRowHeight(int r) const {
    if (r == 0)
        return HeaderRowHeight;
    return RowToTime(r).Hour == 0 ? SeparatorRowHeight : HourRowHeight;
}

int TGridLayout::RowHeight(int r) const {
    return Scaled(BaseRowHeight(r));
}

void TGridLayout::SetZoom(int percent) {
    ZoomPercent = std::clamp(percent, MinGridZoom, MaxGridZoom);
}

int TGridLayout::Scaled(int px) const {
    return (px * ZoomPercent + 50) / 100;
}

int TGridLayout::Unscaled(int px) const {
    // Rounding makes this an approximate inverse of Scaled: at 50 %, 75 becomes 38, which comes
    // back as 76.
    return (px * 100 + ZoomPercent / 2) / ZoomPercent;
}

TTimePos TGridLayout::RowToTime(int r) const {
    if (r < 1 || r >= RowCount())
        return UndefinedTime;
    return RowTimes[static_cast<size_t>(r)];
}

int TGridLayout::RowSpan(int from, int to, int lineWidth) const {
    return RowTop[static_cast<size_t>(to)] - RowTop[static_cast<size_t>(from)] +
           (to - from) * lineWidth;
}

int TGridLayout::ColSpan(int from, int to, int lineWidth) const {
    int s = 0;
    for (int k = from; k < to; ++k)
        s += ColWidth(k) + lineWidth;
    return s;
}

int TGridLayout::MaxTopRow(int avail, int lineWidth) const {
    const int last = RowCount() - 1;
    if (last < 1)
        return 1;
    // The span from row t to the end shrinks as t grows: find the first t
    // whose rows fit.
    int lo = 1, hi = last;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // The line after the last row need not fit, hence the subtraction. When not even the last
        // row fits, the search still ends on it.
        if (RowSpan(mid, last + 1, lineWidth) - lineWidth <= avail)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int TGridLayout::MaxLeftCol(int avail, int lineWidth) const {
    const int first = FixedCols();
    const int last = ColCount() - 1;
    int c = last;
    int used = ColWidth(last);
    // Columns are added leftwards from the last while they fit: with widths of 75, lines of 1 and
    // 230 available, three take 227 and a fourth would need 303.
    while (c > first && used + lineWidth + ColWidth(c - 1) <= avail) {
        --c;
        used += lineWidth + ColWidth(c);
    }
    return std::max(c, first);
}
