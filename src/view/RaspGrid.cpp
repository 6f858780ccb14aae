/*
 * Draws a schedule as a table with fixed headers and moves a current cell through it. The scroll
 * bars hold the scroll position as column and row indexes, and painting, hit testing and CellRect
 * read it through Scroll(), so they agree on where a cell lies. RebuildGrid drops the header
 * statistics and goes on to Relayout; a zoom calls Relayout directly and keeps them. The layout
 * must be rebuilt before the current cell is clamped and the scroll ranges are set, as both depend
 * on its counts.
 */
#include "view/RaspGrid.h"

#include "model/Raspisaniy.h"
#include "view/CellPainter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {

const QColor LineColor(0x80, 0x80, 0x80);

} // namespace

TRaspGrid::TRaspGrid(TRaspisaniy& ras, QWidget* parent)
    : QAbstractScrollArea(parent), Doc(ras), Fonts(font()) {
    setObjectName("R1");
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    RebuildGrid();
}

// PaintGrid notices only a new version of Doc.Zan by itself, so other changes that bear on the
// header statistics need this reset.
void TRaspGrid::RebuildGrid() {
    // The lists, the hour grid or the constraints may have changed.
    Stats = TPaintStats();
    Relayout();
}

void TRaspGrid::Relayout() {
    Grid.Rebuild(Doc);
    Changes = ChangedDate != 0 ? TChangedWeek(Doc, ChangedDate) : TChangedWeek();
    // The grid may have shrunk, so the current cell is pulled back inside. The inner std::max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow:
    // with 1 fixed column and ColCount() 1 both bounds are 1, and CurCol becomes 1 although no
    // such column exists.
    CurCol = std::clamp(CurCol, Grid.FixedCols(), std::max(Grid.FixedCols(), ColCount() - 1));
    CurRow = std::clamp(CurRow, 1, std::max(1, RowCount() - 1));
    UpdateScrollBars();
    viewport()->update();
}

void TRaspGrid::SetZoom(int percent) {
    const int before = Grid.Zoom();
    Grid.SetZoom(percent);
    if (Grid.Zoom() == before)
        return;
    TextCache = TGridTextCache();
    Relayout();
    emit ZoomChanged(Grid.Zoom());
}

void TRaspGrid::SetColouring(TCellColouring colouring) {
    if (colouring == CellColours)
        return;
    CellColours = colouring;
    viewport()->update();
}

void TRaspGrid::SetChangesDate(int date) {
    if (date == ChangedDate)
        return;
    ChangedDate = date;
    Changes = ChangedDate != 0 ? TChangedWeek(Doc, ChangedDate) : TChangedWeek();
    viewport()->update();
}

void TRaspGrid::SetViewMode(int mode) {
    Doc.ViewMode = mode;
    RebuildGrid();
}

TGridScroll TRaspGrid::Scroll() const {
    TGridScroll s;
    s.LeftCol = horizontalScrollBar()->value();
    s.TopRow = verticalScrollBar()->value();
    s.LineWidth = LineWidth;
    return s;
}

void TRaspGrid::UpdateScrollBars() {
    const QSize vp = viewport()->size();
    const int fixedW = FixedWidth();
    const int fixedH = FixedHeight();
    const int firstCol = Grid.FixedCols();
    // Both ranges count whole columns or rows and start at the first scrolled one. Without
    // scrolled columns the range shrinks to the single value firstCol.
    const int maxCol =
        ColCount() > firstCol ? Grid.MaxLeftCol(vp.width() - fixedW, LineWidth) : firstCol;
    const int maxRow = Grid.MaxTopRow(vp.height() - fixedH, LineWidth);

    QScrollBar* h = horizontalScrollBar();
    h->setRange(firstCol, std::max(firstCol, maxCol));
    h->setPageStep(std::max(1, vp.width() / (EntityColWidth + LineWidth)));
    QScrollBar* v = verticalScrollBar();
    v->setRange(1, std::max(1, maxRow));
    v->setPageStep(std::max(1, vp.height() / (HourRowHeight + LineWidth)));
}

// QScrollBar pulls a value outside its range to the nearest end; a value that really changes
// reaches scrollContentsBy, which moves the picture.
void TRaspGrid::SetLeftCol(int c) {
    horizontalScrollBar()->setValue(c);
}
void TRaspGrid::SetTopRow(int r) {
    verticalScrollBar()->setValue(r);
}

void TRaspGrid::SetCol(int c) {
    if (c >= 0 && c < ColCount()) {
        viewport()->update();
        MoveCurrent(c, CurRow);
    }
}

