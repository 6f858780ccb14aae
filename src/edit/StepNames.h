#pragma once
// The names of the undo steps a user makes, in one table, as the undo menu
// shows them ("Отменить: перемещение занятия"). Texts are UTF-8. A step is
// opened by the edit layer (edit/Commands.h) or, for a dialog session, by the
// window with RunEditorSession; the engine and the load computations open
// unnamed scopes inside these steps.

#include <string>
#include <string_view>

namespace StepName {

// ---- the grid, the buffer and one lesson ----------------------------------------
inline constexpr const char* Move = "перемещение занятия";
inline constexpr const char* SwapWithBuffer = "обмен с буфером";
inline constexpr const char* Fix = "закрепление занятия";
inline constexpr const char* Unfix = "открепление занятия";
inline constexpr const char* Unplace = "удаление занятия из расписания";
inline constexpr const char* Conducted = "отметка о проведении";
inline constexpr const char* NotConducted = "снятие отметки о проведении";
inline constexpr const char* ClearRoom = "очистка места проведения";
inline constexpr const char* SetRoom = "назначение аудитории";
inline constexpr const char* SetTeacher = "назначение преподавателя";

// ---- groups, teachers, the whole schedule -----------------------------------------
inline constexpr const char* OptimizeAll = "последовательная оптимизация всех групп";
inline constexpr const char* OptimizeGlobal = "глобальная оптимизация";
inline constexpr const char* Improve = "улучшение расписания";
inline constexpr const char* ClearAll = "очистка расписания";
inline constexpr const char* MarkConducted = "отметка о проведении занятий";
// gr, fio: UTF-8.
std::string OptimizeGroup(std::string_view gr);
std::string AssignRoomsGroup(std::string_view gr);
std::string ClearGroup(std::string_view gr);
std::string DeleteGroup(std::string_view gr);
std::string DeleteTeacher(std::string_view fio);

// ---- dialog sessions of the source-data editors -----------------------------------
inline constexpr const char* HourGrid = "изменение сетки часов";
inline constexpr const char* Teachers = "изменение списка преподавателей";
inline constexpr const char* Teacher = "изменение данных преподавателя";
inline constexpr const char* Categories = "изменение категорий преподавателей";
inline constexpr const char* Rooms = "изменение списка аудиторий";
inline constexpr const char* LessonTypes = "изменение типов занятий";
inline constexpr const char* Groups = "изменение списка групп";
inline constexpr const char* NewGroup = "создание новой группы";
inline constexpr const char* Curriculum = "изменение учебного плана";
inline constexpr const char* NewSubject = "ввод нового предмета";
inline constexpr const char* Lesson = "изменение свойств занятия";
inline constexpr const char* LessonTime = "изменение места и времени занятия";
inline constexpr const char* Streams = "изменение списка потоков";
inline constexpr const char* Stream = "изменение свойств потока";

// ---- the load dialogs ---------------------------------------------------------------
inline constexpr const char* LoadPlanning = "планирование учебной нагрузки";
inline constexpr const char* LoadDistribution = "распределение учебной нагрузки";
// The teacher-choice dialog opened from the load planning dialog.
inline constexpr const char* LoadTeacher = SetTeacher;

// ---- imports from the institution database ------------------------------------------
inline constexpr const char* ImportTeachers = "импорт преподавателей";
inline constexpr const char* ImportGroups = "импорт групп";
inline constexpr const char* ImportRooms = "перемещение аудиторий";
// tavrilo-cli's import of several tables at once.
inline constexpr const char* Import = "импорт";

} // namespace StepName
