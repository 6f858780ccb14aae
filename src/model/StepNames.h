#pragma once
// The names of the undo steps a user makes, in one table, as the undo menu
// shows them ("Отменить: перемещение занятия"). Texts are UTF-8. A step is
// opened by the edit layer (edit/Commands.h), for a dialog session by the
// window with RunEditorSession, or by one of the document's own operations
// (the last section), which name the step they make when nothing outside has
// opened one; the engine and the load computations open unnamed scopes
// inside these steps. The table lives with the model, the lowest layer, so
// that every layer takes its names from it.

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

// ---- the day-to-day changes of the term ---------------------------------------------
inline constexpr const char* AddAbsence = "отсутствие преподавателя";
inline constexpr const char* RemoveAbsence = "удаление отсутствия преподавателя";
inline constexpr const char* ChangeOnDate = "изменение занятия на дату";
inline constexpr const char* ClearChangeOnDate = "отмена изменения занятия на дату";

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
inline constexpr const char* GroupConstraints = "ограничения группы";
inline constexpr const char* TeacherConstraints = "ограничения преподавателя";
inline constexpr const char* RoomAvailability = "доступность аудитории";
inline constexpr const char* NoRoomLessons = "занятия без аудитории";
inline constexpr const char* ConstraintsFromTable = "ограничения из таблицы";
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

// ---- the document's own operations ----------------------------------------------------
// Each names the step it makes when it runs outside a named one. name: UTF-8.
inline constexpr const char* AddLesson = "добавление занятия";
inline constexpr const char* ChangeLesson = "изменение занятия";
inline constexpr const char* DeleteLesson = "удаление занятия";
inline constexpr const char* AddExtraLesson = "добавление дополнительного занятия";
inline constexpr const char* ChangeExtraLesson = "изменение дополнительного занятия";
inline constexpr const char* DeleteExtraLesson = "удаление дополнительного занятия";
inline constexpr const char* SortGroups = "сортировка групп";
inline constexpr const char* SortRooms = "сортировка аудиторий";
inline constexpr const char* SortTeachers = "сортировка преподавателей";
inline constexpr const char* SortCategories = "сортировка категорий";
inline constexpr const char* RecountHourGrid = "пересчет сетки часов";
inline constexpr const char* AddWeek = "добавление недели";
inline constexpr const char* DeleteWeek = "удаление недели";
inline constexpr const char* StartDate = "изменение даты начала";
inline constexpr const char* DeleteAllStreams = "удаление всех потоков";
inline constexpr const char* TypicalLessons = "изменение типовых занятий";
inline constexpr const char* PossibleRooms = "изменение возможных аудиторий";
inline constexpr const char* MakeSubjectLessons = "создание занятий предмета";
inline constexpr const char* DeleteSubjectLessons = "удаление занятий предмета";
inline constexpr const char* DeleteSubjectExtraLessons = "удаление дополнительных занятий предмета";
std::string ChangeWeek(int number);
std::string AddStream(std::string_view name);
std::string ChangeStream(std::string_view name);
std::string DeleteStream(std::string_view name);
std::string AddGroup(std::string_view gr);
std::string ClearGroupLessons(std::string_view gr);
std::string ReplaceGroupLessons(std::string_view gr);
std::string ImportGroup(std::string_view gr);
std::string AddRoom(std::string_view kodAud);
std::string ChangeRoom(std::string_view kodAud);
std::string DeleteRoom(std::string_view kodAud);
std::string AddSubject(std::string_view kod);
std::string ChangeSubject(std::string_view kod);
std::string DeleteSubject(std::string_view kod);
std::string CopyCurriculum(std::string_view fromGr);
std::string ChangeTeacher(std::string_view kod);
// DeleteTeacher above names the step of a teacher's deletion by its code too.

} // namespace StepName
