#pragma once
// Live hints while a lesson is dragged over the grid R1: the cell under the
// cursor is outlined in the colour of the placement check's verdict there and
// the check's text shows in the status bar before anything is dropped; with
// the view option "mDropHintColumn" every visible cell of the column is tinted
// by its verdict too. The check is the one a move makes: the dragged lesson
// (with its stream copies) left out.

#include "ui/Ras1.h"

#include <QColor>
#include <QObject>
#include <QString>

// What the planner is told of a check code, grouped as the hints colour it.
enum class TDropVerdict { Free, NoRoom, TeacherBusy, Order, Limits, Taken, NoCell };

TDropVerdict DropVerdictOf(int code);
QColor DropVerdictColor(TDropVerdict verdict);
// The status bar text of a code.
QString DropHintText(int code);

// Owned by the window (its QObject child).
class TDropHints : public QObject {
public:
    explicit TDropHints(TfRas& win) : QObject(&win), Win(win) {}

    // A drag from `from` is over viewport point pos of the grid.
    void Over(TfRas::TDragFrom from, const QPoint& pos);
    // The drag left the grid or ended.
    void End();

private:
    int DraggedLesson(TfRas::TDragFrom from) const;
    int CodeAt(int lesson, int col, int row) const;
    void TintColumn(int lesson, int col);

    TfRas& Win;
    bool Active = false;
    int Col = -1, Row = -1, Lesson = 0;
};
