/*
 * Binds each load command to a lambda that runs its dialog as one editor session; the window is
 * held by pointer and must outlive the bindings.
 */
#include "ui/load/LoadCommands.h"

#include "model/StepNames.h"
#include "ui/load/EditNagr.h"
#include "ui/load/RaspNagr.h"
#include "ui/main/Ras1.h"
#include "ui/widgets/EditorSession.h"

void WireLoadDialogs(TfRas& win) {
    TfRas* w = &win;
    win.WireCommand({"mEditNagr", "btEditNagr"}, [w] {
        RunEditorSession<TfEditNagr>(w->R1(), w->Dialogs(), w, StepName::LoadPlanning);
    });
    win.WireCommand({"btRaspNagr"}, [w] {
        RunEditorSession<TfRaspNagr>(w->R1(), w->Dialogs(), w, StepName::LoadDistribution);
    });
}
