/*
 * Turns the recorded day changes into hours per teacher. Each change is matched to its lesson,
 * passed over if it is stale, later than the limit or on a stream copy, and then booked as a
 * cancellation or a substitution; one that names no other teacher books nothing.
 */
#include "load/SubstitutedLoad.h"

#include "load/StreamView.h"
#include "model/ChangedDay.h"

std::map<std::string, TSubstitutedHours> SubstitutedHours(const TRaspisaniy& ras, int until) {
    std::map<std::string, TSubstitutedHours> hours;
    if (ras.Constraints.Changes.Lessons.empty())
        return hours;
    const TStreamView streams(ras);
    TZanRec scratch;
    for (const auto& [key, change] : ras.Constraints.Changes.Lessons) {
        const auto& [lesson, date] = key;
        if (until != 0 && date > until)
            continue;
        const int k = FindLesson(ras, lesson);
        // A stream lesson's change is given to every group of it: the
        // counted lesson stands for all of them.
        if (k <= 0 || PlannedDate(ras, ras.Zan[k]) != date || !streams.CountedZan(k))
            continue;
        const TZanRec& z = streams.Zan(k, scratch);
        const std::string planned = z.Prep.Str();
        const int h = z.Hours;
        if (change.Cancelled) {
            if (!planned.empty())
                hours[planned].Cancelled += h;
        } else if (!change.Prep.empty() && change.Prep != planned) {
            // A 2-hour lesson of A taught by B adds 2 to A's Given and to B's Taken; without a
            // planned teacher only Taken grows.
            if (!planned.empty())
                hours[planned].Given += h;
            hours[change.Prep].Taken += h;
        }
    }
    return hours;
}