void TRaspGrid::SetRow(int r) {
    if (r >= 0 && r < RowCount()) {
        viewport()->update();
        MoveCurrent(CurCol, r);
    }
}

// Both fields are set before the signal, so a slot that reads Col() and Row() sees the new cell.
// The repaint is left to the callers.
void TRaspGrid::MoveCurrent(int c, int r) {
    if (c == CurCol && r == CurRow)
        return;
    CurCol = c;
    CurRow = r;
    emit CurrentChanged(c, r);
}

// The spans count a line after each cell, so one LineWidth is taken off: the last line may lie out
// of view. With a fixed width of 51, columns of 100, a line of 1 and a viewport of 300, column 3
// seen from column 1 ends at 51 + 303 - 1 = 353 and does not fit; from column 2 it ends at 252 and
// does.
void TRaspGrid::ScrollToCell(int c, int r) {
    const QSize vp = viewport()->size();
    if (c >= Grid.FixedCols() && c < ColCount()) {
        if (c < LeftCol())
            SetLeftCol(c);
        // Move right until the column's right edge is inside the viewport.
        while (LeftCol() < c &&
               FixedWidth() + Grid.ColSpan(LeftCol(), c + 1, LineWidth) - LineWidth > vp.width())
            SetLeftCol(LeftCol() + 1);
    }
    if (r >= 1 && r < RowCount()) {
        if (r < TopRow())
            SetTopRow(r);
        const int below = vp.height() - FixedHeight();
        if (FixedHeight() + Grid.RowSpan(TopRow(), r + 1, LineWidth) - LineWidth > vp.height()) {
            // The first row from which rows up to r fit.
            int top = r;
            // With rows of 20, a line of 1 and 70 pixels below the header, r = 5 gives top = 3:
            // rows 3 to 5 take 62, rows 2 to 5 would take 83.
            while (top > 1 && Grid.RowSpan(top - 1, r + 1, LineWidth) - LineWidth <= below)
                --top;
            SetTopRow(top);
        }
    }
}

void TRaspGrid::MouseToCell(const QPoint& p, int& c, int& r) const {
    ::MouseToCell(Grid, Scroll(), p.x(), p.y(), c, r);
}

TGridHit TRaspGrid::HitTest(const QPoint& p) const {
    return ::HitTest(Doc, Grid, Scroll(), p.x(), p.y());
}

// Header cells sit at 0 in their fixed direction. With a fixed width of 51, LeftCol 3, columns of
// 100 and a line of 1, column 5 starts at 51 + 202 = 253. A cell past the right or bottom edge
// still gets a rectangle, lying outside the viewport.
QRect TRaspGrid::CellRect(int c, int r) const {
    const TGridScroll s = Scroll();
    if (c < 0 || r < 0 || c >= ColCount() || r >= RowCount())
        return {};
    const int fixedW = FixedWidth();
    const int fixedH = FixedHeight();
    int x = 0, y = 0;
    if (c >= Grid.FixedCols()) {
        if (c < s.LeftCol)
            return {};
        x = fixedW + Grid.ColSpan(s.LeftCol, c, LineWidth);
    }
    if (r >= 1) {
        if (r < s.TopRow)
            return {};
        y = fixedH + Grid.RowSpan(s.TopRow, r, LineWidth);
    }
    return QRect(x, y, Grid.ColWidth(c), Grid.RowHeight(r));
}

void TRaspGrid::SetDefaultDrawing(bool on) {
    DrawCells = on;
    viewport()->update();
}

int TRaspGrid::FixedWidth() const {
    return Grid.FixedCols() > 0 ? Grid.ColWidth(0) + LineWidth : 0;
}

int TRaspGrid::FixedHeight() const {
    return Grid.RowHeight(0) + LineWidth;
}

