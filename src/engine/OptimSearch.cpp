// The search for one lesson: the earliest cell at or after the start of its
// subject's previous lesson, walking the hour grid forward hour by hour.

#include "engine/OptimSearch.h"

#include "engine/Placement.h"
#include "engine/Rooms.h"

namespace {

constexpr TTimePos FirstHour{1, 1, 1};

void Count(TOptimRun& run, int TOptimStats::*field) {
    if (run.Opt.Stats)
        ++(run.Opt.Stats->*field);
}

void CountTry(TOptimRun& run) {
    if (run.Opt.Stats)
        ++run.Opt.Stats->Tries;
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

// Walks forward from s until the strict placement succeeds.
bool StrictPass(TOptimRun& run, const TZanRec& z, TTimePos s) {
    while (s.Defined()) {
        CountTry(run);
        if (PlaceZan(run.Ras, z, s) == PcOk)
            return true;
        s = run.Ras.NextTime(s);
    }
    return false;
}

// Walks forward from s until the lenient placement succeeds; answers whether
// it did.
bool LenientPass(TOptimRun& run, const TZanRec& z, TTimePos s) {
    while (s.Defined()) {
        CountTry(run);
        const int code = TryPlaceZan(run.Ras, z, s);
        if (code == PcOk || code == PcNoFreeAud)
            return true;
        s = run.Ras.NextTime(s);
    }
    return false;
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
    if (StrictPass(run, z, start))
        return Count(run, &TOptimStats::Strict);
    if (Stored(run, k).Time.Defined())
        return;
    if (LenientPass(run, z, LenientStart(run, k, z))) {
        AssignAud(run.Ras, Stored(run, k));
        return Count(run, &TOptimStats::Lenient);
    }
    Count(run, &TOptimStats::Unplaced);
}

// Releases every unfixed copy of the stream lesson (all groups, the lesson
// itself included), so that copies placed by earlier searches do not block
// the stream: their teacher, cells and hours would otherwise count against it.
void ReleaseStreamCopies(TOptimRun& run, const TZanRec& z) {
    auto it = run.Plan.StreamCopies.find(StreamKey(z));
    if (it == run.Plan.StreamCopies.end())
        return;
    for (int p : it->second) {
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
        ReleaseStreamCopies(run, z);
        z = Stored(run, k);
    }
    if (StrictPass(run, z, LenientStart(run, k, z)))
        return Count(run, &TOptimStats::Strict);
    if (Stored(run, k).Time.Defined())
        return;
    if (LenientPass(run, z, LenientStart(run, k, z))) {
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
