#pragma once
// The one way a source-data dialog is run from the main window or from
// another dialog: the whole session, from opening to closing, is one edit
// step of the schedule, named for the undo history.
//
//     RunEditorSession<TfSetAud>(ras, dialogs, parent, StepName::Rooms);
//
// TDialog follows the constructor convention of TRasDialog; a dialog that
// works on one subject (a group's curriculum) takes it after the parent, and
// the session passes it on.

#include "model/RasEdit.h"
#include "ui/main/Dialogs.h"

#include <utility>

class QWidget;
class TRaspisaniy;

template <class TDialog, class... TSubject>
int RunEditorSession(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, const char* stepName,
                     TSubject&&... subject) {
    TRasEdit step(ras, stepName);
    TDialog dialog(ras, dialogs, parent, std::forward<TSubject>(subject)...);
    return dialogs.Exec(dialog);
}

// Gives a variable its value back when the scope ends. A list hands the
// teacher or stream its editor opens through the document's current teacher
// or stream (CurPrep, CurPotok), which the schedule file keeps but the undo
// history does not: the session must leave them as it found them.
template <class T> class TKeepValue {
public:
    explicit TKeepValue(T& var) : Var(var), Saved(var) {}
    ~TKeepValue() { Var = std::move(Saved); }
    TKeepValue(const TKeepValue&) = delete;
    TKeepValue& operator=(const TKeepValue&) = delete;

private:
    T& Var;
    T Saved;
};
