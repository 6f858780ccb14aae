/*
 * Chooses the candidate lessons a query walks through. A lookup fetches a bucket from the lesson
 * store's index, then a helper returns either a range over that bucket or one over the whole list.
 * Callers must still test each candidate, since neither range promises exact matches. A bucket
 * range points into the bucket rather than copying it, so it must be used while that bucket exists
 * unchanged.
 */
#include "engine/LessonScan.h"

namespace {
// The bucket of the index, or every lesson when the document asks for plain scans.
TZanRange Pick(const TRaspisaniy& ras, const std::vector<int>& bucket) {
    // Both forms go upwards through the list, so switching PlainScan on changes the work done and
    // not the order of candidates.
    return ras.PlainScan ? TZanRange(ras.ZanCount()) : TZanRange(bucket);
}
// The same for a bucket of a group, teacher or room name; an empty name has no
// buckets, so its lessons are found by scanning the whole list.
TZanRange PickNamed(const TRaspisaniy& ras, std::string_view name, const std::vector<int>& bucket) {
    return TZanIndex::Indexed(name) ? Pick(ras, bucket) : TZanRange(ras.ZanCount());
}
// The bucket argument is evaluated before this test, so the index lookup must accept EmptyName
// too, even though its result is then ignored.
TZanRange PickId(const TRaspisaniy& ras, int id, const std::vector<int>& bucket) {
    return id == TZanIndex::EmptyName ? TZanRange(ras.ZanCount()) : Pick(ras, bucket);
}
} // namespace

TZanRange ZanOfGrDayById(const TRaspisaniy& ras, int gr, int ned, int day) {
    return PickId(ras, gr, ras.Zan.Index().GrDayById(gr, ned, day));
}
TZanRange ZanOfPrepDayById(const TRaspisaniy& ras, int prep, int ned, int day) {
    return PickId(ras, prep, ras.Zan.Index().PrepDayById(prep, ned, day));
}
TZanRange ZanOfAudDayById(const TRaspisaniy& ras, int aud, int ned, int day) {
    return PickId(ras, aud, ras.Zan.Index().AudDayById(aud, ned, day));
}
TZanRange ZanOfGrWeekById(const TRaspisaniy& ras, int gr, int ned) {
    return PickId(ras, gr, ras.Zan.Index().GrWeekById(gr, ned));
}

TZanRange ZanOfGrDay(const TRaspisaniy& ras, std::string_view gr, int ned, int day) {
    return PickNamed(ras, gr, ras.Zan.Index().GrDay(gr, ned, day));
}
TZanRange ZanOfPrepDay(const TRaspisaniy& ras, std::string_view prep, int ned, int day) {
    return PickNamed(ras, prep, ras.Zan.Index().PrepDay(prep, ned, day));
}
TZanRange ZanOfAudDay(const TRaspisaniy& ras, std::string_view aud, int ned, int day) {
    return PickNamed(ras, aud, ras.Zan.Index().AudDay(aud, ned, day));
}
TZanRange ZanOfGrWeek(const TRaspisaniy& ras, std::string_view gr, int ned) {
    return PickNamed(ras, gr, ras.Zan.Index().GrWeek(gr, ned));
}
TZanRange ZanOfGr(const TRaspisaniy& ras, std::string_view gr) {
    return PickNamed(ras, gr, ras.Zan.Index().OfGr(gr));
}
TZanRange ZanOfPrep(const TRaspisaniy& ras, std::string_view prep) {
    return PickNamed(ras, prep, ras.Zan.Index().OfPrep(prep));
}
TZanRange ZanOfAud(const TRaspisaniy& ras, std::string_view aud) {
    return PickNamed(ras, aud, ras.Zan.Index().OfAud(aud));
}
// Goes straight to Pick: an empty group or subject name does not force a full scan here, so the
// index bucket itself has to cover such lessons.
TZanRange ZanOfSubject(const TRaspisaniy& ras, std::string_view gr, std::string_view pred) {
    return Pick(ras, ras.Zan.Index().OfSubject(gr, pred));
}
TZanRange ZanOfPotok(const TRaspisaniy& ras, std::string_view potok, int num) {
    return Pick(ras, ras.Zan.Index().OfPotok(potok, num));
}
