#include "view/GridHit.h"

#include "engine/Occupancy.h"

namespace {

// The index along one axis: fixed cells first, then the scrolled ones from
// `first`; every cell covers its extent plus the grid line after it.
template <class Extent>
int CellOnAxis(int p, int fixed, int first, int count, int lineWidth, Extent extent) {
    if (p < 0)
        return -1;
    int edge = 0;
    for (int k = 0; k < fixed && k < count; ++k) {
        edge += extent(k) + lineWidth;
        if (p < edge)
            return k;
    }
    for (int k = first; k < count; ++k) {
        edge += extent(k) + lineWidth;
        if (p < edge)
            return k;
    }
    return -1;
}

} // namespace

void MouseToCell(const TGridLayout& g, const TGridScroll& s, int x, int y, int& c, int& r) {
    c = CellOnAxis(x, g.FixedCols(), s.LeftCol, g.ColCount(), s.LineWidth,
                   [&](int k) { return g.ColWidth(k); });
    // Rows are many: find the scrolled row from the row offsets, not by walking.
    r = -1;
    if (y < 0)
        return;
    const int fixedEdge = g.RowHeight(0) + s.LineWidth;
    if (y < fixedEdge) {
        r = 0;
        return;
    }
    int lo = s.TopRow, hi = g.RowCount(); // rows lo..hi-1 are candidates
    if (lo >= hi)
        return;
    const int rel = y - fixedEdge;
    if (rel >= g.RowSpan(s.TopRow, hi, s.LineWidth))
        return;
    // The last row whose top is at or above the point.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (g.RowSpan(s.TopRow, mid, s.LineWidth) <= rel)
            lo = mid;
        else
            hi = mid;
    }
    r = lo;
}

int SubgroupZone(int dx, int dy, int cellWidth, int cellHeight) {
    const bool right = dx >= cellWidth / 2 + 8;
    const int t = (cellHeight - 13) / 3;
    const int band = dy <= t ? 1 : (dy <= 2 * t ? 2 : 3);
    if (band == 3)
        return 3;
    if (right)
        return band == 1 ? 4 : 5;
    return band;
}

TGridHit HitTest(const TRaspisaniy& ras, const TGridLayout& g, const TGridScroll& s, int x, int y) {
    TGridHit h;
    h.X = x;
    h.Y = y;
    h.LeftCol = s.LeftCol;
    MouseToCell(g, s, x, y, h.Col, h.Row);
    const int c = h.Col, r = h.Row;
    if (c < 0 || r < 0) {
        h.Region = TGridRegion::Outside;
        return h;
    }
    h.Time = g.RowToTime(r);
    if (c == 0)
        h.Region = r == 0 ? TGridRegion::Corner : TGridRegion::RowHeader;
    else
        h.Region = r == 0 ? TGridRegion::ColHeader : TGridRegion::Content;
    if (h.Region != TGridRegion::Content || g.ViewMode() != 0 || c > ras.GrCount)
        return h;

    const TCellGr cell = GetCellGr(ras, ras.Gr[static_cast<size_t>(c)].Name, h.Time);
    if (cell.MaxPg < 2)
        return h;
    h.ZoneComputed = true;
    h.CellLeft = g.ColWidth(0) + s.LineWidth + g.ColSpan(s.LeftCol, c, s.LineWidth);
    h.CellTop = g.RowHeight(0) + s.LineWidth + g.RowSpan(s.TopRow, r, s.LineWidth);
    // The zones are those of the cell as painted at 100 %, whatever the zoom.
    h.Dx = g.Unscaled(x - h.CellLeft);
    h.Dy = g.Unscaled(y - h.CellTop) - 13;
    h.Zone = SubgroupZone(h.Dx, h.Dy, g.BaseColWidth(c), g.BaseRowHeight(r));
    return h;
}

TGridHitDiag HitDiagnostics(const TGridHit& h, int viewMode) {
    TGridHitDiag d;
    if (h.ZoneComputed) {
        d.HasOffsets = true;
        d.X = "X=" + std::to_string(h.X);
        d.Y = "Y=" + std::to_string(h.Y);
        d.LeftCol = "Левый столбец=" + std::to_string(h.LeftCol);
        d.Col = "Столбец=" + std::to_string(h.Col);
        d.CellLeft = "Ширина предыдуших ячеек=" + std::to_string(h.CellLeft);
        d.Dx = "От начала ячейк=" + std::to_string(h.Dx);
    }
    if (h.Region == TGridRegion::Content && viewMode == 0) {
        d.HasZone = true;
        d.Zone = "зона-" + std::to_string(h.Zone);
    }
    return d;
}
