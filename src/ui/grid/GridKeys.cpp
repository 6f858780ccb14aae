/*
 * Turns key presses on the grid into actions on the lesson of its current cell. The event filter
 * picks the key and returns true to consume it or false to let it go on; the window's methods then
 * find the lesson through CurrentCellLesson, where 0 means none, and do their edits inside
 * RunCommand.
 */
#include "ui/grid/GridKeys.h"

#include "edit/Commands.h"
#include "engine/Occupancy.h"
#include "ui/grid/LessonEditCommand.h"
#include "ui/main/Ras1.h"
#include "view/RaspGrid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace {

TRaspGrid& GridOf(TfRas& win) {
    return *static_cast<TRaspGrid*>(win.Grid());
}

} // namespace

TGridKeys::TGridKeys(TfRas& win) : QObject(win.Grid()), Win(win), Grid(win.Grid()) {
    Grid->installEventFilter(this);
}

bool TGridKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Grid)
        return false;
    // Only a context menu asked for by keyboard is taken here; one raised by the mouse passes on.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        Win.GridKeyPopup();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* e = static_cast<QKeyEvent*>(event);
    // Shift is not tested, so Shift+Delete acts like Delete.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Menu:
        Win.GridKeyPopup();
        return true;
    case Qt::Key_Delete:
        Win.GridKeyDelete();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Elsewhere than on a lesson the key goes on as before.
        return Win.GridKeyEdit();
    default:
        return false;
    }
}

// ---- the window's side ---------------------------------------------------------------

int TfRas::CurrentCellLesson() {
    const TRaspisaniy& ras = R1();
    const TRaspGrid& g = GridOf(*this);
    const int c = g.Col();
    if (ras.ViewMode != 0 || c < 1 || c > ras.GrCount)
        return 0;
    const TTimePos pos = g.RowToTime(g.Row());
    if (!pos.Defined())
        return 0;
    const TCellGr cell = GetCellGr(ras, ras.Gr[static_cast<size_t>(c)].Name, pos);
    // Slots count from 1, and the first one holding a valid lesson number wins: slots 0, 7, 9 give
    // 7.
    for (int i = 1; i <= cell.MaxPg && i < CellSlots; ++i) {
        const int k = cell.ZanIndex[i];
        if (k >= 1 && k <= ras.ZanCount())
            return k;
    }
    return 0;
}

void TfRas::GridKeyPopup() {
    TRaspGrid& g = GridOf(*this);
    // Scrolling comes first because the click point is taken from the cell's rectangle on screen.
    g.ScrollToCell(g.Col(), g.Row());
    const QRect r = g.CellRect(g.Col(), g.Row());
    if (r.isEmpty())
        return;
    // The popup a right click near the cell's top left corner offers: the
    // first subgroup's zone of a lesson cell.
    GridMouseDown(Qt::RightButton, r.topLeft() + QPoint(4, 4));
}

void TfRas::GridKeyDelete() {
    const int k = CurrentCellLesson();
    if (k == 0)
        return;
    RunCommand(
        [&] {
            TRaspisaniy& ras = R1();
            Sel.Lesson = ras.Zan[k];
            // The selection follows the lesson as Unplace returns it; with no result it stays the
            // lesson copied above.
            if (const auto now = Command::Unplace(ras, Sel.Lesson))
                Sel.Lesson = *now;
        },
        true);
}

bool TfRas::GridKeyEdit() {
    const int k = CurrentCellLesson();
    if (k == 0)
        return false;
    RunCommand([&] { Command::EditLesson(R1(), Dialogs(), this, R1().Zan[k]); }, false);
    // The key counts as handled once a lesson was found, whatever came of the edit.
    return true;
}
