// The grid widget: rebuild, view modes, scrolling, clicks and rendering.
#include "ViewFixture.h"
#include "view/RaspGrid.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Thirty columns of 76 pixels, line included, need 2280 pixels, far more than the 500 to 600 the
// tests give the grid, so there is something to scroll sideways. Only Г1 gets a subject here; a
// test that places lessons in other groups must add theirs first.
struct TGridDoc : TViewDoc {
    TGridDoc() {
        for (int i = 1; i <= 30; ++i)
            Group("Г" + std::to_string(i));
        Teacher("P1", "Ив");
        Room("101", "101");
        Subject("Г1", "M", "Мат");
    }
};

TEST(RaspGrid, RebuildAndViewModes) {
    TViewDoc d;
    TRaspGrid grid(*d.Ras);
    EXPECT_EQ(grid.objectName(), "R1");
    EXPECT_EQ(grid.RowCount(), 56);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    // Row 0 is the header, row 1 Monday's separator and rows 2 to 9 its eight hours, so row 10 is
    // Tuesday's separator, hour 0.
    EXPECT_EQ(grid.RowToTime(10), (TTimePos{1, 2, 0}));

    d.Group("ИС-11");
    d.Group("ИС-12");
    d.Teacher("P1", "Ив");
    EXPECT_EQ(grid.ColCount(), 1); // nothing changes until the rebuild
    grid.RebuildGrid();
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.FixedCols(), 1);
    // SetViewMode stores the mode in the document and rebuilds by itself; no RebuildGrid call is
    // needed for the column count to follow.
    grid.SetViewMode(1);
    EXPECT_EQ(d.Ras->ViewMode, 1);
    EXPECT_EQ(grid.ColCount(), 2);
    // The document has no rooms, so only the header column is left, and it is then not fixed.
    grid.SetViewMode(2);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
}

TEST(RaspGrid, ScrollingMovesTheHitMapping) {
    TGridDoc d;
    TRaspGrid grid(*d.Ras);
    grid.resize(600, 400);
    grid.show();
    EXPECT_EQ(grid.LeftCol(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(10);
    grid.SetLeftCol(5);
    EXPECT_EQ(grid.TopRow(), 10);
    EXPECT_EQ(grid.LeftCol(), 5);
    int c = -1, r = -1;
    // The header column with its line takes 81 pixels and the header row 40, so (85, 45) lies just
    // inside the first scrolled cell.
    grid.MouseToCell(QPoint(85, 45), c, r);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(r, 10);
    // Column 6 is the second one shown, one 76 pixel step after x = 81. Row 11 follows row 10, a
    // separator of 12 pixels plus its line, hence 40 + 13.
    EXPECT_EQ(grid.CellRect(6, 11), QRect(81 + 76, 40 + 13, 75, 39));
    EXPECT_TRUE(grid.CellRect(4, 11).isNull()); // scrolled out
    EXPECT_EQ(grid.CellRect(0, 0), QRect(0, 0, 80, 39));

    // Scrolling stops where the last row and column are in view.
    grid.SetTopRow(100000);
    EXPECT_LT(grid.TopRow(), grid.RowCount());
    // The limit is worked out from the space left beside the fixed cells: 40 pixels of header row
    // are taken off the height, and below 81 pixels of header column off the width.
    EXPECT_EQ(grid.TopRow(), grid.Layout().MaxTopRow(grid.viewport()->height() - 40, 1));
    grid.SetLeftCol(1000);
    EXPECT_EQ(grid.LeftCol(), grid.Layout().MaxLeftCol(grid.viewport()->width() - 81, 1));
}

TEST(RaspGrid, MousePressMakesTheCellCurrentAndReportsIt) {
    TGridDoc d;
    TRaspGrid grid(*d.Ras);
    grid.resize(600, 400);
    grid.show();
    int downs = 0;
    QPoint where;
    Qt::MouseButton button = Qt::NoButton;
    // The slot checks Col() while the signal is being delivered, which pins the order: the cell
    // becomes current first, then the press is reported.
    QObject::connect(&grid, &TRaspGrid::MouseDown,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) {
                         ++downs;
                         button = b;
                         where = p;
                         EXPECT_EQ(grid.Col(), 2); // already current
                     });
    const QPointF p(81 + 76 + 10, 53 + 5); // column 2, row 2
    QMouseEvent press(QEvent::MouseButtonPress, p, grid.viewport()->mapToGlobal(p), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // The event goes to the viewport, whose coordinates the handler reports. sendEvent delivers it
    // before returning, so the counters can be read straight away.
    QApplication::sendEvent(grid.viewport(), &press);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(button, Qt::RightButton);
    EXPECT_EQ(where, QPoint(167, 58));
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 2);
    const TGridHit h = grid.HitTest(where);
    EXPECT_EQ(h.Region, TGridRegion::Content);
    EXPECT_EQ(h.Time, (TTimePos{1, 1, 1}));
}

// Paints into an image of any size, independent of the widget's own, so the pixel checks need no
// visible window.
QImage Render(const TRaspGrid& grid, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    grid.PaintGrid(p, size);
    return img;
}

TEST(RaspGrid, RendersLessonColoursAndSeparators) {
    TGridDoc d;
    d.Lesson(
        {.Gr = "Г1", .Pred = "M", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}, .History = true});
    TRaspGrid grid(*d.Ras);
    grid.resize(800, 600);
    const QSize size(600, 400);
    QImage img = Render(grid, size);
    // Column 1 row 2 holds the conducted lesson: its right edge is yellow; the
    // free cell of column 2 stays the window colour.
    EXPECT_EQ(img.pixelColor(81 + 73, 53 + 36), QColor(Qt::yellow));
    // Both probes sit near the cell's lower right corner: a cell is 75 x 39, so offsets 73 and 36
    // are still inside it.
    EXPECT_EQ(img.pixelColor(157 + 73, 53 + 36), grid.palette().color(QPalette::Base));
    // Monday's separator row (row 1) is silver across the content columns.
    EXPECT_EQ(img.pixelColor(157 + 2, 40 + 2), QColor(0xC0, 0xC0, 0xC0));

    // Sunday's separator (row 55) is maroon once scrolled into view.
    grid.SetTopRow(55);
    // SetTopRow has clamped row 55 to the viewport's limit, so Sunday's row is not the top one but
    // further down; the tall image leaves room for it.
    img = Render(grid, QSize(600, 1000));
    EXPECT_EQ(grid.TopRow(), grid.Layout().MaxTopRow(grid.viewport()->height() - 40, 1));
    const QRect sunday = grid.CellRect(3, 55);
    ASSERT_FALSE(sunday.isNull());
    EXPECT_EQ(img.pixelColor(sunday.right() - 1, sunday.top() + 1), QColor(0x80, 0x00, 0x00));

    // Without default drawing only the backgrounds appear.
    grid.SetTopRow(1);
    grid.SetDefaultDrawing(false);
    img = Render(grid, size);
    EXPECT_EQ(img.pixelColor(81 + 73, 53 + 36), grid.palette().color(QPalette::Base));
}

} // namespace

