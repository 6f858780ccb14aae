// The main window's part of the day-to-day changes: the "Замены" window
// beside it, and the date its grid shows as changed.

#include "ui/changes/Changes.h"
#include "ui/changes/ChangesFields.h"
#include "ui/main/Ras1.h"

#include <QAction>

void TfRas::ChangesCommand() {
    // ChangesWin is a QPointer, so closing the window, which deletes it, turns it null, and the
    // next call builds a new one.
    if (ChangesWin.isNull()) {
        ChangesWin = new TfChanges(R1(), Dialogs(), this);
        ChangesWin->setAttribute(Qt::WA_DeleteOnClose);
        if (ChangesDate != 0)
            ChangesWin->SetDate(ChangesDate);
        // Read back after SetDate, so the grid follows the date the window really stands on, and
        // from the first opening on the value is no longer 0.
        ChangesDate = ChangesWin->Date();
        connect(this, &TfRas::DocumentChanged, ChangesWin.data(), &TfChanges::DocumentChanged);
        // Set only after SetDate above, so restoring the old date does not run this callback.
        ChangesWin->DateChosen = [this](int date) {
            ChangesDate = date;
            if (Action("mShowChanges")->isChecked())
                RebuildGrid();
        };
        RebuildGrid();
    }
    ChangesWin->show();
    ChangesWin->raise();
    ChangesWin->activateWindow();
}

TfChanges* TfRas::ChangesWindow() const {
    return ChangesWin.data();
}

int TfRas::ShownChangesDate() const {
    const QAction* show = Action("mShowChanges");
    if (show == nullptr || !show->isChecked())
        return 0;
    if (ChangesDate != 0)
        return ChangesDate;
    const TDateSpan span = GridDateSpan(*Ras);
    return span.Contains(TodayNumber()) ? TodayNumber() : span.First;
}
