// Classifying points of the grid: cells, regions and subgroup zones.
#include "ViewFixture.h"
#include "view/GridHit.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// Five groups; group Г4 has a lesson split into two subgroups on Tuesday's
// first hour, group Г1 one on Monday's first hour, group Г2 a whole-group
// lesson there.
struct THitDoc : TViewDoc {
    TGridLayout G;
    THitDoc() {
        for (int i = 1; i <= 5; ++i)
            Group("Г" + std::to_string(i));
        Subject("Г1", "M", "Мат");
        Subject("Г2", "M", "Мат");
        Subject("Г4", "F", "Физ");
        Lesson({.Gr = "Г1", .Pred = "M", .Pg = 1, .Time = {1, 1, 1}});
        Lesson({.Gr = "Г1", .Pred = "M", .Pg = 2, .Time = {1, 1, 1}});
        Lesson({.Gr = "Г2", .Pred = "M", .Pg = 1, .Time = {1, 1, 1}});
        Lesson({.Gr = "Г4", .Pred = "F", .Pg = 1, .Time = {1, 2, 1}});
        Lesson({.Gr = "Г4", .Pred = "F", .Pg = 2, .Time = {1, 2, 1}});
        G.Rebuild(*Ras);
    }
};

TEST(GridHit, CellsOwnTheLineAfterThemAndScrollByWholeCells) {
    THitDoc d;
    const TGridScroll top{1, 1, 1};
    struct TCase {
        int X, Y, C, R;
    } cases[] = {
        {0, 0, 0, 0},    {79, 38, 0, 0},  {80, 39, 0, 0},           {81, 40, 1, 1},
        {156, 52, 1, 1}, {157, 53, 2, 2}, {81 + 5 * 76, 40, -1, 1}, {-1, 10, -1, 0},
        {10, -1, 0, -1},
    };
    for (const TCase& c : cases) {
        int col = 9, row = 9;
        MouseToCell(d.G, top, c.X, c.Y, col, row);
        EXPECT_EQ(col, c.C) << c.X << "," << c.Y;
        EXPECT_EQ(row, c.R) << c.X << "," << c.Y;
    }
    // Scrolled: the first scrolled column is 3 and the first scrolled row 10.
    int col = 0, row = 0;
    MouseToCell(d.G, {3, 10, 1}, 81, 40, col, row);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 10);
    MouseToCell(d.G, {3, 10, 1}, 81 + 76, 40 + 13, col, row);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(row, 11);
    // Past the last row.
    MouseToCell(d.G, {1, 50, 1}, 100, 40 + 5 * 40 + 13 + 500, col, row);
    EXPECT_EQ(row, -1);
}

TEST(GridHit, Regions) {
    THitDoc d;
    const TGridScroll s{1, 1, 1};
    struct TCase {
        int X, Y;
        TGridRegion Region;
    } cases[] = {
        {5, 5, TGridRegion::Corner},      {5, 60, TGridRegion::RowHeader},
        {100, 5, TGridRegion::ColHeader}, {100, 60, TGridRegion::Content},
        {1000, 60, TGridRegion::Outside}, {100, 100000, TGridRegion::Outside},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HitTest(*d.Ras, d.G, s, c.X, c.Y).Region, c.Region) << c.X << "," << c.Y;

    const TGridHit h = HitTest(*d.Ras, d.G, s, 100, 60); // column 1, row 2
    EXPECT_EQ(h.Col, 1);
    EXPECT_EQ(h.Row, 2);
    EXPECT_EQ(h.Time, (TTimePos{1, 1, 1}));
}

TEST(GridHit, ZoneOfAnOffsetInsideAStandardCell) {
    struct TCase {
        int Dx, DyFromTop, Zone;
    } cases[] = {
        {10, 5, 1}, // the top strip counts as the first band
        {10, 13 + 8, 1}, {10, 13 + 9, 2},  {10, 13 + 16, 2}, {10, 13 + 17, 3}, {44, 14, 1},
        {45, 14, 4},     {45, 13 + 12, 5}, {70, 13 + 20, 3}, {50, 30, 3},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SubgroupZone(c.Dx, c.DyFromTop - 13, 75, 39), c.Zone)
            << c.Dx << "," << c.DyFromTop;
}

