#include "engine/LessonScan.h"

namespace {
// The bucket of the index, or every lesson when the document asks for plain scans.
TZanRange Pick(const TRaspisaniy& ras, const std::vector<int>& bucket) {
    return ras.PlainScan ? TZanRange(ras.ZanCount()) : TZanRange(bucket);
}
} // namespace

TZanRange ZanOfGrDay(const TRaspisaniy& ras, std::string_view gr, int ned, int day) {
    return Pick(ras, ras.Zan.Index().GrDay(gr, ned, day));
}
TZanRange ZanOfPrepDay(const TRaspisaniy& ras, std::string_view prep, int ned, int day) {
    return Pick(ras, ras.Zan.Index().PrepDay(prep, ned, day));
}
TZanRange ZanOfAudDay(const TRaspisaniy& ras, std::string_view aud, int ned, int day) {
    return Pick(ras, ras.Zan.Index().AudDay(aud, ned, day));
}
TZanRange ZanOfGrWeek(const TRaspisaniy& ras, std::string_view gr, int ned) {
    return Pick(ras, ras.Zan.Index().GrWeek(gr, ned));
}
TZanRange ZanOfGr(const TRaspisaniy& ras, std::string_view gr) {
    return Pick(ras, ras.Zan.Index().OfGr(gr));
}
TZanRange ZanOfPrep(const TRaspisaniy& ras, std::string_view prep) {
    return Pick(ras, ras.Zan.Index().OfPrep(prep));
}
TZanRange ZanOfAud(const TRaspisaniy& ras, std::string_view aud) {
    return Pick(ras, ras.Zan.Index().OfAud(aud));
}
TZanRange ZanOfSubject(const TRaspisaniy& ras, std::string_view gr, std::string_view pred) {
    return Pick(ras, ras.Zan.Index().OfSubject(gr, pred));
}
TZanRange ZanOfPotok(const TRaspisaniy& ras, std::string_view potok, int num) {
    return Pick(ras, ras.Zan.Index().OfPotok(potok, num));
}
