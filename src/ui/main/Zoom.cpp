/*
 * Moves the grid through the zoom steps and stores the outcome. The actions and the wheel filter
 * each work out the next step from the grid's current zoom and pass it to SetZoom. Saving hangs on
 * the grid's ZoomChanged signal alone, so a new way of zooming needs no saving code of its own.
 */
#include "ui/main/Zoom.h"

#include "ui/main/FenmarUnit.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QEvent>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

namespace {

const QString ZoomKey = QStringLiteral("Zoom/Percent");

// Ctrl+wheel over the grid zooms instead of scrolling; one notch, one step.
class TWheelZoom : public QObject {
public:
    TWheelZoom(TRaspGrid& grid) : QObject(&grid), Grid(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, e);
        auto* w = static_cast<QWheelEvent*>(e);
        if (!(w->modifiers() & Qt::ControlModifier))
            return false;
        // With a notch of 120, three deltas of 50 make 150: one step is taken and 30 stays for the
        // next event.
        Pending += w->angleDelta().y();
        // Touch pads send small deltas: a step only once a whole notch is reached.
        while (Pending >= QWheelEvent::DefaultDeltasPerStep) {
            Pending -= QWheelEvent::DefaultDeltasPerStep;
            Grid.SetZoom(NextGridZoom(Grid.Zoom(), +1));
        }
        while (Pending <= -QWheelEvent::DefaultDeltasPerStep) {
            Pending += QWheelEvent::DefaultDeltasPerStep;
            Grid.SetZoom(NextGridZoom(Grid.Zoom(), -1));
        }
        return true;
    }

private:
    TRaspGrid& Grid;
    // Wheel travel not yet turned into a step, with its sign; between events it is less than one
    // notch either way, and turning back cancels it.
    int Pending = 0;
};

} // namespace

int NextGridZoom(int percent, int direction) {
    if (direction > 0) {
        // The steps ascend, so the first larger one is the nearest: 95 goes up to 100. The loop
        // for going down runs from the end for the same reason and gives 90.
        for (int s : GridZoomSteps)
            if (s > percent)
                return s;
        // A percent already beyond the last step is kept: 320 stays 320 and does not drop to 300.
        return std::max(percent, std::end(GridZoomSteps)[-1]);
    }
    if (direction < 0) {
        for (auto it = std::rbegin(GridZoomSteps); it != std::rend(GridZoomSteps); ++it)
            if (*it < percent)
                return *it;
        return std::min(percent, GridZoomSteps[0]);
    }
    return percent;
}

int LoadGridZoom() {
    bool ok = false;
    const int v = TSettingsFile().value(ZoomKey, 100).toInt(&ok);
    return ok ? std::clamp(v, MinGridZoom, MaxGridZoom) : 100;
}

void SaveGridZoom(int percent) {
    TSettingsFile().setValue(ZoomKey, percent);
}

void InstallGridZoom(TRaspGrid& grid, QAction* zoomIn, QAction* zoomOut, QAction* zoomReset) {
    // Set before ZoomChanged is connected below, so that loading the zoom does not write it back.
    grid.SetZoom(LoadGridZoom());
    QObject::connect(zoomIn, &QAction::triggered, &grid,
                     [&grid] { grid.SetZoom(NextGridZoom(grid.Zoom(), +1)); });
    QObject::connect(zoomOut, &QAction::triggered, &grid,
                     [&grid] { grid.SetZoom(NextGridZoom(grid.Zoom(), -1)); });
    QObject::connect(zoomReset, &QAction::triggered, &grid, [&grid] { grid.SetZoom(100); });
    QObject::connect(&grid, &TRaspGrid::ZoomChanged, &grid,
                     [](int percent) { SaveGridZoom(percent); });
    // The grid is the filter's parent and deletes it, so the filter's reference to the grid needs
    // no separate clean-up.
    grid.viewport()->installEventFilter(new TWheelZoom(grid));
}