namespace {

// What the screen shows of the grid's viewport.
QImage OnScreen(TRaspGrid& grid) {
    // Pending scroll and paint events must be handled first, or the grab would show the state
    // before the last scroll.
    QApplication::processEvents();
    QWidget* vp = grid.viewport();
    const QPoint at = vp->mapTo(vp->window(), QPoint(0, 0));
    QScreen* screen = vp->window()->screen();
    // grabWindow takes coordinates of the top-level window, hence the mapping above. The
    // conversion gives the grab the format of the image it is compared with.
    return screen->grabWindow(vp->window()->winId(), at.x(), at.y(), vp->width(), vp->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST(RaspGrid, ScrollingOnScreenMatchesAFullRepaint) {
    TGridDoc d;
    d.Ras->ShowDetails = true;
    for (int h = 1; h <= 8; ++h) {
        const std::string g = "Г" + std::to_string(h);
        if (h > 1)
            d.Subject(g, "M", "Мат");
        // Lessons across the first rows, some fixed, one teacher double-booked.
        d.Lesson({.Gr = g,
                  .Pred = "M",
                  .Num = h,
                  .Prep = "P1",
                  .Aud = "101",
                  .Time = {1, 1, h == 2 ? 1 : h},
                  .Fix = h % 3 == 0});
    }
    TRaspGrid grid(*d.Ras);
    grid.resize(500, 400);
    grid.show();
    QImage before = OnScreen(grid);
    if (before.isNull())
        GTEST_SKIP() << "the platform cannot read the screen";
    // Starting from (1, 1), the steps scroll down only, right only, down by several rows, then
    // both ways at once, and last one column back.
    struct TStep {
        int Left, Top;
    } steps[] = {{1, 2}, {2, 2}, {2, 5}, {1, 3}, {4, 1}, {3, 1}};
    for (const TStep& s : steps) {
        grid.SetLeftCol(s.Left);
        grid.SetTopRow(s.Top);
        const QImage shown = OnScreen(grid);
        QImage full(grid.viewport()->size(), QImage::Format_RGB32);
        QPainter p(&full);
        grid.PaintGrid(p, full.size());
        // The painter is ended so that the image is complete before it is compared.
        p.end();
        EXPECT_TRUE(shown == full) << "scrolled to " << s.Left << "," << s.Top;
    }
}

} // namespace

namespace {

TEST(RaspGrid, CursorKeysMoveTheCurrentCellAndKeepItInView) {
    TGridDoc d;
    TRaspGrid grid(*d.Ras);
    grid.resize(600, 400);
    grid.show();
    auto press = [&](int key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&grid, &e);
        }
    };
    // Rows 1 to 21 take 3 * 13 + 18 * 40 = 759 pixels, more than the 400 of the widget, so the
    // grid has to scroll to keep row 21 in view.
    press(Qt::Key_Down, 20);
    EXPECT_EQ(grid.Row(), 21);
    EXPECT_FALSE(grid.CellRect(grid.Col(), 21).isNull());
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(grid.Col(), 21)));
    EXPECT_GT(grid.TopRow(), 1);
    press(Qt::Key_End);
    EXPECT_EQ(grid.Col(), 30);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(30, 21)));
    press(Qt::Key_Home);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.LeftCol(), 1);
    // Far more presses than there are rows: the cursor stops at row 1 and does not enter the
    // header row.
    press(Qt::Key_Up, 100);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    press(Qt::Key_PageDown, 100);
    EXPECT_EQ(grid.Row(), grid.RowCount() - 1);
}

} // namespace

