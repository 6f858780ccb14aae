#pragma once
// TRasDialog: the base of every dialog of the program. Every dialog is built
// the same way:
//
//     TfSetAud(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
//
// the schedule document it works on, the message-box interface through which
// it asks and shows errors, and the parent window. The dialog is modal and is
// freed when the caller's scope ends.
//
// F1 and the "Справка" button open the user guide at the dialog's section,
// named like the dialog (its objectName).
//
// Every button action runs under the error handler (OnClick): a refused
// operation shows its message in the error box, the rest of the action is
// skipped and the dialog keeps its state.

#include "ui/Dialogs.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QWidget;
class TRaspisaniy;

class TRasDialog : public QDialog {
    Q_OBJECT
public:
    TRasDialog(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // Makes button the dialog's "Справка": it opens the user guide at the
    // dialog's section (so does F1 anywhere in the dialog).
    void ConnectHelp(QAbstractButton* button);

protected:
    // Runs an action under the error handler; answers whether it completed.
    bool Run(const std::function<void()>& action);
    // A button whose click runs the action under the error handler.
    void OnClick(QAbstractButton* button, std::function<void()> action);

    TRaspisaniy& Ras;
    TDialogs& Dlg;
};

// Enables or disables an input field and gives it the window colour when it
// is enabled and the menu (grey) colour when it is not.
void SetFieldEnabled(QWidget* field, bool enabled);

// The maroon of headings and empty days.
extern const char* const MaroonColour;
