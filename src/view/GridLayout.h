#pragma once
// The dimensions of the timetable grid, derived from the document: one fixed
// header row, a fixed row-header column when there is more than one column,
// one column per group, teacher or room, and per shown day a separator row
// followed by one row per hour. The row-to-position map and the row offsets
// are computed once per rebuild so that painting and hit testing never walk
// the hour grid.

#include "model/Raspisaniy.h"

#include <vector>

constexpr int HeaderRowHeight = 39;
constexpr int SeparatorRowHeight = 12;
constexpr int HourRowHeight = 39;
constexpr int HeaderColWidth = 80;
constexpr int EntityColWidth = 75;

// The zoom of the grid in percent: the sizes above are 100 %.
constexpr int MinGridZoom = 50;
constexpr int MaxGridZoom = 300;

// Below this zoom the cells' texts would shrink past legibility (the small
// font's 9 pixels under 7). A cell is then laid out in a rectangle larger than
// its size at 100 % would give and drawn at this zoom: its texts keep a
// legible size, and the first lines of the cell show (a header's number, name
// and first figures, a lesson's subject and teacher) while the rest is cut off
// at the cell's edge; a text too long for its line is squeezed and cut as at
// any zoom.
constexpr int LegibleGridZoom = 80;

// How a cell of w x h pixels, whose size at 100 % is bw x bh, is drawn at the
// zoom: laid out in Base and scaled by ScaleX, ScaleY onto its pixels.
struct TCellDrawing {
    int BaseW = 0, BaseH = 0;
    double ScaleX = 1, ScaleY = 1;
};
TCellDrawing CellDrawing(int zoom, int w, int h, int bw, int bh);

// Number of entity columns of a view mode: groups, teachers or rooms.
int EntityCount(const TRaspisaniy& ras, int viewMode);

class TGridLayout {
public:
    TGridLayout();

    // Recomputes counts, sizes and the row-to-position map from the document.
    void Rebuild(const TRaspisaniy& ras);

    // The zoom in percent (clamped to MinGridZoom..MaxGridZoom); column widths
    // and row heights are the sizes at 100 % scaled by it. Takes effect at
    // the next Rebuild.
    void SetZoom(int percent);
    int Zoom() const { return ZoomPercent; }
    // A length at 100 % in pixels at the zoom, and back.
    int Scaled(int px) const;
    int Unscaled(int px) const;

    int ColCount() const { return static_cast<int>(ColWidths.size()); }
    int RowCount() const { return static_cast<int>(RowTimes.size()); }
    int FixedCols() const { return ColCount() > 1 ? 1 : 0; }
    int FixedRows() const { return 1; }
    int ViewMode() const { return Mode; }

    int ColWidth(int c) const { return ColWidths[static_cast<size_t>(c)]; }
    int RowHeight(int r) const;
    // The sizes of a column and of a row at 100 %, the space the cell painter
    // lays a cell out in.
    int BaseColWidth(int c) const { return c == 0 ? HeaderColWidth : EntityColWidth; }
    int BaseRowHeight(int r) const;
    // (week, day, 0) for a separator row, (week, day, hour) for an hour row,
    // the undefined position for row 0 and rows outside the grid.
    TTimePos RowToTime(int r) const;

    // Distance from the top of row `from` to the top of row `to` (from <= to),
    // with a grid line after every row.
    int RowSpan(int from, int to, int lineWidth) const;
    int ColSpan(int from, int to, int lineWidth) const;

    // The first scrolled row (column) for which the rest of the grid fills an
    // extent of `avail` pixels below (right of) the fixed part.
    int MaxTopRow(int avail, int lineWidth) const;
    int MaxLeftCol(int avail, int lineWidth) const;

private:
    int Mode = 0;
    int ZoomPercent = 100;
    std::vector<int> ColWidths;
    std::vector<TTimePos> RowTimes;
    // RowTop[r] = sum of the heights of rows 1 .. r-1 (row 0 excluded).
    std::vector<int> RowTop;
};
