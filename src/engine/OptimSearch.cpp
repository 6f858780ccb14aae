// The search for one lesson: the earliest cell at or after the start of its
// subject's previous lesson, walking the hour grid forward hour by hour.

#include "engine/OptimSearch.h"

#include "engine/Placement.h"
#include "engine/Rooms.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <climits>

namespace {

constexpr TTimePos FirstHour{1, 1, 1};

void Count(TOptimRun& run, int TOptimStats::*field) {
    if (run.Opt.Stats)
        ++(run.Opt.Stats->*field);
}

// The placement checks of single lessons one attempt makes: a stream lesson
// is checked in every group it has, the lessons of its stream and number
// (which a run never changes).
long long ChecksPerTry(const TOptimRun& run, const TZanRec& z) {
    if (!run.Opt.Stats || z.Potok.Empty())
        return 1;
    const size_t copies = std::max<size_t>(run.Ras.Zan.Index().OfPotok(z.Potok, z.Num).size(), 1);
    return static_cast<long long>(std::min<size_t>(copies, MaxPotokZan));
}

void CountTry(TOptimRun& run, long long checks) {
    if (!run.Opt.Stats)
        return;
    ++run.Opt.Stats->Tries;
    run.Opt.Stats->Checks += checks;
}

// The start of the lesson numbered Num - 1 of the same group, subject and
// subgroup; undefined when that lesson is unplaced. Without such a lesson the
// walk starts at the first hour of the grid.
TTimePos PrevStart(const TOptimRun& run, int k) {
    const int prev = run.Plan.Prev[k];
    return prev > 0 ? run.Ras.Zan[prev].Time : FirstHour;
}

// The strict pass of a single lesson starts at the first hour only for
// lesson 1 (or below); the lenient pass, and both passes of a stream lesson,
// also for a subgroup lesson.
TTimePos StrictStart(const TOptimRun& run, int k, const TZanRec& z) {
    return z.Num <= 1 ? FirstHour : PrevStart(run, k);
}

TTimePos LenientStart(const TOptimRun& run, int k, const TZanRec& z) {
    return z.Num == 1 || z.Pg > 1 ? FirstHour : PrevStart(run, k);
}

const TZanRec& Stored(const TOptimRun& run, int k) {
    return run.Ras.Zan[run.Plan.Self[k]];
}

// The earliest start among the later lessons of the subject and subgroup of
// lesson k (undefined when none is placed). From there on every cell breaks the
// order of the subject's lessons, so the placement check refuses every cell a
// walk would still try, and the walk ends there. Nothing changes during a walk
// but its own placement, so the limit holds for both passes.
// The series of the plan holds the first lesson of each number, as the
// store's subject index does, so the store's tree of starts answers at once
// for a series it holds; a series it does not (numbers past its range) is
// walked.
TTimePos OrderLimit(const TOptimRun& run, int k, const TZanRec& z) {
    TTimePos limit = UndefinedTime;
    if (!run.Opt.EndHopelessWalks || run.Plan.SeriesOf[k] < 0)
        return limit;
    const std::vector<int>& byNum = run.Plan.Series[static_cast<size_t>(run.Plan.SeriesOf[k])];
    const long long last = static_cast<long long>(byNum.size()) - 1;
    if (!run.Ras.WalkSeries && z.Pg >= 0 && z.Pg <= MaxSubgroups &&
        last <= TZanIndex::MaxSeriesNum) {
        // z has the key of lesson k, so k's subject is z's.
        const TZanIndex& index = run.Ras.Zan.Index();
        const TStartSpan later = index.StartSpan(
            index.SubjectOf(k), z.Pg, static_cast<long long>(std::max(z.Num, 0)) + 1, last);
        return later.Any ? later.Earliest : limit;
    }
    for (size_t j = static_cast<size_t>(std::max(z.Num, 0)) + 1; j < byNum.size(); ++j) {
        if (byNum[j] == 0)
            continue;
        const TTimePos& t = run.Ras.Zan[byNum[j]].Time;
        if (t.Defined() && (!limit.Defined() || CompareTime(t, limit) < 0))
            limit = t;
    }
    return limit;
}

// The walk goes on while s is a cell of the grid before the limit.
bool GoesOn(const TTimePos& s, const TTimePos& limit) {
    return s.Defined() && (!limit.Defined() || CompareTime(s, limit) < 0);
}

// The first cell after s that a refusal with code can leave undecided. The
// checks that come before the day limit in the placement check do not depend
// on the hour either but for the cells they test, so a lesson (or a copy of a
// stream lesson) that does not fit into the day or meets its group's day limit
// at one hour is refused at every later hour of that day, and one that meets
// the week limit at every later hour of the week; nothing changes during a
// walk but its own placement.
TTimePos AfterRefusal(const TOptimRun& run, const TTimePos& s, int code) {
    if (run.Opt.SkipRefusedDays) {
        if (code == PcNoRoomInDay || code == PcDayLimit)
            return run.Ras.NextTime(TTimePos{s.Ned, s.Day, INT_MAX});
        if (code == PcWeekLimit)
            return run.Ras.NextTime(TTimePos{s.Ned, 7, INT_MAX});
    }
    return run.Ras.NextTime(s);
}

// The walk's next cell after a refusal at s. The cells passed over count as
// tries, as the walk through them counted them, so that the counters keep
// their meaning.
TTimePos NextCell(TOptimRun& run, const TTimePos& s, int code, const TTimePos& limit,
                  long long checks) {
    const TTimePos next = AfterRefusal(run, s, code);
    if (!run.Opt.Stats)
        return next;
    for (TTimePos p = run.Ras.NextTime(s); GoesOn(p, limit) && !(p == next);
         p = run.Ras.NextTime(p)) {
        CountTry(run, checks);
        ++run.Opt.Stats->Skipped;
    }
    return next;
}

// Walks forward from s until place(cell) answers a code that accept takes.
template <class Place, class Accept>
bool Walk(TOptimRun& run, int k, const TZanRec& z, TTimePos s, Place place, Accept accept) {
    const TTimePos limit = OrderLimit(run, k, z);
    const long long checks = ChecksPerTry(run, z);
    while (GoesOn(s, limit)) {
        CountTry(run, checks);
        const int code = place(s);
        if (accept(code))
            return true;
        s = NextCell(run, s, code, limit, checks);
    }
    return false;
}

// Walks forward from s until the strict placement succeeds.
bool StrictPass(TOptimRun& run, int k, const TZanRec& z, TTimePos s) {
    return Walk(
        run, k, z, s, [&](const TTimePos& at) { return PlaceZan(run.Ras, z, at); },
        [](int code) { return code == PcOk; });
}

// Walks forward from s until the lenient placement succeeds; answers whether
// it did.
bool LenientPass(TOptimRun& run, int k, const TZanRec& z, TTimePos s) {
    return Walk(
        run, k, z, s, [&](const TTimePos& at) { return TryPlaceZan(run.Ras, z, at); },
        [](int code) { return code == PcOk || code == PcNoFreeAud; });
}

// Subgroup gluing: the lesson takes the time of its subgroup-1 lesson, without
// a check and without a room.
void Glue(TOptimRun& run, int k, TZanRec z) {
    z.Time = run.Ras.Zan[run.Plan.Glue[k]].Time;
    run.Ras.Zan.Set(run.Plan.Self[k], z);
    Count(run, &TOptimStats::Glued);
}

void SingleSearch(TOptimRun& run, int k, const TZanRec& z) {
    const TTimePos start = StrictStart(run, k, z);
    // Without a subgroup-1 lesson there is nothing to glue to: the lesson is
    // searched for on its own.
    if (z.Pg > 1 && run.Ras.PlusPgAuto && run.Plan.Glue[k] > 0)
        return Glue(run, k, z);
    if (StrictPass(run, k, z, start))
        return Count(run, &TOptimStats::Strict);
    if (Stored(run, k).Time.Defined())
        return;
    if (LenientPass(run, k, z, LenientStart(run, k, z))) {
        AssignAud(run.Ras, Stored(run, k));
        return Count(run, &TOptimStats::Lenient);
    }
    Count(run, &TOptimStats::Unplaced);
}

// Releases every unfixed copy of the stream lesson (all groups, the lesson
// itself included), so that copies placed by earlier searches do not block
// the stream: their teacher, cells and hours would otherwise count against it.
void ReleaseStreamCopies(TOptimRun& run, int k) {
    const int copies = run.Plan.CopiesOf[static_cast<size_t>(k)];
    if (copies < 0)
        return;
    for (int p : run.Plan.Copies[static_cast<size_t>(copies)]) {
        TZanRec c = run.Ras.Zan[p];
        if (c.Fix || (c.Time == UndefinedTime && c.Aud.Empty()))
            continue;
        c.Time = UndefinedTime;
        c.Aud.Clear();
        run.Ras.Zan.Set(p, c);
    }
}

void StreamSearch(TOptimRun& run, int k, TZanRec z) {
    if (run.Opt.ReleaseStreamCopies) {
        ReleaseStreamCopies(run, k);
        z = Stored(run, k);
    }
    if (StrictPass(run, k, z, LenientStart(run, k, z)))
        return Count(run, &TOptimStats::Strict);
    if (Stored(run, k).Time.Defined())
        return;
    if (LenientPass(run, k, z, LenientStart(run, k, z))) {
        AssignAudPotok(run.Ras, Stored(run, k));
        return Count(run, &TOptimStats::Lenient);
    }
    Count(run, &TOptimStats::Unplaced);
}

} // namespace

void TreatLesson(TOptimRun& run, int k) {
    const TZanRec z = run.Ras.Zan[k];
    if (z.Fix) {
        // A fixed lesson keeps its time; it only gets a room when it has none.
        if (z.Aud.Empty())
            AssignAud(run.Ras, z);
        return;
    }
    Count(run, &TOptimStats::Searched);
    if (z.Potok.Empty())
        SingleSearch(run, k, z);
    else
        StreamSearch(run, k, z);
}
