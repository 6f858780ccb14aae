// Rows, columns and sizes of the grid derived from the document.
#include "Generator.h"
#include "ViewFixture.h"
#include "view/GridLayout.h"

#include <gtest/gtest.h>

namespace {

// The 56 rows are the header row, seven day separators and six days of eight hours: 1 + 7 + 48. A
// day's separator comes before its hours, so Tuesday's is row 2 + 8 = 10.
TEST(GridLayout, InitialHourGridHas56RowsAndTheStandardSizes) {
    TViewDoc d;
    TGridLayout g;
    g.Rebuild(*d.Ras);
    EXPECT_EQ(g.RowCount(), 56);
    EXPECT_EQ(g.RowHeight(0), 39);
    EXPECT_EQ(g.RowHeight(1), 12); // Monday's separator
    EXPECT_EQ(g.RowHeight(2), 39);
    EXPECT_EQ(g.RowHeight(10), 12);
    EXPECT_EQ(g.RowHeight(55), 12); // Sunday has only its separator
    EXPECT_EQ(g.ColWidth(0), 80);
}

TEST(GridLayout, RowPositionsOfTheInitialGrid) {
    TViewDoc d;
    TGridLayout g;
    g.Rebuild(*d.Ras);
    // The header row stands for no time, and neither does an index outside the grid: 56 equals the
    // row count, so it is already past the end. Hour 0 in a position marks the day's separator
    // row.
    EXPECT_EQ(g.RowToTime(0), UndefinedTime);
    EXPECT_EQ(g.RowToTime(1), (TTimePos{1, 1, 0}));
    EXPECT_EQ(g.RowToTime(2), (TTimePos{1, 1, 1}));
    EXPECT_EQ(g.RowToTime(9), (TTimePos{1, 1, 8}));
    EXPECT_EQ(g.RowToTime(10), (TTimePos{1, 2, 0}));
    EXPECT_EQ(g.RowToTime(55), (TTimePos{1, 7, 0}));
    EXPECT_EQ(g.RowToTime(56), UndefinedTime);
    EXPECT_EQ(g.RowToTime(-3), UndefinedTime);
}

TEST(GridLayout, DayWithNegativeHoursHasNoRowsAndWeeksRepeat) {
    TViewDoc d;
    // A negative hour count removes even the day's separator, which a count of 0 keeps; hence 55
    // rows here instead of 56.
    d.Ras->Ned[1].Days[7].WH = -1;
    TGridLayout g;
    g.Rebuild(*d.Ras);
    EXPECT_EQ(g.RowCount(), 55);

    d.Ras->Ned[1].Days[7].WH = 0;
    // Copied only after Sunday is back at 0, so both weeks have 55 rows: 1 + 2 * 55 = 111. Week 2
    // therefore starts at row 56.
    d.Ras->Ned[2] = d.Ras->Ned[1];
    d.Ras->NedCount = 2;
    g.Rebuild(*d.Ras);
    EXPECT_EQ(g.RowCount(), 111);
    EXPECT_EQ(g.RowToTime(56), (TTimePos{2, 1, 0}));
    EXPECT_EQ(g.RowToTime(110), (TTimePos{2, 7, 0}));
}

TEST(GridLayout, ColumnsFollowTheViewMode) {
    TViewDoc d;
    d.Group("ИС-11");
    d.Group("ИС-12");
    d.Teacher("P1", "Ив");
    d.Room("101", "101");
    d.Room("102", "102");
    d.Room("103", "103");
    struct TCase {
        int Mode, Cols;
    } cases[] = {{0, 3}, {1, 2}, {2, 4}, {7, 1}};
    for (const TCase& c : cases) {
        d.Ras->ViewMode = c.Mode;
        TGridLayout g;
        g.Rebuild(*d.Ras);
        EXPECT_EQ(g.ColCount(), c.Cols) << "mode " << c.Mode;
        EXPECT_EQ(g.FixedCols(), c.Cols > 1 ? 1 : 0) << "mode " << c.Mode;
        EXPECT_EQ(g.ViewMode(), c.Mode);
        for (int k = 1; k < g.ColCount(); ++k)
            EXPECT_EQ(g.ColWidth(k), 75);
    }
}

TEST(GridLayout, NoGroupsMeansOneColumnWithoutFixedColumn) {
    TViewDoc d;
    TGridLayout g;
    g.Rebuild(*d.Ras);
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
}

TEST(GridLayout, RowMapEqualsTheDocumentsRowNumbering) {
    auto ras = std::make_unique<TRaspisaniy>();
    TGenOptions opt = MediumInstance(3);
    GenerateInstitution(*ras, opt);
    // Uneven days: no Sunday at all in week 2, an empty Wednesday in week 3.
    ras->Ned[2].Days[7].WH = -1;
    ras->Ned[3].Days[3].WH = 0;
    ras->Ned[4].Days[1].WH = 11;
    TGridLayout g;
    g.Rebuild(*ras);
    // Starts at 1 for the header row; each day that is not negative then adds its hours and a
    // separator, so 11 hours make 12 rows.
    int expected = 1;
    for (int w = 1; w <= ras->NedCount; ++w)
        for (int d = 1; d <= 7; ++d)
            if (ras->Ned[static_cast<size_t>(w)].Days[d].WH >= 0)
                expected += ras->Ned[static_cast<size_t>(w)].Days[d].WH + 1;
    ASSERT_EQ(g.RowCount(), expected);
    // Runs two rows past the last one, so both numberings must also agree outside the grid.
    for (int r = 0; r <= g.RowCount() + 1; ++r)
        ASSERT_EQ(g.RowToTime(r), ras->RowToTime(r)) << "row " << r;
}

TEST(GridLayout, RowSpansAndScrollLimits) {
    TViewDoc d;
    TGridLayout g;
    g.Rebuild(*d.Ras);
    // Row 1 (12) + row 2 (39) with a line after each.
    EXPECT_EQ(g.RowSpan(1, 3, 1), 53);
    // The end row is not part of the span, so equal bounds give 0.
    EXPECT_EQ(g.RowSpan(4, 4, 1), 0);
    // The last rows: Saturday's 8 hour rows and Sunday's separator.
    // 8 * 40 + 13 = 333 pixels; an extent of 333 + 12 fits them plus nothing more.
    EXPECT_EQ(g.MaxTopRow(333 - 1, 1), 47);
    // Row 46, Saturday's separator, adds 13 pixels: 333 + 13 = 346. The line after the last row
    // need not fit, so 345 is enough.
    EXPECT_EQ(g.MaxTopRow(333 + 12, 1), 46);
    // Even when everything fits, the limit is 1 and not 0, as the header row does not scroll.
    EXPECT_EQ(g.MaxTopRow(100000, 1), 1);

    for (int i = 0; i < 10; ++i)
        d.Group("Г" + std::to_string(i));
    g.Rebuild(*d.Ras);
    EXPECT_EQ(g.MaxLeftCol(3 * 76 - 1, 1), 8); // columns 8, 9, 10 fit
    EXPECT_EQ(g.MaxLeftCol(100000, 1), 1);
}

} // namespace

