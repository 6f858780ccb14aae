/*
 * Connects the load planning and distribution commands to modal editor sessions; the handlers keep
 * the window's address, so it must outlive them.
 */
#include "ui/LoadCommands.h"

#include "model/StepNames.h"
#include "ui/EditNagr.h"
#include "ui/Ras1.h"
#include "ui/RaspNagr.h"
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
