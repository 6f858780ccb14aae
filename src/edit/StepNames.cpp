/*
 * Builds the undo step names that carry a group or teacher name by appending it, already UTF-8, to
 * a fixed Russian phrase whose trailing space separates the two; nothing is trimmed or converted.
 */
#include "edit/StepNames.h"

namespace StepName {

namespace {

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

} // namespace StepName
