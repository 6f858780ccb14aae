#pragma once
// Classifying a point of the grid: which cell it falls on, the region of the
// grid, the entity and the position of the row, and inside a lesson cell of
// the groups view that holds subgroups, the subgroup zone under the point.

#include "view/GridLayout.h"

#include <string>

enum class TGridRegion { Outside, Corner, RowHeader, ColHeader, Content };

// How the grid is scrolled: the first visible scrolled column and row, and the
// width of the grid lines drawn after every cell.
struct TGridScroll {
    int LeftCol = 1;
    int TopRow = 1;
    int LineWidth = 1;
};

struct TGridHit {
    TGridRegion Region = TGridRegion::Outside;
    int X = 0, Y = 0;
    int Col = -1, Row = -1; // -1 outside all cells
    TTimePos Time;          // the position of Row (undefined for row 0)
    // The subgroup chosen by the point: 1 unless a content cell of the groups
    // view holds two or more subgroups, then 1..5 from the offsets below.
    int Zone = 1;
    bool ZoneComputed = false;
    int LeftCol = 0;  // first visible scrolled column
    int CellLeft = 0; // left edge of the cell (zone computation only)
    int CellTop = 0;  // top edge of the cell (zone computation only)
    int Dx = 0;       // offset of the point from the cell's left edge
    int Dy = 0;       // offset below the cell's 13-pixel title strip
};

// The cell under (x, y); c and r are -1 when the point is past the cells. A
// cell owns the grid line that follows it.
void MouseToCell(const TGridLayout& g, const TGridScroll& s, int x, int y, int& c, int& r);

// The subgroup zone of an offset inside a cell of the given size: dx from the
// left edge, dy below the 13-pixel title strip.
int SubgroupZone(int dx, int dy, int cellWidth, int cellHeight);

TGridHit HitTest(const TRaspisaniy& ras, const TGridLayout& g, const TGridScroll& s, int x, int y);

// The texts of the hidden diagnostic labels of the main window (UTF-8). The
// first six are filled only when the zone was computed from the offsets, the
// zone text for every content cell of the groups view.
struct TGridHitDiag {
    bool HasOffsets = false;
    bool HasZone = false;
    std::string X, Y, LeftCol, Col, CellLeft, Dx, Zone;
};
TGridHitDiag HitDiagnostics(const TGridHit& h, int viewMode);
