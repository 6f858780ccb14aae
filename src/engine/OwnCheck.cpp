/*
 * Answers how a lesson stands, or would stand after a move, and whether its room is really its
 * own. Both placement checks go through one helper that unplaces the lesson's unit inside a store
 * probe, runs the check and writes the saved records back. The room tests change nothing: they
 * scan the room's day and pass over the unit by position.
 */
#include "engine/OwnCheck.h"

#include "engine/ConstraintCheck.h"
#include "engine/LessonScan.h"
#include "engine/Placement.h"

#include <algorithm>

std::vector<int> LessonUnit(const TRaspisaniy& ras, int k) {
    const TZanRec& z = ras.Zan[k];
    if (z.Potok.Empty())
        return {k};
    std::vector<int> unit = StreamLessons(ras, z.Potok, z.Num);
    if (std::find(unit.begin(), unit.end(), k) == unit.end())
        unit.push_back(k);
    return unit;
}

namespace {

// Runs check with lesson k's unit taken out of the grid, then puts it back.
template <class TCheck> int WithUnitLeftOut(TRaspisaniy& ras, int k, TCheck check) {
    return ras.Probe([&] {
        const std::vector<int> unit = LessonUnit(ras, k);
        std::vector<TZanRec> kept;
        kept.reserve(unit.size());
        for (const int m : unit) {
            // The record is saved before its time is cleared, since the write back needs the
            // original.
            kept.push_back(ras.Zan[m]);
            TZanRec out = ras.Zan[m];
            out.Time = UndefinedTime;
            ras.Zan.Set(m, out);
        }
        const int code = check();
        for (size_t i = unit.size(); i-- > 0;)
            ras.Zan.Set(unit[i], kept[i]);
        return code;
    });
}

} // namespace

int OwnPlaceCheck(TRaspisaniy& ras, int k) {
    // A copy, not a reference: the stored record has no time while the check runs.
    const TZanRec z = ras.Zan[k];
    if (!z.Time.Defined())
        return PcUndefined;
    return WithUnitLeftOut(ras, k, [&] { return CheckPlace(ras, z, z.Time); });
}

int MovedPlaceCheck(TRaspisaniy& ras, int k, const TTimePos& pos) {
    if (k < 1 || k > ras.ZanCount() || !pos.Defined())
        return PcUndefined;
    const TZanRec z = ras.Zan[k];
    return WithUnitLeftOut(ras, k, [&] {
        // A moved stream must suit its other groups too, so their lessons are checked as well.
        return z.Potok.Empty() ? CheckPlace(ras, z, pos) : CheckPlacePotok(ras, z, pos);
    });
}

bool AudFreeOver(const TRaspisaniy& ras, const TStr<10>& aud, const TTimePos& pos, int hours,
                 const std::vector<int>& unit) {
    if (aud.Empty())
        return false;
    if (!ras.Constraints.AudOff.empty() && AudOff(ras, aud, pos, hours))
        return false;
    const long long from = pos.Hour;
    const long long to = from + hours; // exclusive
    bool free = true;
    ZanOfAudDay(ras, aud, pos.Ned, pos.Day).ForEach(ras.Zan, [&](int k, const TZanRec& o) {
        if (!(o.Aud == aud) || !o.Time.Defined() || o.Time.Ned != pos.Ned || o.Time.Day != pos.Day)
            return true;
        const long long oFrom = o.Time.Hour;
        const long long oTo = oFrom + o.Hours;
        // Half-open ranges: hours 3 and 4 are [3, 5), so a lesson starting at 5 does not clash,
        // one starting at 4 does.
        if (oFrom < to && from < oTo && std::find(unit.begin(), unit.end(), k) == unit.end()) {
            free = false;
            return false;
        }
        return true;
    });
    return free;
}

bool LessonWithoutAud(const TRaspisaniy& ras, int k) {
    const TZanRec& z = ras.Zan[k];
    if (!z.Time.Defined())
        return false;
    if (!ras.Constraints.Empty() && NeedsNoRoom(ras.Constraints, z))
        return false;
    if (z.Aud.Empty())
        return true;
    // Zero hours count as one; an empty range would miss a lesson starting at the same hour.
    return !AudFreeOver(ras, z.Aud, z.Time, std::max(z.Hours, 1), LessonUnit(ras, k));
}
