// Drag and drop of lessons: within one group's column of the grid (a manual
// move), from the grid into the lesson buffer and from the buffer back onto
// the grid; and the event plumbing that carries the drags.

#include "ui/grid/GridDrag.h"

#include "edit/Commands.h"
#include "engine/Moves.h"
#include "engine/Occupancy.h"
#include "ui/grid/DropHints.h"
#include "view/RaspGrid.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

const QString DragMime = QStringLiteral("application/x-tavrilo-lesson");

TRaspGrid& GridOf(TfRas& win) {
    return *static_cast<TRaspGrid*>(win.Grid());
}

// The row is one a lesson may be dropped on: an hour row, or the header row
// whose time is undefined. A day separator row (hour 0) and a point below the
// last row are not.
bool DropRow(const TRaspGrid& g, int row) {
    return row >= 0 && g.RowToTime(row).Hour != 0;
}

bool GroupColumn(const TRaspisaniy& ras, int col) {
    return col >= 1 && col <= ras.GrCount;
}

} // namespace

QMimeData* LessonDragData(TfRas::TDragFrom from) {
    auto* data = new QMimeData;
    data->setData(DragMime, from == TfRas::TDragFrom::Grid ? "R1" : "mBuf");
    return data;
}

std::optional<TfRas::TDragFrom> LessonDragSource(const QMimeData* data) {
    if (!data || !data->hasFormat(DragMime))
        return std::nullopt;
    const QByteArray s = data->data(DragMime);
    if (s == "R1")
        return TfRas::TDragFrom::Grid;
    if (s == "mBuf")
        return TfRas::TDragFrom::Buf;
    return std::nullopt;
}

// ---- drops on the grid ---------------------------------------------------------------

bool TfRas::GridDragOver(TDragFrom from, const QPoint& pos) {
    const TRaspGrid& g = GridOf(*this);
    g.MouseToCell(pos, OverCol, OverRow);
    const TRaspisaniy& ras = R1();
    if (from == TDragFrom::Grid)
        return OverCol == DownCol && OverCol >= 1 && DropRow(g, OverRow);
    // The column is read as a group number in every view. A day separator row
    // is refused: its hour 0 is no start position of a lesson.
    return GroupColumn(ras, OverCol) && !ras.BufZan.Gr.Empty() &&
           ras.BufZan.Gr == ras.Gr[static_cast<size_t>(OverCol)].Name && DropRow(g, OverRow);
}

void TfRas::GridDrop(TDragFrom from, const QPoint& pos) {
    RunCommand(
        [&] {
            if (!GridDragOver(from, pos))
                return;
            TRaspisaniy& ras = R1();
            const TRaspGrid& g = GridOf(*this);
            if (from == TDragFrom::Grid) {
                if (ras.ViewMode != 0 || !GroupColumn(ras, DownCol))
                    return;
                const TStr<7>& gr = ras.Gr[static_cast<size_t>(DownCol)].Name;
                const TCellGr a = DropCellGr(ras, gr.View(), g.RowToTime(DownRow));
                const TCellGr b = DropCellGr(ras, ras.Gr[static_cast<size_t>(OverCol)].Name.View(),
                                             g.RowToTime(OverRow));
                if (a.Ned == b.Ned && a.Day == b.Day && a.Hour == b.Hour)
                    return;
                // A refusal raises its message here; the schedule is as it was.
                Command::Move(ras, a, b, ErLevel, ErPassing);
                ras.ClearBuf();
                return;
            }
            const TStr<7>& gr = ras.Gr[static_cast<size_t>(OverCol)].Name;
            const TTimePos posB = g.RowToTime(OverRow);
            const TCellGr b = GetCellGr(ras, gr, posB);
            if (b.Pred.Empty()) {
                TZanRec l = FindZanAt(ras, gr, 1, posB);
                l.Time = posB;
                Sel.Lesson = l;
                Command::SwapWithBuffer(ras, l);
            }
            ras.ClearBuf();
        },
        true);
}

// ---- drops on the buffer memo ------------------------------------------------------

bool TfRas::BufDragOver(TDragFrom from) const {
    const TRaspisaniy& ras = *Ras;
    return from == TDragFrom::Grid && (ras.BufZan.Gr.Empty() || ras.BufZan.Gr == Sel.Lesson.Gr);
}

void TfRas::BufDrop(TDragFrom from) {
    RunCommand(
        [&] {
            if (!BufDragOver(from))
                return;
            TRaspisaniy& ras = R1();
            // Two fully undefined times are equal too.
            if (!(Sel.Lesson.Time == ras.BufZan.Time))
                Command::SwapWithBuffer(ras, Sel.Lesson);
        },
        true);
}

// ---- starting a drag -----------------------------------------------------------------

void TfRas::StartDrag(TDragFrom from) {
    QWidget* source = from == TDragFrom::Grid ? GridOf(*this).viewport() : mBuf->viewport();
    auto* drag = new QDrag(source);
    drag->setMimeData(LessonDragData(from));
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    if (DragHints)
        DragHints->End();
}

// ---- the event plumbing --------------------------------------------------------------

TDragRouter::TDragRouter(TfRas& win, QWidget* target, TfRas::TDragFrom from)
    : QObject(target), Win(win), Target(target), From(from) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

void TDragRouter::Arm(const QPoint& pressPos) {
    Armed = true;
    PressPos = pressPos;
}

bool TDragRouter::DragOver(TfRas::TDragFrom from, const QPoint& pos) {
    return From == TfRas::TDragFrom::Grid ? Win.GridDragOver(from, pos) : Win.BufDragOver(from);
}

void TDragRouter::Drop(TfRas::TDragFrom from, const QPoint& pos) {
    if (From == TfRas::TDragFrom::Grid)
        Win.GridDrop(from, pos);
    else
        Win.BufDrop(from);
}

bool TDragRouter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Target)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        Armed = false;
        // The grid reports its presses itself; the memo's are handled here,
        // and kept from selecting text.
        if (From == TfRas::TDragFrom::Buf) {
            Win.BufMouseDown(e->button(), e->position().toPoint());
            return e->button() == Qt::LeftButton;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!Armed || !(e->buttons() & Qt::LeftButton))
            return false;
        if ((e->position().toPoint() - PressPos).manhattanLength() <
            QApplication::startDragDistance())
            return true;
        Armed = false;
        Win.StartDrag(From);
        return true;
    }
    case QEvent::MouseButtonRelease:
        Armed = false;
        return false;
    case QEvent::DragEnter: {
        // A lesson's drag is let in wherever it enters (from the buffer memo it
        // enters the grid on the empty side of the columns): a refused entry
        // would keep the platform from reporting the moves that follow, and
        // the drag could never reach a cell that takes it. Each move decides.
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (!LessonDragSource(e->mimeData())) {
            e->ignore();
            return true;
        }
        e->setDropAction(Qt::MoveAction);
        e->accept();
        return true;
    }
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        const auto from = LessonDragSource(e->mimeData());
        if (from && DragOver(*from, e->position().toPoint())) {
            e->setDropAction(Qt::MoveAction);
            e->accept();
        } else {
            e->ignore();
        }
        if (from && From == TfRas::TDragFrom::Grid && Win.DragHints)
            Win.DragHints->Over(*from, e->position().toPoint());
        return true;
    }
    case QEvent::DragLeave:
        if (Win.DragHints)
            Win.DragHints->End();
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const auto from = LessonDragSource(e->mimeData());
        if (!from) {
            e->ignore();
            return true;
        }
        e->setDropAction(Qt::MoveAction);
        e->accept();
        if (Win.DragHints)
            Win.DragHints->End();
        Drop(*from, e->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}
