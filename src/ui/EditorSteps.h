#pragma once
// The names of the edit steps of the source-data editors' sessions, as the
// undo history shows them.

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
