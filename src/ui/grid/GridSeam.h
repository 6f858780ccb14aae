#pragma once
// Where the main window meets the timetable grid widget R1: creating it,
// rebuilding its layout after the document changed, and its current cell. The
// mouse work on the grid (Ras1Mouse.cpp, GridDrag.cpp) also asks the grid
// itself for its hit zones and cell rectangles; everything else in the window
// talks only to these functions.

#include <functional>

class QObject;
class QWidget;
class TRaspisaniy;
struct TTimePos;

QWidget* CreateGrid(TRaspisaniy& ras, QWidget* parent);
void GridRebuild(QWidget* grid);
// Shows the week of date "as changed" (0: as planned).
void GridShowChanges(QWidget* grid, int date);
int GridCurrentCol(const QWidget* grid);
int GridCurrentRow(const QWidget* grid);
void GridSetCurrent(QWidget* grid, int col, int row);
// Makes column col current and, when pos is a cell of the grid, its row too;
// scrolls the grid so that the current cell shows.
void GridGoTo(QWidget* grid, int col, const TTimePos& pos);
// Runs handler on a double click of the grid.
void GridOnDoubleClick(QWidget* grid, QObject* context, std::function<void()> handler);
// Runs handler whenever the grid's current cell moves (a click, a key, a jump).
void GridOnCurrentChanged(QWidget* grid, QObject* context, std::function<void()> handler);
