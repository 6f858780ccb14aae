/*
 * Tests lessons against the planner's unavailable hours and hour limits. The placement check asks
 * whether a lesson could stand at a given position and answers with the code of the first
 * constraint broken, while the AtLesson tests look at a lesson where it already is. Both go
 * through one lookup, in which an empty key or a key without an entry never blocks. Only the daily
 * maximum scans the stored lessons.
 */
#include "engine/ConstraintCheck.h"

#include "engine/LeftOut.h"
#include "engine/LessonScan.h"
#include "engine/Occupancy.h"
#include "engine/Placement.h"

#include <algorithm>
#include <bit>

namespace {

bool OffAt(const TOffMap& map, std::string_view key, const TTimePos& pos, int hours) {
    if (key.empty())
        return false;
    const TOffHours* off = FindOff(map, key);
    return off && off->AnyOff(pos.Ned, pos.Day, pos.Hour, hours);
}

// The hours of day (pos.Ned, pos.Day) the teacher already teaches, among
// hours 1..wh: the hours its lessons cover, so that the copies of a stream
// lesson count once. One pass over the teacher's lessons of the day.
int PrepHoursOfDay(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos,
                   const TLeftOut* out) {
    const std::string_view key = CutKey<14>(prep);
    // The cap at MaxDayWH bounds the shift that builds the mask below.
    const int wh = std::min(ras.Ned[static_cast<size_t>(pos.Ned)].Days[pos.Day].WH, MaxDayWH);
    THourMask covered = 0;
    ZanOfPrepDay(ras, key, pos.Ned, pos.Day).ForEach(ras.Zan, [&](int k, const TZanRec& o) {
        if (!o.Time.Defined() || !(o.Prep == key) || o.Time.Ned != pos.Ned ||
            o.Time.Day != pos.Day || o.Hours < 1 || (out && out->Has(k)))
            return true;
        // Hours are 1-based and bit h-1 stands for hour h. In a day of 8 hours, a lesson at hour 3
        // lasting 2 sets bits 2 and 3, and another at hour 4 lasting 2 adds only bit 4, giving 3
        // hours. The end is summed in long long so that large values cannot overflow int.
        const long long from = std::max(o.Time.Hour, 1);
        const long long to =
            std::min<long long>(static_cast<long long>(o.Time.Hour) + o.Hours - 1, wh);
        for (long long h = from; h <= to; ++h)
            covered |= THourMask{1} << (h - 1);
        return true;
    });
    return std::popcount(covered);
}

} // namespace

bool AudOff(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos, int hours) {
    return OffAt(ras.Constraints.AudOff, aud, pos, std::max(hours, 1));
}

bool PrepOffAtLesson(const TRaspisaniy& ras, const TZanRec& z) {
    return z.Time.Defined() && OffAt(ras.Constraints.PrepOff, z.Prep, z.Time, std::max(z.Hours, 1));
}

bool GrOffAtLesson(const TRaspisaniy& ras, const TZanRec& z) {
    return z.Time.Defined() && OffAt(ras.Constraints.GrOff, z.Gr, z.Time, std::max(z.Hours, 1));
}

bool AudOffAtLesson(const TRaspisaniy& ras, const TZanRec& z) {
    return z.Time.Defined() && !NeedsNoRoom(ras.Constraints, z) &&
           OffAt(ras.Constraints.AudOff, z.Aud, z.Time, std::max(z.Hours, 1));
}

bool LacksAud(const TRaspisaniy& ras, const TZanRec& z) {
    return z.Aud.Empty() && (ras.Constraints.Empty() || !NeedsNoRoom(ras.Constraints, z));
}

int GrOwnDayLimit(const TRaspisaniy& ras, std::string_view gr, int gridDayLimit) {
    return gridDayLimit > 0 ? FindLimit(ras.Constraints.GrDayMax, gr) : 0;
}

int GrOwnWeekLimit(const TRaspisaniy& ras, std::string_view gr, int gridWeekLimit) {
    return gridWeekLimit > 0 ? FindLimit(ras.Constraints.GrWeekMax, gr) : 0;
}

int ConstraintCheck(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                    const TLeftOut* leftOut) {
    const TConstraints& c = ras.Constraints;
    const int n = std::max(z.Hours, 1);
    if (OffAt(c.PrepOff, z.Prep, pos, n))
        return PcPrepOff;
    if (OffAt(c.GrOff, z.Gr, pos, n))
        return PcGrOff;
    // An unavailable room is no obstacle to a lesson that needs none, even if one is recorded.
    if (OffAt(c.AudOff, z.Aud, pos, n) && !NeedsNoRoom(c, z))
        return PcAudOff;
    if (!z.Prep.Empty()) {
        const int max = FindLimit(c.PrepDayMax, z.Prep);
        // Reaching the maximum is allowed, passing it is not: with a limit of 6 and 4 hours
        // taught, a 2-hour lesson fits and a 3-hour one is refused.
        if (max > 0 && PrepHoursOfDay(ras, z.Prep, pos, leftOut) + z.Hours > max)
            return PcPrepDayMax;
    }
    return PcOk;
}
