// The commands of the grid's column header popups: pmGr0 for a group (the
// group is the selection's), pmPrep0 for a teacher (the teacher is CurPrep).
// Their rows, captions and enabled conditions are in the action table; the
// items whose dialogs live elsewhere are wired by those dialogs' modules.

#include "edit/Commands.h"
#include "ui/main/Ras1.h"

void TfRas::DeleteGroupCommand() {
    Command::DeleteGroup(R1(), Sel.Lesson.Gr.Str());
}

void TfRas::GroupCurriculumCommand() {
    if (!SetUpEditor || Sel.Lesson.Gr.Empty())
        return;
    SetUpEditor(Sel.Lesson.Gr.Str());
}

void TfRas::OptimizeColumnGroupCommand() {
    Command::OptimizeGroup(R1(), Sel.Lesson.Gr.Str());
}

void TfRas::AssignColumnGroupRoomsCommand() {
    Command::AssignRoomsGroup(R1(), Sel.Lesson.Gr.Str());
}

void TfRas::ClearColumnGroupCommand() {
    Command::ClearGroup(R1(), Sel.Lesson.Gr.Str());
}

void TfRas::DeleteColumnTeacherCommand() {
    Command::DeleteTeacher(R1(), R1().CurPrep.Kod.Str());
}