namespace {

// The zoom scales every size from the sizes at 100 %, which stay the base.
TEST(GridLayout, ZoomScalesColumnsAndRowsFromTheirSizesAtOneHundred) {
    TViewDoc d;
    TGridLayout g;
    struct TCase {
        int Zoom, Header, Entity, Separator, Hour;
    } cases[] = {{100, 80, 75, 12, 39},
                 {150, 120, 113, 18, 59},
                 {50, 40, 38, 6, 20},
                 {400, 240, 225, 36, 117}, // clamped to 300 %
                 {10, 40, 38, 6, 20}};     // clamped to 50 %
    // One layout goes through all zooms, so a size scaled from the previous zoom would show: 50
    // after 150 must give 40, not 60. Halves round up: 75 * 1.5 = 112.5 becomes 113.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Zoom);
        g.SetZoom(c.Zoom);
        g.Rebuild(*d.Ras);
        EXPECT_EQ(g.ColWidth(0), c.Header);
        EXPECT_EQ(g.RowHeight(0), c.Hour);
        EXPECT_EQ(g.RowHeight(1), c.Separator);
        EXPECT_EQ(g.RowHeight(2), c.Hour);
        EXPECT_EQ(g.BaseColWidth(0), 80);
        EXPECT_EQ(g.BaseRowHeight(1), 12);
        EXPECT_EQ(g.BaseRowHeight(2), 39);
        // 50 scales to a whole number at each of these zooms, so the way back loses nothing to
        // rounding.
        EXPECT_EQ(g.Unscaled(g.Scaled(50)), 50);
        // The row offsets follow the scaled heights.
        EXPECT_EQ(g.RowSpan(1, 3, 1), c.Separator + c.Hour + 2);
    }
}

} // namespace

namespace {

// From the legible zoom up a cell is its layout at 100 % scaled onto its
// pixels; below it the texts keep the legible zoom's size and the layout
// rectangle, larger than the cell's at 100 % would be, covers the cell.
TEST(GridLayout, SmallZoomsDrawCellsAtTheLegibleSize) {
    const struct {
        int Zoom, W, H, BaseW, BaseH;
        double ScaleX, ScaleY;
    } cases[] = {
        {100, 75, 39, 75, 39, 1.0, 1.0},
        {150, 113, 59, 75, 39, 113.0 / 75, 59.0 / 39},
        {LegibleGridZoom, 60, 31, 75, 39, 60.0 / 75, 31.0 / 39},
        {50, 38, 20, 48, 25, 0.8, 0.8},
        {50, 40, 6, 50, 8, 0.8, 0.8}, // a separator row of the row headers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zoom);
        const TCellDrawing d = CellDrawing(c.Zoom, c.W, c.H, 75, 39);
        EXPECT_EQ(d.BaseW, c.BaseW);
        EXPECT_EQ(d.BaseH, c.BaseH);
        EXPECT_DOUBLE_EQ(d.ScaleX, c.ScaleX);
        EXPECT_DOUBLE_EQ(d.ScaleY, c.ScaleY);
        // The layout covers the cell's pixels.
        EXPECT_GE(d.BaseW * d.ScaleX, c.W - 1e-9);
        EXPECT_GE(d.BaseH * d.ScaleY, c.H - 1e-9);
    }
}

} // namespace
