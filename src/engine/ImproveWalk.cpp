// The ejection walk of the improvement pass: an unplaced unit that fits
// nowhere takes a cell from the lessons in its way (cells of its groups, its
// teacher, its room, the neighbours in its subject's order, or one lesson of a
// full day or week), and each of those is placed directly where it can be;
// the rest become the units to place next. Each step chooses among a few
// random cells the one that leaves the fewest hours to place; the walk goes
// on until every unit it took out is placed again, or it gives up and
// everything is taken back. Every unit it moves stays locked for the rest
// of the walk, so the walk never goes round in a circle.
//
// Unlike the bounded chains (ImproveMoves.cpp) it looks at one random branch
// at a time, and the driver repeats it with other random choices while the
// work lasts: long chains, which open a week's place by moving lessons
// through several full weeks, are found this way.

#include "engine/ImproveSearch.h"

#include "engine/LessonScan.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <random>
#include <set>

namespace {

// Steps of one walk, units waiting at once, and cells tried per step.
constexpr int MaxWalkSteps = 40;
constexpr size_t MaxHoles = 5;
constexpr int CellTries = 16;
// Units taken out at one step.
constexpr size_t MaxWalkEjected = 3;

} // namespace

std::vector<int> TImproveSearch::WalkCells(const TUnit& u) {
    const auto [lo, hi] = OrderRange(u, true);
    std::vector<int> out;
    for (int c = lo; c <= hi; ++c)
        if (UnitFitsDay(u, c))
            out.push_back(c);
    return out;
}

bool TImproveSearch::OrderBlockers(const TUnit& u, const TTimePos& pos, size_t limit,
                                   std::vector<TUnit>& out) {
    bool ok = true;
    for (const int m : u) {
        const TZanRec z = Ras->Zan[m];
        ZanOfSubject(*Ras, z.Gr, z.Pred).ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
            if (!(o.Gr == z.Gr) || !(o.Pred == z.Pred) || o.Pg != z.Pg || o.Num == z.Num ||
                !o.Time.Defined())
                return true;
            const int cmp = CompareTime(o.Time, pos);
            if (!(cmp == 0 || (o.Num < z.Num) == (cmp > 0)))
                return true;
            ok = TakeInTheWay(u, k, limit, out);
            return ok;
        });
        if (!ok)
            return false;
    }
    return true;
}

bool TImproveSearch::MayLeave(const TUnit& b, const TTimePos& pos, bool day) {
    const TZanRec& z = Ras->Zan[b.front()];
    if (!z.Time.Defined())
        return false;
    int lastDay = -1;
    for (const int c : StartCells(b, 0)) {
        const TTimePos& t = Cells[static_cast<size_t>(c)];
        const bool same = t.Ned == pos.Ned && (!day || t.Day == pos.Day);
        const int dayKey = t.Ned * 8 + t.Day;
        if (same || dayKey == lastDay)
            continue;
        lastDay = dayKey;
        Spend(1);
        const TNedRec& week = Ras->Ned[t.Ned];
        bool fits = true;
        for (const int m : b) {
            const TZanRec& o = Ras->Zan[m];
            const int hours = std::max(o.Hours, 1);
            fits =
                fits && GrHoursNed(*Ras, o.Gr.View(), t) + hours <= week.AH &&
                GrHoursDay(*Ras, o.Gr.View(), t) + (o.Pg == 1 ? hours : 0) <= week.Days[t.Day].AH;
        }
        if (fits)
            return true;
    }
    return false;
}

bool TImproveSearch::EjectForLimitAt(const TUnit& u, const TTimePos& pos, int code,
                                     std::minstd_rand& pick, std::vector<TUnit>& out,
                                     std::vector<int>& from) {
    const bool day = code == PcDayLimit;
    std::vector<int> cands;
    for (const int m : u) {
        const TZanRec z = Ras->Zan[m];
        const std::vector<int> some = CollectZan(
            *Ras, day ? ZanOfGrDay(*Ras, z.Gr, pos.Ned, pos.Day) : ZanOfGrWeek(*Ras, z.Gr, pos.Ned),
            [&](const TZanRec& o) {
                return o.Gr == z.Gr && o.Time.Defined() && o.Time.Ned == pos.Ned &&
                       (!day || (o.Time.Day == pos.Day && o.Pg == 1));
            });
        for (const int k : some)
            if (std::find(u.begin(), u.end(), k) == u.end() && !Contains(out, k))
                cands.push_back(k);
    }
    Spend(static_cast<long long>(cands.size()) / 8 + 1);
    // A random movable one, those that may go to another day or week with
    // room under its limit first: the walk's other tries choose others.
    std::shuffle(cands.begin(), cands.end(), pick);
    std::stable_partition(cands.begin(), cands.end(),
                          [&](int k) { return MayLeave(LessonUnit(*Ras, k), pos, day); });
    for (const int k : cands) {
        TUnit b = LessonUnit(*Ras, k);
        if (!Movable(b) || IsLocked(b))
            continue;
        from.push_back(CellOf(Ras->Zan[k].Time));
        Release(b);
        out.push_back(std::move(b));
        return true;
    }
    return false;
}

