/*
 * Turns Enter and Shift with an arrow key into focus moves by sending the field a synthetic Tab or
 * Backtab press, which leaves the choice of the next control to the window's tab order. The filter
 * is a child of its field and is deleted with it.
 */
#include "ui/widgets/EnterFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Moves the focus the way Tab and Shift+Tab do in the field's window.
void StepFocus(QWidget* field, bool forward) {
    // This press passes through the filter again, but neither Tab nor Backtab matches its cases,
    // so it reaches the field without recursion.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(field, &tab);
}

} // namespace

TEnterFocus::TEnterFocus(QWidget* field) : QObject(field) {
    field->installEventFilter(this);
}

TEnterFocus* TEnterFocus::Install(QWidget* field) {
    return new TEnterFocus(field);
}

bool TEnterFocus::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        StepFocus(field, true);
        return true;
    }
    if (k->modifiers() & Qt::ShiftModifier) {
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            StepFocus(field, k->key() == Qt::Key_Down);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
