#include "engine/History.h"

#include "model/ChangedDay.h"
#include "model/RasEdit.h"

#include "model/TimeUtil.h"

namespace {
// begin <= t <= end, both comparisons defined (an unplaced lesson is outside).
bool InRange(const TTimePos& t, const TTimePos& begin, const TTimePos& end) {
    if (!t.Defined() || !begin.Defined() || !end.Defined())
        return false;
    return CompareTime(begin, t) <= 0 && CompareTime(t, end) <= 0;
}

// Where a lesson is taught: its planned start, or the date and hour its
// change gives (undefined when it moves off the grid). cancelled tells
// whether the change cancels it.
TTimePos TaughtAt(const TRaspisaniy& ras, const TZanRec& z, bool& cancelled) {
    cancelled = false;
    const TChanges& changes = ras.Constraints.Changes;
    if (changes.Lessons.empty() || !z.Time.Defined())
        return z.Time;
    const TLessonChange* ch = changes.Find(KeyOfLesson(z), PlannedDate(ras, z));
    if (ch == nullptr)
        return z.Time;
    cancelled = ch->Cancelled;
    TTimePos at = z.Time;
    if (ch->NewDate != 0) {
        const TGridDay day = FindGridDay(ras, ch->NewDate);
        if (!day.InGrid())
            return UndefinedTime;
        at.Ned = day.Ned;
        at.Day = day.Day;
    }
    if (ch->Hour != 0)
        at.Hour = ch->Hour;
    return at;
}
} // namespace

void HistoryMark(TRaspisaniy& ras, std::string_view gr, const TTimePos& begin, const TTimePos& end,
                 int mode) {
    TRasEdit edit(ras, "", RcLessons);
    const std::string_view key = CutKey<7>(gr);
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (!key.empty() && z.Gr != key)
            continue;
        bool cancelled = false;
        if (!InRange(TaughtAt(ras, z, cancelled), begin, end))
            continue;
        TZanRec c = z;
        c.History = mode == 0 ? true : mode == 1 ? false : !z.History;
        // A cancelled lesson is never conducted.
        if (cancelled)
            c.History = false;
        if (c.History != z.History)
            ras.Zan.Set(k, c);
    }
}