bool TImproveSearch::EjectAt(const TUnit& u, const TTimePos& pos, uint32_t seed,
                             std::vector<TUnit>& out, std::vector<int>& from) {
    std::minstd_rand pick(seed);
    if (!Blockers(u, pos, MaxWalkEjected, out) || !OrderBlockers(u, pos, MaxWalkEjected, out))
        return false;
    for (const TUnit& b : out) {
        from.push_back(CellOf(Ras->Zan[b.front()].Time));
        Release(b);
    }
    int code = CheckUnit(u, pos);
    // A full day or week: one lesson of it leaves (twice at most, for a
    // two-hour unit).
    for (int i = 0; i < 2 && (code == PcDayLimit || code == PcWeekLimit); ++i) {
        if (out.size() >= MaxWalkEjected || !EjectForLimitAt(u, pos, code, pick, out, from))
            return false;
        code = CheckUnit(u, pos);
    }
    if (code != PcOk && code != PcNoFreeAud)
        return false;
    if (!NoRoomUnit(u) && (code == PcNoFreeAud || FreeAud(u, pos).Empty())) {
        // No candidate room free over its hours: the lessons holding a random
        // one leave it.
        const std::vector<TStr<10>> auds = CandidateAuds(u);
        if (auds.empty())
            return false;
        const TStr<10>& aud = auds[pick() % auds.size()];
        const size_t had = out.size();
        if (!AudBlockers(u, pos, aud, MaxWalkEjected, out))
            return false;
        for (size_t i = had; i < out.size(); ++i) {
            from.push_back(CellOf(Ras->Zan[out[i].front()].Time));
            Release(out[i]);
        }
    }
    return PlaceUnit(u, pos, false);
}

bool TImproveSearch::EjectAndReplace(const TUnit& u, int cell, uint32_t seed,
                                     std::vector<TUnit>& out) {
    std::vector<int> from;
    if (!EjectAt(u, Cells[static_cast<size_t>(cell)], seed, out, from))
        return false;
    // What was taken out goes straight to a free place when it has one,
    // searched from where it stood.
    for (size_t i = 0; i < out.size(); ++i)
        PlaceAnywhere(out[i], 0, std::max(from[i], 0));
    return true;
}

int TImproveSearch::UnplacedHoursOf(const std::vector<TUnit>& units) const {
    int sum = 0;
    for (const TUnit& b : units)
        if (!Ras->Zan[b.front()].Time.Defined())
            sum += std::max(Ras->Zan[b.front()].Hours, 1);
    return sum;
}

bool TImproveSearch::WalkStep(const TUnit& u, std::vector<TUnit>& out) {
    const std::vector<int> cells = WalkCells(u);
    if (cells.empty())
        return false;
    int bestCell = -1;
    uint32_t bestSeed = 0;
    int bestHours = 0;
    for (int t = 0; t < CellTries && !OutOfWork(); ++t) {
        const int c = cells[Rng() % cells.size()];
        const uint32_t seed = static_cast<uint32_t>(Rng());
        const size_t mark = Mark();
        std::vector<TUnit> tried;
        if (EjectAndReplace(u, c, seed, tried)) {
            const int hours = UnplacedHoursOf(tried);
            if (hours == 0) {
                out = std::move(tried);
                return true;
            }
            if (bestCell < 0 || hours < bestHours) {
                bestCell = c;
                bestSeed = seed;
                bestHours = hours;
            }
        }
        Undo(mark);
    }
    if (bestCell < 0)
        return false;
    const size_t mark = Mark();
    if (EjectAndReplace(u, bestCell, bestSeed, out))
        return true;
    Undo(mark);
    out.clear();
    return false;
}

bool TImproveSearch::WalkTarget(int k) {
    const TUnit u = UnplacedMovableUnit(k);
    return !u.empty() && Walk(u, Mark());
}

bool TImproveSearch::RoomWalkTarget(int k) {
    const TUnit u = LessonUnit(*Ras, k);
    if (!Ras->Zan[k].Time.Defined() || !Movable(u))
        return false;
    const size_t mark = Mark();
    Release(u);
    return Walk(u, mark);
}

bool TImproveSearch::Walk(const TUnit& u, size_t mark) {
    std::vector<TUnit> holes{u};
    std::vector<TUnit> moved{u};
    Lock(u, true);
    bool placed = false;
    for (int step = 0; step < MaxWalkSteps && !OutOfWork(); ++step) {
        const TUnit h = holes.back();
        // A unit waiting under the last one may have a free place by now.
        if (step > 0 && PlaceAnywhere(h, 0, 0)) {
            holes.pop_back();
            if (holes.empty()) {
                placed = true;
                break;
            }
            continue;
        }
        std::vector<TUnit> out;
        if (!WalkStep(h, out))
            break;
        holes.pop_back();
        for (TUnit& b : out) {
            Lock(b, true);
            moved.push_back(b);
            if (!Ras->Zan[b.front()].Time.Defined())
                holes.push_back(std::move(b));
        }
        if (holes.empty()) {
            placed = true;
            break;
        }
        if (holes.size() > MaxHoles)
            break;
    }
    for (const TUnit& b : moved)
        Lock(b, false);
    if (placed && LevelsHold(mark))
        return true;
    Undo(mark);
    return false;
}
