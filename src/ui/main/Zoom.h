#pragma once
// The zoom of the timetable grid: Ctrl+plus, Ctrl+minus, Ctrl+0 and
// Ctrl+wheel step through a fixed list of sizes; the chosen size is kept in
// the settings file (section "Zoom", key "Percent"), 100 % being the grid's
// standard sizes.

class QAction;
class TRaspGrid;

// The steps of the zoom, smallest first; 100 is among them.
constexpr int GridZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The next step above (direction > 0) or below (direction < 0) percent; the
// largest or smallest step stays where it is. A percent between two steps goes
// to the nearer one in the direction.
int NextGridZoom(int percent, int direction);

// The stored zoom (100 without one; a value outside the steps' range is
// clamped into it).
int LoadGridZoom();
void SaveGridZoom(int percent);

// Gives the grid the stored zoom, connects the three actions and Ctrl+wheel
// on the grid, and stores every change of the zoom.
void InstallGridZoom(TRaspGrid& grid, QAction* zoomIn, QAction* zoomOut, QAction* zoomReset);
