/*
 * Turns a left press on an unplaced lesson's item and a far enough move into one call of Start.
 * The press stores the lesson and the point, the move measures the distance from it, and a release
 * or the start itself clears Pressed.
 */
#include "ui/problems/ProblemsDrag.h"

#include "model/Raspisaniy.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

TProblemsDragStarter::TProblemsDragStarter(QTreeWidget& tree, const TRaspisaniy& ras,
                                           std::function<void(int)> start)
    : QObject(&tree), Tree(tree), Viewport(tree.viewport()), Ras(ras), Start(std::move(start)) {
    tree.viewport()->installEventFilter(this);
}

// Items carry a 1-based lesson position, and 0 means no lesson. The range is tested before Zan is
// indexed, since the tree may be older than the schedule.
int TProblemsDragStarter::UnplacedLessonAt(const QPoint& pos) const {
    const QTreeWidgetItem* item = Tree.itemAt(pos);
    const int k = item ? item->data(0, Qt::UserRole).toInt() : 0;
    // Only a lesson without a place goes into the buffer; a placed one is
    // moved on the grid itself.
    if (k < 1 || k > Ras.ZanCount() || Ras.Zan[k].Time.Defined())
        return 0;
    return k;
}

bool TProblemsDragStarter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        Pressed = e->button() == Qt::LeftButton ? UnplacedLessonAt(e->position().toPoint()) : 0;
        PressPos = e->position().toPoint();
        return false; // the tree still selects the item
    }
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (Pressed == 0 || !(e->buttons() & Qt::LeftButton))
            return false;
        // A move of 6 by 5 pixels counts as 11. Shorter moves are swallowed so that the tree does
        // not act on them.
        if ((e->position().toPoint() - PressPos).manhattanLength() <
            QApplication::startDragDistance())
            return true;
        const int k = Pressed;
        // Cleared before Start, so moves arriving while it runs cannot start a second drag.
        Pressed = 0;
        Start(k);
        return true;
    }
    case QEvent::MouseButtonRelease:
        Pressed = 0;
        return false;
    default:
        return false;
    }
}
