#include "engine/LessonScan.h"

namespace {
TZanRange All(const TRaspisaniy& ras) {
    return TZanRange(ras.ZanCount());
}
} // namespace

TZanRange ZanOfGrDay(const TRaspisaniy& ras, std::string_view, int, int) {
    return All(ras);
}
TZanRange ZanOfPrepDay(const TRaspisaniy& ras, std::string_view, int, int) {
    return All(ras);
}
TZanRange ZanOfAudDay(const TRaspisaniy& ras, std::string_view, int, int) {
    return All(ras);
}
TZanRange ZanOfGrWeek(const TRaspisaniy& ras, std::string_view, int) {
    return All(ras);
}
TZanRange ZanOfGr(const TRaspisaniy& ras, std::string_view) {
    return All(ras);
}
TZanRange ZanOfPrep(const TRaspisaniy& ras, std::string_view) {
    return All(ras);
}
TZanRange ZanOfAud(const TRaspisaniy& ras, std::string_view) {
    return All(ras);
}
TZanRange ZanOfSubject(const TRaspisaniy& ras, std::string_view, std::string_view) {
    return All(ras);
}
TZanRange ZanOfPotok(const TRaspisaniy& ras, std::string_view, int) {
    return All(ras);
}
