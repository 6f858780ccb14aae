/*
 * Translates between day numbers and positions in the hour grid, and lays the recorded changes
 * over the planned lessons. A change is keyed by lesson and planned date, so it applies only while
 * the lesson still stands on that date; StaleChanges lists the keys for which this no longer
 * holds. ChangedLesson and ChangedDay both go through Resolve, which starts from the plan and
 * overrides it field by field. The stored lessons are not altered.
 */
#include "model/ChangedDay.h"

#include "model/DateTime.h"
#include "model/ERasError.h"

#include <algorithm>

int GridDate(const TRasData& d, int ned, int day) {
    if (ned < 1 || ned > d.NedCount || ned > MaxNed || day < 1 || day > 7)
        return 0;
    return DayNumber(d.Ned[static_cast<size_t>(ned)].Days[day].Date);
}

// If a date occurs twice in the grid, the earliest week and day win; a date outside it gives a
// result whose InGrid is false.
TGridDay FindGridDay(const TRasData& d, int date) {
    // The grid's days run on from its start date, but a file may hold any
    // dates: look at each of them rather than count from the first.
    for (int n = 1; n <= d.NedCount && n <= MaxNed; ++n)
        for (int day = 1; day <= 7; ++day)
            if (GridDate(d, n, day) == date)
                return {n, day};
    return {};
}

TGridDay NeedGridDay(const TRasData& d, int date, const char* what) {
    const TGridDay day = FindGridDay(d, date);
    if (day.InGrid())
        return day;
    // Name the grid's dates, so that the planner sees which ones to give.
    int first = 0;
    int last = 0;
    for (int n = 1; n <= d.NedCount && n <= MaxNed; ++n)
        for (int wd = 1; wd <= 7; ++wd) {
            const int g = GridDate(d, n, wd);
            // Here 0 means that no date has been taken yet; a plain minimum would stay at 0.
            first = first == 0 ? g : std::min(first, g);
            last = std::max(last, g);
        }
    throw ERasError(std::string(what) + " " + DayText(date) + " не входит в сетку часов (с " +
                    DayText(first) + " по " + DayText(last) + ").");
}

// An unplaced lesson gives 0, as does a position outside the grid.
int PlannedDate(const TRasData& d, const TZanRec& z) {
    return z.Time.Defined() ? GridDate(d, z.Time.Ned, z.Time.Day) : 0;
}

// Only the four key fields of the probe are filled in. Callers must treat a result of 0 or less as
// not found.
int FindLesson(const TRaspisaniy& ras, const TLessonKey& key) {
    TZanRec probe;
    probe.Gr = key.Gr;
    probe.Pred = key.Pred;
    probe.Num = key.Num;
    probe.Pg = key.Pg;
    return ras.FindZan(probe);
}

namespace {

TChangedLesson Resolve(const TRaspisaniy& ras, int k, int planned) {
    TChangedLesson c;
    c.Index = k;
    c.Lesson = ras.Zan[k];
    c.Planned = planned;
    c.Date = planned;
    c.Hour = c.Lesson.Time.Hour;
    c.Prep = std::string(c.Lesson.Prep.View());
    c.Aud = std::string(c.Lesson.Aud.View());
    const TChanges& changes = ras.Constraints.Changes;
    // Looked up under the planned date, so a change recorded for an earlier placement of the
    // lesson is not applied.
    c.Change = changes.Find(KeyOfLesson(c.Lesson), planned);
    if (c.Change != nullptr) {
        const TLessonChange& ch = *c.Change;
        c.Cancelled = ch.Cancelled;
        if (!ch.Prep.empty())
            c.Prep = ch.Prep;
        if (!ch.Aud.empty())
            c.Aud = ch.Aud;
        if (ch.NewDate != 0)
            c.Date = ch.NewDate;
        if (ch.Hour != 0)
            c.Hour = ch.Hour;
    }
    // Tested after the overrides, so it concerns the substitute, if there is one, at the new date
    // and hour. A cancelled lesson is never flagged.
    c.TeacherAway =
        !c.Cancelled && !c.Prep.empty() && changes.Absent(c.Prep, c.Date, c.Hour, c.Lesson.Hours);
    return c;
}

} // namespace

TChangedLesson ChangedLesson(const TRaspisaniy& ras, int k) {
    return Resolve(ras, k, PlannedDate(ras, ras.Zan[k]));
}

std::vector<TChangedLesson> ChangedDay(const TRaspisaniy& ras, int date) {
    std::vector<TChangedLesson> day;
    const TGridDay at = FindGridDay(ras, date);
    const TChanges& changes = ras.Constraints.Changes;
    // The lessons moved here: found through their changes, not by a scan.
    std::vector<int> movedIn;
    for (const auto& [key, change] : changes.Lessons) {
        // A change that keeps its lesson on the same date is left out here, as the planned branch
        // below already lists that lesson.
        if (change.NewDate != date || key.second == date || change.Cancelled)
            continue;
        const int k = FindLesson(ras, key.first);
        if (k > 0 && PlannedDate(ras, ras.Zan[k]) == key.second)
            movedIn.push_back(k);
    }
    size_t next = 0;
    // The walk below moves one cursor through these indexes, so they must ascend: with 4 and 9,
    // the cursor waits at 4 until k reaches it, then at 9.
    std::sort(movedIn.begin(), movedIn.end());
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TTimePos& t = ras.Zan[k].Time;
        const bool planned = at.InGrid() && t.Defined() && t.Ned == at.Ned && t.Day == at.Day;
        const bool moved = next < movedIn.size() && movedIn[next] == k;
        if (moved)
            ++next;
        // A lesson moved away or cancelled is still listed on its planned day; its Date or
        // Cancelled field tells the caller.
        if (planned)
            day.push_back(Resolve(ras, k, date));
        else if (moved)
            day.push_back(ChangedLesson(ras, k));
    }
    return day;
}

std::vector<TChangeKey> StaleChanges(const TRaspisaniy& ras) {
    std::vector<TChangeKey> stale;
    for (const auto& [key, change] : ras.Constraints.Changes.Lessons) {
        const int k = FindLesson(ras, key.first);
        if (k <= 0 || PlannedDate(ras, ras.Zan[k]) != key.second)
            stale.push_back(key);
    }
    return stale;
}
