#pragma once
// Every session of a source-data editor runs through here: the dialog is
// created, shown modally through the dialogs object and freed, and whatever it
// changed in the schedule between opening and closing is one edit step under
// the step's Russian name.

#include "model/RasEdit.h"
#include "ui/Dialogs.h"

#include <QWidget>

class TRaspisaniy;

template <class TDialog>
int RunEditorSession(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, const char* stepName) {
    TRasEdit step(ras, stepName);
    TDialog dialog(ras, dialogs, parent);
    return dialogs.Exec(dialog);
}

// The step names of the editors' sessions.
namespace EditorStep {
inline constexpr const char* Groups = "редактирование списка групп";
inline constexpr const char* NewGroup = "создание новой группы";
inline constexpr const char* Curriculum = "редактирование учебного плана";
inline constexpr const char* NewSubject = "ввод нового предмета";
inline constexpr const char* Lesson = "редактирование свойств занятия";
inline constexpr const char* LessonTime = "место и время занятия";
inline constexpr const char* Streams = "редактирование списка потоков";
inline constexpr const char* Stream = "редактирование свойств потока";
} // namespace EditorStep
