#pragma once
// TUnsavedGuard: Escape in an editor whose edit session ("Записать" /
// "Отмена") holds changes not yet written asks before it closes the editor
// and loses them; with nothing changed Escape closes at once, as always.
//
//     Guard = new TUnsavedGuard(*this, Dlg, *pEdit, [this] { return Editing(); });
//     ...                       // an edit session starts, its fields are filled
//     Guard->MarkClean();       // the fields as they are now are the start
//
// What counts is what the fields of the panel show (FieldSnapshot): a value
// typed and typed back is no change.

#include <QObject>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;
class TDialogs;

class TUnsavedGuard : public QObject {
    Q_OBJECT
public:
    // Watches the input fields and lists inside panel of dialog; editing()
    // says whether an edit session is open.
    TUnsavedGuard(QDialog& dialog, TDialogs& dialogs, QWidget& panel,
                  std::function<bool()> editing);

    // The panel's fields as they are now are the session's starting state.
    void MarkClean();
    // Whether an edit session is open and its fields differ from its start.
    bool Unsaved() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog& Dialog;
    TDialogs& Dialogs;
    QWidget& Panel;
    std::function<bool()> Editing;
    QStringList Clean;
};

// What the input fields (line edits, spin and date fields, combo boxes,
// check boxes) and the lists and tables inside panel show, in a fixed order.
QStringList FieldSnapshot(const QWidget& panel);

// The question Escape asks.
QString UnsavedQuestion();
