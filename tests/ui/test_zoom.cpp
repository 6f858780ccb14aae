// The grid's zoom: the steps, the three commands and Ctrl+wheel, and the
// zoom kept in the settings file across a restart.

#include "UiSupport.h"
#include "ui/main/Zoom.h"
#include "view/RaspGrid.h"

#include <QScreen>
#include <QSplitter>
#include <QWheelEvent>

namespace {

// The reference belongs to one window's grid, so it has to be fetched again after DropWindow() and
// NewWindow().
TRaspGrid& Grid(TfRas& win) {
    return *win.findChild<TRaspGrid*>("R1");
}

// Qt counts 120 delta units as one wheel notch. sendEvent delivers at once, so the zoom can be
// checked right after the call.
void Wheel(TRaspGrid& grid, int delta, Qt::KeyboardModifiers mods) {
    const QPointF at(100, 100);
    QWheelEvent e(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &e);
}

} // namespace

// A value between two steps moves to the neighbour in the given direction: 105 goes up to 110 or
// down to 100. At the ends, 300 and 50 stay where they are.
TEST(GridZoomSteps, StepUpAndDownThroughTheList) {
    struct TCase {
        int From, Direction, To;
    } cases[] = {{100, +1, 110}, {100, -1, 90},  {300, +1, 300}, {50, -1, 50},
                 {105, +1, 110}, {105, -1, 100}, {150, +1, 175}, {67, -1, 50}};
    for (const TCase& c : cases)
        EXPECT_EQ(NextGridZoom(c.From, c.Direction), c.To) << c.From << " " << c.Direction;
}

TEST_F(UiTest, ZoomCommandsScaleTheGridAndTheZoomSurvivesARestart) {
    NewWindow();
    TRaspGrid& g = Grid(*Win);
    EXPECT_EQ(g.Zoom(), 100); // no setting: the standard sizes
    EXPECT_EQ(g.ColWidth(0), 80);
    EXPECT_EQ(A("mZoomIn")->shortcut(), QKeySequence("Ctrl++"));
    EXPECT_EQ(A("mZoomOut")->shortcut(), QKeySequence("Ctrl+-"));
    EXPECT_EQ(A("mZoomReset")->shortcut(), QKeySequence("Ctrl+0"));
    for (int i = 0; i < 3; ++i) // 110, 125, 150
        A("mZoomIn")->trigger();
    EXPECT_EQ(g.Zoom(), 150);
    EXPECT_EQ(g.ColWidth(0), 120);
    // A row of 39 pixels at 150 % is 58.5, rounded up to 59.
    EXPECT_EQ(g.RowHeight(0), 59);
    // The zoom is already stored while the window is still open, before DropWindow().
    EXPECT_EQ(LoadGridZoom(), 150);
    DropWindow();
    NewWindow();
    EXPECT_EQ(Grid(*Win).Zoom(), 150);
    EXPECT_EQ(Grid(*Win).ColWidth(0), 120);
    A("mZoomOut")->trigger();
    EXPECT_EQ(Grid(*Win).Zoom(), 125);
    A("mZoomReset")->trigger();
    EXPECT_EQ(Grid(*Win).Zoom(), 100);
    EXPECT_EQ(Grid(*Win).ColWidth(0), 80);
    EXPECT_EQ(LoadGridZoom(), 100);
}

TEST_F(UiTest, CtrlWheelZoomsAndAPlainWheelDoesNot) {
    NewWindow();
    TRaspGrid& g = Grid(*Win);
    Wheel(g, 120, Qt::ControlModifier);
    EXPECT_EQ(g.Zoom(), 110);
    // Two notches in one event make two steps: 110 to 100 to 90.
    Wheel(g, -240, Qt::ControlModifier);
    EXPECT_EQ(g.Zoom(), 90);
    // Half notches add up to one step.
    Wheel(g, 60, Qt::ControlModifier);
    // The first half notch changes nothing but is remembered; the second brings the sum to 120 and
    // moves 90 to 100.
    EXPECT_EQ(g.Zoom(), 90);
    Wheel(g, 60, Qt::ControlModifier);
    EXPECT_EQ(g.Zoom(), 100);
    Wheel(g, 120, Qt::NoModifier);
    EXPECT_EQ(g.Zoom(), 100);
}

TEST_F(UiTest, StoredZoomOutOfRangeIsClamped) {
    SaveGridZoom(1000);
    EXPECT_EQ(LoadGridZoom(), MaxGridZoom);
    SaveGridZoom(-5);
    EXPECT_EQ(LoadGridZoom(), MinGridZoom);
}

// ---- the window's sizes ---------------------------------------------------------------

TEST_F(UiTest, FirstWindowFillsMostOfTheScreenAndAStoredSizeWins) {
    NewWindow();
    const QRect area = Win->screen()->availableGeometry();
    // Nine tenths of the screen, but at least 790 and never more than the screen: 1728 of 1920,
    // 790 of 800, 700 of 700. One pixel is allowed for rounding.
    EXPECT_GE(Win->width(), std::min(area.width(), std::max(790, area.width() * 9 / 10)) - 1);
    EXPECT_GE(Win->height(), std::min(area.height(), std::max(524, area.height() * 9 / 10)) - 1);
    // Smaller than the 790 by 524 minimum above, so the stored size must win over it.
    Win->resize(700, 500);
    DropWindow();
    NewWindow();
    EXPECT_EQ(Win->size(), QSize(700, 500));
}

TEST_F(UiTest, InfoPanelStartsAt231AndWidensWithTheSplitter) {
    NewWindow();
    Win->resize(1100, 700);
    Win->show();
    auto* split = W<QSplitter>("Splitter1");
    auto* panel = W<QWidget>("GBEdit");
    // The two sizes and the handle add up to the window's 1100 pixels; the panel is the second
    // entry.
    split->setSizes({1100 - 231 - split->handleWidth(), 231});
    QApplication::processEvents();
    EXPECT_EQ(panel->width(), 231);
    split->setSizes({600, 1100 - 600 - split->handleWidth()});
    QApplication::processEvents();
    EXPECT_GT(panel->width(), 400);
}
