/*
 * Hooks the editor dialogs to the main window. Each handler captures the window's address and
 * opens its dialog through RunEditorSession under its own step name, so the window must outlive
 * the handlers.
 */
#include "ui/editors/EditorCommands.h"

#include "model/StepNames.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetPotok.h"
#include "ui/editors/SetUp.h"
#include "ui/main/Ras1.h"
#include "ui/widgets/EditorSession.h"

void WireCurriculumEditors(TfRas& win) {
    TfRas* w = &win;
    win.WireCommand({"mSetGroups", "btSetGroups", "pmBeginData_Gr"}, [w] {
        RunEditorSession<TfSetGroups>(w->R1(), w->Dialogs(), w, StepName::Groups);
    });
    win.WireCommand({"mSetPotoks", "btSetPotoks", "pmBeginData_Potok"}, [w] {
        RunEditorSession<TfSetPotoks>(w->R1(), w->Dialogs(), w, StepName::Streams);
    });
    win.SetUpEditor = [w](const std::string& group) {
        RunEditorSession<TfSetUp>(w->R1(), w->Dialogs(), w, StepName::Curriculum, group);
    };
    // With MaxGr groups already present the command does nothing, as there is no room for another.
    win.WireCommand({"pmGr0_AddGr"}, [w] {
        if (w->R1().GrCount < MaxGr)
            RunEditorSession<TfInputNewGr>(w->R1(), w->Dialogs(), w, StepName::NewGroup);
    });
}