namespace {

QImage Frame(TRaspGrid& grid) {
    QImage img(600, 300, QImage::Format_RGB32);
    QPainter p(&img);
    grid.PaintGrid(p, img.size());
    return img;
}

// The header figures kept from frame to frame follow the document: after a
// change of the lessons, and after a rebuild for a change of the lists, a
// frame is that of a grid made afresh.
TEST(RaspGrid, AFrameAfterAChangeShowsTheFiguresAsAFreshGrid) {
    // Few columns and a small document, so that the headers and the lessons concerned all fit into
    // the 600 x 300 frame.
    TViewDoc d;
    for (const char* g : {"ИС-11", "ИС-12"}) {
        d.Group(g);
        d.Subject(g, "M", "Мат");
    }
    d.Teacher("P1", "Ив", "Иванов");
    d.Teacher("P2", "Пт", "Петров");
    d.Room("101", "101");
    d.Lesson({.Gr = "ИС-11", .Pred = "M", .Num = 1, .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    d.Lesson({.Gr = "ИС-12", .Pred = "M", .Num = 1, .Prep = "P1", .Aud = "101", .Time = {1, 1, 3}});
    d.Ras->ShowDetails = true;
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        d.Ras->ViewMode = mode;
        TRaspGrid grid(*d.Ras);
        grid.resize(600, 300);
        // This frame also makes the grid work out its header figures, so the next one would show
        // them outdated if the change went unnoticed.
        const QImage before = Frame(grid);

        // The second lesson moves onto the first one's hour: teacher and room
        // are booked twice.
        TZanRec z = d.Ras->Zan[2];
        const TZanRec was = z;
        z.Time = {1, 1, 1};
        d.Ras->Zan.Set(2, z);
        const QImage changed = Frame(grid);
        // Without a visible difference the comparison with the fresh grid would prove nothing.
        EXPECT_NE(changed, before);
        {
            TRaspGrid fresh(*d.Ras);
            fresh.resize(600, 300);
            EXPECT_EQ(changed, Frame(fresh));
        }

        // A teacher sorted before the others: only the list changes, and the
        // columns of the teachers move.
        d.Ras->Zan.Set(2, was);
        // A frame with the lesson back in place, so that the new teacher is the only change
        // between it and the next frame.
        Frame(grid);
        TRasBuilder(*d.Ras, TRasBuilder::TMode::Operations)
            .Teacher({.Kod = "P0", .Fam = "Антонов", .Alias = "Ан"});
        // The new teacher must come first in the list, or the columns of the others would not
        // move.
        ASSERT_EQ(d.Ras->FindPrep(Cp("P0")), 1);
        grid.RebuildGrid();
        const QImage listed = Frame(grid);
        TRaspGrid fresh(*d.Ras);
        fresh.resize(600, 300);
        EXPECT_EQ(listed, Frame(fresh));
        // The lesson is already restored; removing the teacher too lets the next mode start from
        // the same document.
        d.Ras->DelPrep(Cp("P0"));
    }
}

} // namespace
