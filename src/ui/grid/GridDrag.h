#pragma once
// The plumbing of dragging lessons between the grid R1 and the buffer memo
// mBuf: what a drag carries, and an event filter on a widget's viewport that
// starts a drag once the pressed mouse has moved far enough and hands the
// drag events to the main window's drag-over tests and drops.

#include "ui/main/Ras1.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QMimeData;

// The data of a drag from the grid or the memo; the lessons themselves stay in
// the window's selection and the document's buffer (BufZan), the drag only
// names its source.
QMimeData* LessonDragData(TfRas::TDragFrom from);
// The source a drag names; nothing for a drag that did not start here.
std::optional<TfRas::TDragFrom> LessonDragSource(const QMimeData* data);

class TDragRouter : public QObject {
public:
    // Filters the events of target (a viewport) for the drags of from.
    TDragRouter(TfRas& win, QWidget* target, TfRas::TDragFrom from);

    // A press that may start a drag when the mouse moves on with the left button.
    void Arm(const QPoint& pressPos);
    void Disarm() { Armed = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DragOver(TfRas::TDragFrom from, const QPoint& pos);
    void Drop(TfRas::TDragFrom from, const QPoint& pos);

    TfRas& Win;
    QWidget* Target;
    TfRas::TDragFrom From;
    bool Armed = false;
    QPoint PressPos;
};
