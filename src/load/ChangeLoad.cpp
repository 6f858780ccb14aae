/*
 * Builds the teaching load per teacher in two passes. The first sums the planned hours of placed
 * lessons. The second walks the day-to-day changes and books each one as hours cancelled, given
 * away or taken over, leaving Planned untouched. Both read lessons through the same stream view,
 * so they agree on which records count.
 */
#include "load/ChangeLoad.h"

#include "load/StreamView.h"
#include "model/ChangedDay.h"
#include "model/Raspisaniy.h"

namespace {

TChangeLoad& Of(TChangeLoads& loads, std::string_view prep) {
    auto it = loads.find(prep);
    if (it == loads.end())
        it = loads.emplace(std::string(prep), TChangeLoad{}).first;
    return it->second;
}

} // namespace

// Say A has 10 planned hours and B takes one 2-hour lesson: A gets SubstituteOut 2 and B
// SubstituteIn 2, so A's Taught() is 10 - 2 = 8.
TChangeLoads ChangeLoads(const TRaspisaniy& ras) {
    TChangeLoads loads;
    for (int i = 1; i <= ras.PrepCount; ++i)
        loads.emplace(ras.Prep[i].Kod.Str(), TChangeLoad{});
    const TStreamView view(ras);
    TZanRec scratch;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        if (!view.CountedZan(k))
            continue;
        const TZanRec& z = view.Zan(k, scratch);
        if (z.Time.Defined() && !z.Prep.Empty())
            Of(loads, z.Prep.View()).Planned += z.Hours;
    }
    for (const auto& [key, change] : ras.Constraints.Changes.Lessons) {
        // FindLesson's result is tested before it indexes ras.Zan; keep the k <= 0 test first.
        const int k = FindLesson(ras, key.first);
        // Of a stream lesson the counted record's change counts; the change
        // command gives the same change to every record of it.
        if (k <= 0 || !view.CountedZan(k) || PlannedDate(ras, ras.Zan[k]) != key.second)
            continue;
        const TZanRec& z = view.Zan(k, scratch);
        const std::string_view planned = z.Prep.View();
        if (change.Cancelled) {
            if (!planned.empty())
                Of(loads, planned).Cancelled += z.Hours;
        } else if (!change.Prep.empty() && change.Prep != planned) {
            // A lesson planned without a teacher takes hours from nobody, yet its substitute still
            // gains them.
            if (!planned.empty())
                Of(loads, planned).SubstituteOut += z.Hours;
            Of(loads, change.Prep).SubstituteIn += z.Hours;
        }
    }
    return loads;
}

TChangeLoad ChangeLoadOf(const TChangeLoads& loads, std::string_view prep) {
    const auto it = loads.find(prep);
    return it == loads.end() ? TChangeLoad{} : it->second;
}
