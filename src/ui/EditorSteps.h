#pragma once
// The names of the edit steps of the groups, curricula, lessons and streams
// editors' sessions, as the undo history shows them.

namespace EditorStep {
inline constexpr const char* Groups = "изменение списка групп";
inline constexpr const char* NewGroup = "создание новой группы";
inline constexpr const char* Curriculum = "изменение учебного плана";
inline constexpr const char* NewSubject = "ввод нового предмета";
inline constexpr const char* Lesson = "изменение свойств занятия";
inline constexpr const char* LessonTime = "изменение места и времени занятия";
inline constexpr const char* Streams = "изменение списка потоков";
inline constexpr const char* Stream = "изменение свойств потока";
} // namespace EditorStep
