// The popup menus of the grid's column headers: pmGr0 for a group (the group
// is named by CurZan), pmPrep0 for a teacher (the teacher is CurPrep).
// Commands whose dialogs live elsewhere stay disabled until they are wired.

#include "edit/Commands.h"
#include "ui/Ras1.h"

#include <QAction>
#include <QMenu>

void TfRas::BuildPopupGr0() {
    QMenu* m = NewPopup("pmGr0");
    NewPending(m, "pmGr0_AddGr", "Добавить группу");
    OnCommand(NewAction(m, "pmGr0_DelGr", "Удалить группу"),
              [this] { Command::DeleteGroup(R1(), R1().CurZan.Gr.Str()); });
    QAction* up = NewAction(m, "pmGr0_UP", "Редактировать  учебный план");
    OnCommand(up, [this] {
        if (!SetUpEditor || R1().CurZan.Gr.Empty())
            return;
        SetUpEditor();
    });
    OnCommand(NewAction(m, "pmGr0_Optim", "Оптимизировать расписание группы"),
              [this] { Command::OptimizeGroup(R1(), R1().CurZan.Gr.Str()); });
    OnCommand(NewAction(m, "pmGr0_Aud", "Определить аудитории"),
              [this] { Command::AssignRoomsGroup(R1(), R1().CurZan.Gr.Str()); });
    OnCommand(NewAction(m, "pmGr0_ClearRas", "Очистить расписание группы"),
              [this] { Command::ClearGroup(R1(), R1().CurZan.Gr.Str()); });
    NewPending(m, "pmGr0_Print", "Печать расписания группы");
    NewPending(m, "pmGr0_Export", "Экспорт расписания группы в Excel...");
    // The curriculum editor is built elsewhere; until it is set the item is off.
    // A new group needs room in the full group list.
    connect(m, &QMenu::aboutToShow, this, [this, up] {
        up->setEnabled(bool(SetUpEditor));
        Action("pmGr0_AddGr")->setEnabled(IsWired("pmGr0_AddGr") && R1().GrCount < MaxGr);
    });
}

void TfRas::BuildPopupPrep0() {
    QMenu* m = NewPopup("pmPrep0");
    NewPending(m, "pmPrep0_AddPrep", "Добавить преподавателя");
    OnCommand(NewAction(m, "pmPrep0_DelPrep", "Удалить преподавателя"),
              [this] { Command::DeleteTeacher(R1(), R1().CurPrep.Kod.Str()); });
    NewPending(m, "pmPrep0_", "Редактировать преподавателя");
    NewPending(m, "pmPrep0_Print", "Печать расписания преподавателя");
    NewPending(m, "pmPrep0_Export", "Экспорт расписания преподавателя в Excel...");
}
