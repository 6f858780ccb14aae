#pragma once
// The one way a source-data dialog is run from the main window or from
// another dialog: the whole session, from opening to closing, is one edit
// step of the schedule, named for the undo history.
//
//     RunEditorSession<TfSetAud>(ras, dialogs, parent, "изменение списка аудиторий");
//
// TDialog follows the constructor convention of TRasDialog.

#include "model/RasEdit.h"
#include "ui/Dialogs.h"

class QWidget;
class TRaspisaniy;

template <class TDialog>
int RunEditorSession(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, const char* stepName) {
    TRasEdit step(ras, stepName);
    TDialog dialog(ras, dialogs, parent);
    return dialogs.Exec(dialog);
}
