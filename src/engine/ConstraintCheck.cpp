#include "engine/ConstraintCheck.h"

#include "engine/LeftOut.h"
#include "engine/Occupancy.h"
#include "engine/Placement.h"

namespace {

bool OffAt(const TOffMap& map, std::string_view key, const TTimePos& pos, int hours) {
    if (key.empty())
        return false;
    const TOffHours* off = FindOff(map, key);
    return off && off->AnyOff(pos.Ned, pos.Day, pos.Hour, hours);
}

// The hours of day (pos.Ned, pos.Day) the teacher already teaches: cells with
// a lesson, so that the copies of a stream lesson count once.
int PrepHoursOfDay(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos,
                   const TLeftOut* out) {
    const int wh = ras.Ned[static_cast<size_t>(pos.Ned)].Days[pos.Day].WH;
    int hours = 0;
    for (int h = 1; h <= wh; ++h) {
        const TTimePos at{pos.Ned, pos.Day, h};
        const int n =
            out ? CellPrepCountLeavingOut(ras, prep, at, 1, *out) : CellPrepCount(ras, prep, at, 1);
        hours += n >= 1;
    }
    return hours;
}

} // namespace

bool AudOff(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos, int hours) {
    return OffAt(ras.Constraints.AudOff, aud, pos, std::max(hours, 1));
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
    if (OffAt(c.AudOff, z.Aud, pos, n) && !NeedsNoRoom(c, z))
        return PcAudOff;
    if (!z.Prep.Empty()) {
        const int max = FindLimit(c.PrepDayMax, z.Prep);
        if (max > 0 && PrepHoursOfDay(ras, z.Prep, pos, leftOut) + z.Hours > max)
            return PcPrepDayMax;
    }
    return PcOk;
}
