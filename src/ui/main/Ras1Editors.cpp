// The main window's commands that open the source-data editors of the hour
// grid, the teachers and their categories, the rooms and the lesson types.
// Each dialog session is one edit step; the window refreshes when it closes.

#include "model/StepNames.h"
#include "ui/editors/EditPrep.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetKat.h"
#include "ui/editors/SetPrep.h"
#include "ui/editors/SetSetka.h"
#include "ui/editors/SetTypeZan.h"
#include "ui/main/Ras1.h"
#include "ui/widgets/EditorSession.h"

namespace {

template <class TDialog> std::function<void()> Editor(TfRas& window, const char* stepName) {
    return [&window, stepName] {
        RunEditorSession<TDialog>(window.R1(), window.Dialogs(), &window, stepName);
    };
}

} // namespace

void TfRas::WireSourceEditors() {
    WireCommand({"mSetSetka", "btSetSetka", "pmBeginData_Setka", "pmSetka_Edit"},
                Editor<TfSetSetka>(*this, StepName::HourGrid));
    WireCommand({"mSetPreps", "btSetPreps", "pmBeginData_Prep"},
                Editor<TfSetPrep>(*this, StepName::Teachers));
    WireCommand({"mSetKat", "btSetKat", "pmBeginData_Kat"},
                Editor<TfSetKat>(*this, StepName::Categories));
    WireCommand({"mSetAud", "btSetAud", "pmBeginData_Aud"},
                Editor<TfSetAud>(*this, StepName::Rooms));
    WireCommand({"mSetTZ", "btSetTZ", "pmBeginData_TZ"},
                Editor<TfSetTypeZan>(*this, StepName::LessonTypes));
    // The teacher popup of the grid: a new teacher, or the teacher of the
    // column (CurPrep, set by the click).
    const auto teacher = Editor<TfEditPrep>(*this, StepName::Teacher);
    WireCommand({"pmPrep0_AddPrep"}, [this, teacher] {
        // The teacher dialog makes a new teacher when CurPrep names none;
        // the column's teacher stays the current one afterwards.
        TKeepValue<TPrepRec> current(R1().CurPrep);
        R1().SetCurPrep("");
        teacher();
    });
    WireCommand({"pmPrep0_"}, teacher);
}
