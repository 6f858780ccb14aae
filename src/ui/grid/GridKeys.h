#pragma once
// The keyboard on the lessons of the grid R1: the context-menu key opens the
// popup of the current cell, Delete takes the current cell's lesson out of
// the grid (one undo step) and Enter opens the lesson editor on it. An event
// filter on the grid, ahead of the grid's own cursor keys.

#include <QObject>

class TfRas;

class TGridKeys : public QObject {
public:
    // Filters the key events of the window's grid; a child of the grid.
    explicit TGridKeys(TfRas& win);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfRas& Win;
    // The grid itself, compared without asking the window: the filter sees
    // the grid's events also while the window is being destroyed.
    QObject* const Grid;
};
