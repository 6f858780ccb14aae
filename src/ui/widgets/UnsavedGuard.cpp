/*
 * Turns what a panel's widgets show into a list of text lines and compares two such lists to tell
 * whether closing would lose something. MarkClean keeps one list, Unsaved builds a fresh one and
 * compares, and the event filter on the dialog asks Unsaved when a plain Escape arrives. MarkClean
 * has to run after the fields are filled, because any difference from its list counts as a change.
 */
#include "ui/widgets/UnsavedGuard.h"

#include "ui/main/Dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Adds one line per top-level row, its cells joined by tabs, so an added or removed row changes
// the list as surely as an edited cell.
void AddView(QStringList& out, const QAbstractItemView& view) {
    const QAbstractItemModel* m = view.model();
    if (!m)
        return;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m->columnCount(); ++c)
            row << m->data(m->index(r, c)).toString();
        out << row.join('\t');
    }
}

} // namespace

QString UnsavedQuestion() {
    return QStringLiteral("Изменения не записаны. Закрыть окно и отказаться от них?");
}

QStringList FieldSnapshot(const QWidget& panel) {
    QStringList out;
    for (const QWidget* w : panel.findChildren<QWidget*>()) {
        const QString name = w->objectName() + "=";
        if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
            out << name + s->text();
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            out << name + e->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            out << name + c->currentText();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
            out << name + (b->isChecked() ? "1" : "0");
        else if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) {
            out << name;
            AddView(out, *v);
        }
    }
    return out;
}

TUnsavedGuard::TUnsavedGuard(QDialog& dialog, TDialogs& dialogs, QWidget& panel,
                             std::function<bool()> editing)
    : QObject(&dialog), Dialog(dialog), Dialogs(dialogs), Panel(panel),
      Editing(std::move(editing)) {
    // Escape that no field took reaches the dialog, which would close.
    dialog.installEventFilter(this);
}

void TUnsavedGuard::MarkClean() {
    Clean = FieldSnapshot(Panel);
}

bool TUnsavedGuard::Unsaved() const {
    // Editing() comes first, so without an open session no snapshot is built and an old Clean does
    // not matter.
    return Editing() && FieldSnapshot(Panel) != Clean;
}

bool TUnsavedGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Dialog && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The tests run left to right, so the question appears only for a plain Escape with
        // unsaved changes.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && Unsaved() &&
            !Dialogs.ConfirmOkCancel(UnsavedQuestion()))
            return true; // the editor stays open with its changes
    }
    return QObject::eventFilter(watched, event);
}