TEST(GridHit, ClickFiftyRightAndThirtyDownInATwoSubgroupCellIsZoneThree) {
    THitDoc d;
    // Column 1 starts at x = 81; row 2 (Monday, hour 1) at y = 40 + 13.
    const TGridHit h = HitTest(*d.Ras, d.G, {1, 1, 1}, 81 + 50, 53 + 30);
    ASSERT_EQ(h.Region, TGridRegion::Content);
    EXPECT_TRUE(h.ZoneComputed);
    EXPECT_EQ(h.CellLeft, 81);
    EXPECT_EQ(h.Dx, 50);
    EXPECT_EQ(h.Dy, 17);
    EXPECT_EQ(h.Zone, 3);
}

TEST(GridHit, ZoneUsesTheScrolledFirstColumnAndRow) {
    THitDoc d;
    // Scrolled to column 3 and row 10 (Tuesday's separator): column 4 starts
    // at 81 + 76, row 11 (Tuesday, hour 1) at 40 + 13.
    const TGridHit h = HitTest(*d.Ras, d.G, {3, 10, 1}, 157 + 46, 53 + 20);
    EXPECT_EQ(h.Col, 4);
    EXPECT_EQ(h.Row, 11);
    EXPECT_EQ(h.Time, (TTimePos{1, 2, 1}));
    EXPECT_TRUE(h.ZoneComputed);
    EXPECT_EQ(h.Zone, 4);

    const TGridHitDiag diag = HitDiagnostics(h, 0);
    EXPECT_TRUE(diag.HasOffsets);
    EXPECT_EQ(diag.X, "X=203");
    EXPECT_EQ(diag.Y, "Y=73");
    EXPECT_EQ(diag.LeftCol, "Левый столбец=3");
    EXPECT_EQ(diag.Col, "Столбец=4");
    EXPECT_EQ(diag.CellLeft, "Ширина предыдуших ячеек=157");
    EXPECT_EQ(diag.Dx, "От начала ячейк=46");
    EXPECT_EQ(diag.Zone, "зона-4");
}

TEST(GridHit, ZoneIsOneWithoutSubgroupsAndOutsideTheGroupsView) {
    THitDoc d;
    // Group Г2 holds a whole-group lesson on Monday's first hour: no zone
    // computation even far right and low in the cell.
    TGridHit h = HitTest(*d.Ras, d.G, {1, 1, 1}, 157 + 70, 53 + 35);
    EXPECT_EQ(h.Col, 2);
    EXPECT_FALSE(h.ZoneComputed);
    EXPECT_EQ(h.Zone, 1);
    TGridHitDiag diag = HitDiagnostics(h, 0);
    EXPECT_FALSE(diag.HasOffsets);
    EXPECT_TRUE(diag.HasZone);
    EXPECT_EQ(diag.Zone, "зона-1");

    // The same point in the teachers view of a document with teachers.
    d.Teacher("P1", "Ив");
    d.Teacher("P2", "Пт");
    d.Ras->ViewMode = 1;
    d.G.Rebuild(*d.Ras);
    h = HitTest(*d.Ras, d.G, {1, 1, 1}, 157 + 70, 53 + 35);
    EXPECT_EQ(h.Region, TGridRegion::Content);
    EXPECT_FALSE(h.ZoneComputed);
    EXPECT_FALSE(HitDiagnostics(h, 1).HasZone);

    // A header is no content cell.
    EXPECT_FALSE(HitDiagnostics(HitTest(*d.Ras, d.G, {1, 1, 1}, 100, 5), 0).HasZone);
}

} // namespace

namespace {

// At any zoom a point finds the zone it finds at the same place of the cell
// at 100 %.
TEST(GridHit, ZoneFollowsTheZoom) {
    THitDoc d;
    for (int zoom : {50, 75, 150, 200}) {
        SCOPED_TRACE(zoom);
        d.G.SetZoom(zoom);
        d.G.Rebuild(*d.Ras);
        const int left = d.G.ColWidth(0) + 1, top = d.G.RowHeight(0) + 1 + d.G.RowHeight(1) + 1;
        for (auto [dx, dy, zone] : {std::tuple{50, 30, 3}, std::tuple{10, 13 + 2, 1},
                                    std::tuple{70, 13 + 2, 4}, std::tuple{70, 13 + 12, 5}}) {
            const TGridHit h =
                HitTest(*d.Ras, d.G, {1, 1, 1}, left + d.G.Scaled(dx), top + d.G.Scaled(dy));
            EXPECT_EQ(h.Zone, zone) << dx << "," << dy;
        }
    }
}

} // namespace