void TRaspGrid::PaintGrid(QPainter& p, const QSize& size, const QRect& exposed) const {
    const QRect area = exposed.isNull() ? QRect(QPoint(0, 0), size) : exposed;
    const QPalette pal = palette();
    p.fillRect(area, pal.color(QPalette::Base));
    const TGridScroll s = Scroll();

    // The columns and rows on screen that meet the area: the fixed ones, then
    // the scrolled ones from the first visible one until the area ends.
    std::vector<std::pair<int, int>> cols; // (column, x)
    int x = 0;
    auto addCol = [&](int c) {
        if (x + Grid.ColWidth(c) + LineWidth > area.left() && x <= area.right())
            cols.push_back({c, x});
        x += Grid.ColWidth(c) + LineWidth;
    };
    for (int c = 0; c < Grid.FixedCols(); ++c)
        addCol(c);
    for (int c = std::max(s.LeftCol, Grid.FixedCols()); c < ColCount() && x <= area.right(); ++c)
        addCol(c);
    std::vector<std::pair<int, int>> rows; // (row, y)
    int y = 0;
    auto addRow = [&](int r) {
        if (y + Grid.RowHeight(r) + LineWidth > area.top() && y <= area.bottom())
            rows.push_back({r, y});
        y += Grid.RowHeight(r) + LineWidth;
    };
    addRow(0);
    for (int r = s.TopRow; r < RowCount() && y <= area.bottom(); ++r)
        addRow(r);

    // The header statistics stay from paint to paint (the corner needs those
    // of every column) until the lessons change or the grid is rebuilt.
    if (Doc.Zan.Version() != StatsZanVersion) {
        Stats = TPaintStats();
        StatsZanVersion = Doc.Zan.Version();
    }
    for (auto [r, ry] : rows)
        for (auto [c, cx] : cols)
            PaintOneCell(p, pal, Stats, c, r, cx, ry);
}

void TRaspGrid::PaintOneCell(QPainter& p, const QPalette& pal, TPaintStats& stats, int c, int r,
                             int cx, int ry) const {
    const int w = Grid.ColWidth(c), h = Grid.RowHeight(r);
    // The grid lines after the cell.
    p.fillRect(cx + w, ry, LineWidth, h + LineWidth, LineColor);
    p.fillRect(cx, ry + h, w, LineWidth, LineColor);
    const TCellRect rect{cx, ry, cx + w, ry + h};
    const bool header = c < Grid.FixedCols() || r == 0;
    if (!DrawCells) {
        p.fillRect(QRect(cx, ry, w, h),
                   GridColor(header ? TGridColor::Fixed : TGridColor::Window, pal));
        return;
    }
    if (Grid.Zoom() == 100) {
        RenderDrawList(
            p, PaintCell(Doc, c, r, Grid.RowToTime(r), rect, &stats, CellColours, ShownChanges()),
            rect, Fonts, pal, TextCache);
    } else {
        // The cell is laid out at its size at 100 % and drawn scaled, so that
        // texts, bands and marks keep their places and proportions; at a
        // small zoom in a larger rectangle, so that its texts stay legible.
        const TCellDrawing d =
            CellDrawing(Grid.Zoom(), w, h, Grid.BaseColWidth(c), Grid.BaseRowHeight(r));
        const TCellRect base{0, 0, d.BaseW, d.BaseH};
        p.save();
        // The clip is set before the transform, in viewport coordinates, and intersected so that a
        // clip already on the painter stays in force. Translating before scaling keeps the origin
        // unscaled: at scale 0.5 and cx = 200, base x 40 lands at 220, not at 120.
        p.setClipRect(QRect(cx, ry, w, h), Qt::IntersectClip);
        p.translate(cx, ry);
        p.scale(d.ScaleX, d.ScaleY);
        RenderDrawList(
            p, PaintCell(Doc, c, r, Grid.RowToTime(r), base, &stats, CellColours, ShownChanges()),
            base, Fonts, pal, TextCache);
        p.restore();
    }
    // Drawn after the scaling is undone, so the frame is one pixel wide at any zoom. drawRect
    // reaches one pixel beyond the given size, hence w - 1: a cell 100 wide is framed from cx to
    // cx + 99, clear of the grid line.
    if (c == CurCol && r == CurRow && !header && hasFocus()) {
        p.save();
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(QRect(cx, ry, w - 1, h - 1));
        p.restore();
    }
}

void TRaspGrid::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    PaintGrid(p, viewport()->size(), e->rect());
    PaintDropMarks(p);
    ShownLeftCol = LeftCol();
    ShownTopRow = TopRow();
}

void TRaspGrid::SetDropOutline(const TDropMark& mark) {
    if (mark.Col == Outline.Col && mark.Row == Outline.Row && mark.Color == Outline.Color)
        return;
    Outline = mark;
    viewport()->update();
}

void TRaspGrid::SetDropTints(std::vector<TDropMark> tints) {
    Tints = std::move(tints);
    viewport()->update();
}

void TRaspGrid::ClearDropMarks() {
    if (Outline.Col < 0 && Tints.empty())
        return;
    Outline = TDropMark{};
    Tints.clear();
    viewport()->update();
}

void PaintDropTint(QPainter& p, const QRect& cell, QColor colour) {
    colour.setAlpha(60); // the cell's text stays readable under the tint
    p.fillRect(cell, colour);
}

