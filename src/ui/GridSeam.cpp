#include "ui/GridSeam.h"

#include <QVariant>
#include <QWidget>

// A plain widget holds the grid's place until the grid widget is linked in;
// it keeps the current cell so that the window's refresh works the same way.

QWidget* CreateGrid(TRaspisaniy& /*ras*/, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName("R1");
    w->setAutoFillBackground(true);
    w->setProperty("CurrentCol", 0);
    w->setProperty("CurrentRow", 0);
    return w;
}

void GridRebuild(QWidget* grid) {
    grid->update();
}

int GridCurrentCol(const QWidget* grid) {
    return grid->property("CurrentCol").toInt();
}

int GridCurrentRow(const QWidget* grid) {
    return grid->property("CurrentRow").toInt();
}

void GridSetCurrent(QWidget* grid, int col, int row) {
    grid->setProperty("CurrentCol", col);
    grid->setProperty("CurrentRow", row);
}
