/*
 * Lets callers that hold the grid as a plain QWidget work it without knowing its class. Each
 * function casts the pointer with AsGrid and forwards to the grid. The cast is unchecked, so the
 * widget passed in must be a TRaspGrid, such as CreateGrid returns.
 */
#include "ui/grid/GridSeam.h"

#include "view/RaspGrid.h"

#include <QWidget>

// The timetable grid widget of the view library, named R1.

namespace {

TRaspGrid* AsGrid(QWidget* w) {
    return static_cast<TRaspGrid*>(w);
}
const TRaspGrid* AsGrid(const QWidget* w) {
    return static_cast<const TRaspGrid*>(w);
}

} // namespace

QWidget* CreateGrid(TRaspisaniy& ras, QWidget* parent) {
    auto* g = new TRaspGrid(ras, parent);
    g->setObjectName("R1");
    return g;
}

void GridRebuild(QWidget* grid) {
    AsGrid(grid)->RebuildGrid();
}

void GridShowChanges(QWidget* grid, int date) {
    AsGrid(grid)->SetChangesDate(date);
}

int GridCurrentCol(const QWidget* grid) {
    return AsGrid(grid)->Col();
}

int GridCurrentRow(const QWidget* grid) {
    return AsGrid(grid)->Row();
}

void GridSetCurrent(QWidget* grid, int col, int row) {
    AsGrid(grid)->SetCol(col);
    AsGrid(grid)->SetRow(row);
}

void GridGoTo(QWidget* grid, int col, const TTimePos& pos) {
    TRaspGrid* g = AsGrid(grid);
    // A column among the fixed ones or past the last leaves the current column as it is.
    if (col >= g->FixedCols() && col < g->ColCount())
        g->SetCol(col);
    if (pos.Defined()) {
        // The first row showing this time is taken; if none does, the current row stays.
        for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
            if (g->RowToTime(r) == pos) {
                g->SetRow(r);
                break;
            }
        }
    }
    g->ScrollToCell(g->Col(), g->Row());
}

void GridOnDoubleClick(QWidget* grid, QObject* context, std::function<void()> handler) {
    // The connection ends when context is destroyed, so whatever handler captures must live as
    // long as context.
    QObject::connect(AsGrid(grid), &TRaspGrid::DoubleClicked, context,
                     [handler = std::move(handler)](QPoint) { handler(); });
}

void GridOnCurrentChanged(QWidget* grid, QObject* context, std::function<void()> handler) {
    QObject::connect(AsGrid(grid), &TRaspGrid::CurrentChanged, context,
                     [handler = std::move(handler)](int, int) { handler(); });
}
