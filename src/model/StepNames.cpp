/*
 * Builds the step names that carry a value, by appending a group, teacher, stream, room or subject
 * to a fixed Russian phrase. The text functions share With, while the week's name converts its
 * number itself. Each call returns a new string, so a result does not depend on the argument's
 * lifetime.
 */
#include "model/StepNames.h"

namespace StepName {

namespace {

// The view is copied into a string first, so it need not end in a null character. No separator is
// added: each phrase must end in its own blank, and an empty name leaves that blank at the end.
std::string With(const char* what, std::string_view name) {
    return std::string(what) + std::string(name);
}

} // namespace

std::string OptimizeGroup(std::string_view gr) {
    return With("оптимизация группы ", gr);
}
std::string AssignRoomsGroup(std::string_view gr) {
    return With("назначение аудиторий группы ", gr);
}
std::string ClearGroup(std::string_view gr) {
    return With("очистка расписания группы ", gr);
}
std::string DeleteGroup(std::string_view gr) {
    return With("удаление группы ", gr);
}
std::string DeleteTeacher(std::string_view fio) {
    return With("удаление преподавателя ", fio);
}

// The number is shown as passed, with no shift: 3 gives "изменение недели 3".
std::string ChangeWeek(int number) {
    return "изменение недели " + std::to_string(number);
}
std::string AddStream(std::string_view name) {
    return With("добавление потока ", name);
}
std::string ChangeStream(std::string_view name) {
    return With("изменение потока ", name);
}
std::string DeleteStream(std::string_view name) {
    return With("удаление потока ", name);
}
std::string AddGroup(std::string_view gr) {
    return With("добавление группы ", gr);
}
// Worded apart from ClearGroup, so that the two steps can be told from each other in the menu.
std::string ClearGroupLessons(std::string_view gr) {
    return With("удаление занятий группы ", gr);
}
std::string ReplaceGroupLessons(std::string_view gr) {
    return With("замена занятий группы ", gr);
}
std::string ImportGroup(std::string_view gr) {
    return With("импорт группы ", gr);
}
std::string AddRoom(std::string_view kodAud) {
    return With("добавление аудитории ", kodAud);
}
std::string ChangeRoom(std::string_view kodAud) {
    return With("изменение аудитории ", kodAud);
}
std::string DeleteRoom(std::string_view kodAud) {
    return With("удаление аудитории ", kodAud);
}
std::string AddSubject(std::string_view kod) {
    return With("добавление предмета ", kod);
}
std::string ChangeSubject(std::string_view kod) {
    return With("изменение предмета ", kod);
}
std::string DeleteSubject(std::string_view kod) {
    return With("удаление предмета ", kod);
}
// The group named is the one passed as the source, not the one receiving the curriculum.
std::string CopyCurriculum(std::string_view fromGr) {
    return With("копирование учебного плана группы ", fromGr);
}
std::string ChangeTeacher(std::string_view kod) {
    return With("изменение преподавателя ", kod);
}

} // namespace StepName
