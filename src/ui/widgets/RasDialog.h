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
// Every action runs the same way (OnClick, Act): under the error handler, so
// that a refused operation shows its message in the error box and the rest of
// the action is skipped, and then the dialog's Refresh, which brings its
// controls into line with the document (nothing, unless the dialog has a
// refresh of its own). Run is the error handler alone, for an action whose
// dialog must keep what the planner typed when it is refused.
//
// The closing buttons are made by TButtonRow (or OkCancelHelp, which uses
// it); the labels by NewLabel and BoldLabel (widgets/MakeWidgets.h).

#include "ui/main/Dialogs.h"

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
    // The dialog's refresh after an action; nothing by default.
    virtual void Refresh() {}
    // Runs an action under the error handler; answers whether it completed.
    bool Run(const std::function<void()>& action);
    // Runs an action under the error handler, then Refresh (after a refused
    // action too); answers whether the action completed.
    bool Act(const std::function<void()>& action);
    // A button whose click runs Act(action).
    void OnClick(QAbstractButton* button, std::function<void()> action);

    TRaspisaniy& Ras;
    TDialogs& Dlg;
};

// Enables or disables an input field and gives it the window colour when it
// is enabled and the menu (grey) colour when it is not.
void SetFieldEnabled(QWidget* field, bool enabled);

// The maroon of headings and empty days.
extern const char* const MaroonColour;