void PaintDropOutline(QPainter& p, const QRect& cell, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour, 3));
    p.setBrush(Qt::NoBrush);
    // The 3-pixel pen reaches one pixel to each side of its path, so the path is drawn in: in a
    // cell covering 0 to 99 it runs along 1 and 98 and paints 0 to 2 and 97 to 99.
    p.drawRect(cell.adjusted(1, 1, -2, -2));
    p.restore();
}

void TRaspGrid::PaintDropMarks(QPainter& p) const {
    for (const TDropMark& t : Tints) {
        const QRect r = CellRect(t.Col, t.Row);
        if (!r.isEmpty())
            PaintDropTint(p, r, t.Color);
    }
    const QRect r = CellRect(Outline.Col, Outline.Row);
    if (Outline.Col < 0 || r.isEmpty())
        return;
    PaintDropOutline(p, r, Outline.Color);
}

void TRaspGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

// The arguments count scroll bar steps, not pixels, so the distance is worked out from the
// position last shown. From column 2 to 4, with columns of 100 and a line of 1, dx is -202 and the
// picture moves left.
void TRaspGrid::scrollContentsBy(int, int) {
    // Scrolling moves the pixels already on screen by whole cells; only the
    // cells that come into view are painted. The fixed row moves sideways
    // with the columns and the fixed column up and down with the rows.
    const QSize vp = viewport()->size();
    const int left = LeftCol(), top = TopRow();
    int dx = 0, dy = 0;
    if (left != ShownLeftCol)
        dx = left > ShownLeftCol ? -Grid.ColSpan(ShownLeftCol, left, LineWidth)
                                 : Grid.ColSpan(left, ShownLeftCol, LineWidth);
    if (top != ShownTopRow)
        dy = top > ShownTopRow ? -Grid.RowSpan(ShownTopRow, top, LineWidth)
                               : Grid.RowSpan(top, ShownTopRow, LineWidth);
    // Recorded here as well as in paintEvent: a second scroll before the next paint must measure
    // from this position, or the first move would count twice.
    ShownLeftCol = left;
    ShownTopRow = top;
    if (std::abs(dx) >= vp.width() || std::abs(dy) >= vp.height() || (dx && dy)) {
        viewport()->update();
        return;
    }
    if (dx)
        viewport()->scroll(dx, 0, QRect(FixedWidth(), 0, vp.width() - FixedWidth(), vp.height()));
    if (dy)
        viewport()->scroll(0, dy, QRect(0, FixedHeight(), vp.width(), vp.height() - FixedHeight()));
}

void TRaspGrid::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    int c = -1, r = -1;
    MouseToCell(pos, c, r);
    // A click on a scrolled cell makes it the current cell.
    if (c >= Grid.FixedCols() && r >= 1) {
        viewport()->update();
        MoveCurrent(c, r);
    }
    setFocus(Qt::MouseFocusReason);
    emit MouseDown(e->button(), e->modifiers(), pos);
}

void TRaspGrid::keyPressEvent(QKeyEvent* e) {
    // The grid's own cursor keys move the current cell among the scrolled
    // cells and keep it in view.
    const int firstCol = Grid.FixedCols(), lastCol = ColCount() - 1, lastRow = RowCount() - 1;
    // Without scrolled cells there is nowhere to move, and the clamps below would get an upper
    // bound under the lower one.
    if (lastRow < 1 || lastCol < firstCol) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    const int page = std::max(1, verticalScrollBar()->pageStep());
    int c = CurCol, r = CurRow;
    switch (e->key()) {
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_PageUp:
        r -= page;
        break;
    case Qt::Key_PageDown:
        r += page;
        break;
    case Qt::Key_Home:
        c = firstCol;
        break;
    case Qt::Key_End:
        c = lastCol;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // Overshoot is cut here: Page Down from row 5 by a page of 10 with lastRow 12 gives 15, then
    // 12.
    MoveCurrent(std::clamp(c, firstCol, lastCol), std::clamp(r, 1, lastRow));
    ScrollToCell(CurCol, CurRow);
    // A scroll carries the old pixels along, the old focus frame included, so the whole viewport
    // is repainted.
    viewport()->update();
}

// The first press of the double click has already moved the current cell; the second is reported
// by this signal alone, without MouseDown.
void TRaspGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    emit DoubleClicked(e->position().toPoint());
}

void TRaspGrid::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        Fonts = TGridFonts(font());
        TextCache = TGridTextCache();
    }
    QAbstractScrollArea::changeEvent(e);
}
