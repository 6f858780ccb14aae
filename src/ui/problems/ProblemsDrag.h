#pragma once
// Dragging an unplaced lesson out of the problems panel: a press on its item
// in the tree and a move of the pressed mouse far enough hand the lesson to
// the window, which puts it into the buffer and drags it from there onto the
// grid, with the grid's drop hints, as a drag from the buffer memo would.

#include <QObject>
#include <QPoint>

#include <functional>

class QTreeWidget;
class QWidget;
class TRaspisaniy;

class TProblemsDragStarter : public QObject {
public:
    // Watches the tree's viewport; start gets the lesson's position.
    TProblemsDragStarter(QTreeWidget& tree, const TRaspisaniy& ras, std::function<void(int)> start);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The unplaced lesson of the item at a viewport point, 0 for none.
    int UnplacedLessonAt(const QPoint& pos) const;

    QTreeWidget& Tree;
    // The tree's viewport, kept from the start: while the tree is being
    // destroyed its children still send events, and the tree can no longer be asked.
    const QWidget* Viewport;
    const TRaspisaniy& Ras;
    std::function<void(int)> Start;
    int Pressed = 0; // the lesson under the press, 0 for none
    QPoint PressPos;
};
