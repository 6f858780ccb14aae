#pragma once
// The one place where the main window meets the timetable grid widget R1:
// creating it, rebuilding its layout after the document changed, and its
// current cell. The rest of the window only talks to these functions.

#include <functional>

class QObject;
class QWidget;
class TRaspisaniy;

QWidget* CreateGrid(TRaspisaniy& ras, QWidget* parent);
void GridRebuild(QWidget* grid);
int GridCurrentCol(const QWidget* grid);
int GridCurrentRow(const QWidget* grid);
void GridSetCurrent(QWidget* grid, int col, int row);
// Runs handler on a double click of the grid.
void GridOnDoubleClick(QWidget* grid, QObject* context, std::function<void()> handler);
