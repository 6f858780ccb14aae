#pragma once
// Live hints while a lesson is dragged over the grid R1: the cell under the
// cursor is outlined in the colour of the placement check's verdict there and
// the check's text shows in the status bar before anything is dropped; with
// the view option "mDropHintColumn" every visible cell of the column is tinted
// by its verdict too. A lesson dragged within its column is checked as the
// drop's move checks it: onto another lesson, as the exchange of the two
// cells' lessons (the status text says "Обмен: …"), with the lessons of both
// cells left out. A buffered lesson is checked with its stream copies left out.

#include "ui/main/Ras1.h"

#include <QColor>
#include <QObject>
#include <QString>

// What the planner is told of a check code, grouped as the hints colour it.
// Unavailable: one of the planner's constraints (unavailable hours, a daily
// maximum, a group's own limit) refuses the cell.
enum class TDropVerdict { Free, NoRoom, TeacherBusy, Order, Limits, Taken, Unavailable, NoCell };

TDropVerdict DropVerdictOf(int code);
QColor DropVerdictColor(TDropVerdict verdict);
// The status bar text of a code.
QString DropHintText(int code);

// What a drop at one cell would do: the check's code (-1: no drop there) and
// whether it exchanges the dragged lessons with the cell's own.
struct TDropHint {
    int Code = -1;
    bool Swap = false;
};
// The status bar text of a hint: the code's, after "Обмен: " for an exchange.
QString DropHintText(const TDropHint& hint);

// Owned by the window (its QObject child).
class TDropHints : public QObject {
public:
    explicit TDropHints(TfRas& win) : QObject(&win), Win(win) {}

    // A drag from `from` is over viewport point pos of the grid.
    void Over(TfRas::TDragFrom from, const QPoint& pos);
    // The drag left the grid or ended.
    void End();

private:
    int BufferedLesson() const;
    int CodeAt(int lesson, int col, int row) const;
    TDropHint GridMoveAt(int col, int row) const;
    TDropHint HintAt(TfRas::TDragFrom from, int col, int row) const;
    void TintColumn(TfRas::TDragFrom from, int col);

    TfRas& Win;
    bool Active = false;
    int Col = -1, Row = -1;
    int Lesson = 0; // the buffered lesson of a drag from the buffer
};
