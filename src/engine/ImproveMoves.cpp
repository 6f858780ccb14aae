// The strategies of the improvement pass: placing a unit directly, by an
// ejection chain (the movable lessons in the way are taken out, the unit is
// placed, and each of them is placed again elsewhere, directly or by a
// shorter chain), and giving a room in place, by moving the lesson that holds
// the room, or by moving the lesson itself.

#include "engine/ImproveSearch.h"

#include "engine/LessonScan.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"

#include <algorithm>

namespace {

// At most this many units are taken out of the way for one placement.
constexpr size_t MaxEjected = 2;
// Rooms tried for a room ejection.
constexpr size_t MaxAudsTried = 3;
// Lessons of a day or week tried for an ejection that makes room under a
// group's hour limit.
constexpr int MaxLimitTries = 12;
// How many of a subject's lessons a shift may move earlier, and the cells a
// shifted lesson tries (from the place its previous lesson leaves).
constexpr int MaxShift = 8;
constexpr int ShiftCells = 3;
// The ejection depth a shifted lesson may use to find its new place.
constexpr int ShiftEjectDepth = 1;

bool Overlaps(const TZanRec& o, const TTimePos& pos, int hours) {
    return o.Time.Defined() && o.Time.Ned == pos.Ned && o.Time.Day == pos.Day &&
           o.Time.Hour < pos.Hour + hours && pos.Hour < o.Time.Hour + o.Hours;
}

} // namespace

bool TImproveSearch::Blockers(const TUnit& u, const TTimePos& pos, size_t limit,
                              std::vector<TUnit>& out) {
    bool ok = true;
    auto take = [&](int k) {
        ok = TakeInTheWay(u, k, limit, out);
        return ok;
    };
    for (const int m : u) {
        const TZanRec z = Ras->Zan[m];
        const int hours = std::max(z.Hours, 1);
        Spend(1);
        ZanOfGrDay(*Ras, z.Gr, pos.Ned, pos.Day).ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
            if (o.Gr == z.Gr && Overlaps(o, pos, hours) && !(o.Pred == z.Pred && o.Num == z.Num))
                return take(k);
            return true;
        });
        if (!ok)
            return false;
    }
    // The stream's teacher and its room are taken over the longest copy.
    const int hours = UnitHours(u);
    const TStr<14> prep = UnitPrep(u);
    if (!prep.Empty()) {
        Spend(1);
        ZanOfPrepDay(*Ras, prep, pos.Ned, pos.Day).ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
            if (o.Prep == prep && Overlaps(o, pos, hours))
                return take(k);
            return true;
        });
    }
    return ok;
}

bool TImproveSearch::AudBlockers(const TUnit& u, const TTimePos& pos, const TStr<10>& aud,
                                 size_t limit, std::vector<TUnit>& out, bool inPlace) {
    const int hours = UnitHours(u);
    bool ok = true;
    Spend(1);
    ZanOfAudDay(*Ras, aud, pos.Ned, pos.Day).ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
        if (!(o.Aud == aud) || !Overlaps(o, pos, hours))
            return true;
        ok = TakeInTheWay(u, k, limit, out, inPlace);
        return ok;
    });
    return ok;
}

bool TImproveSearch::TakeInTheWay(const TUnit& u, int k, size_t limit, std::vector<TUnit>& out,
                                  bool inPlace) {
    if (std::find(u.begin(), u.end(), k) != u.end() || Contains(out, k))
        return true;
    TUnit b = LessonUnit(*Ras, k);
    if (!(inPlace ? Reroomable(b) : Movable(b)) || IsLocked(b) || out.size() >= limit)
        return false;
    out.push_back(std::move(b));
    return true;
}

bool TImproveSearch::Reroomable(const TUnit& u) const {
    const TTimePos t = Ras->Zan[u.front()].Time;
    for (const int k : u) {
        const TZanRec& z = Ras->Zan[k];
        if (z.Fix || z.History || !(z.Time == t) || !t.Defined())
            return false;
    }
    return true;
}

bool TImproveSearch::ReroomOrReplace(const std::vector<TUnit>& units,
                                     const std::vector<TTimePos>& at) {
    for (size_t i = 0; i < units.size(); ++i) {
        const size_t mark = Mark();
        if (GiveAudInPlace(units[i], at[i]))
            continue;
        Undo(mark);
        if (!Movable(units[i]) || !PlaceAnywhere(units[i], 0, CellOf(at[i])))
            return false;
    }
    return true;
}

bool TImproveSearch::PlaceAnywhere(const TUnit& u, int depth, int preferred) {
    const std::vector<int> cells = StartCells(u, preferred);
    for (const int c : cells) {
        if (OutOfWork())
            return false;
        if (PlaceUnit(u, Cells[static_cast<size_t>(c)], false))
            return true;
    }
    return depth > 0 && EjectPlace(u, depth, cells);
}

bool TImproveSearch::Replace(const std::vector<TUnit>& units, const std::vector<int>& from,
                             int depth) {
    for (size_t i = 0; i < units.size(); ++i)
        if (!PlaceAnywhere(units[i], depth, from[i]))
            return false;
    return true;
}

// The unit (released) is placed at one of the cells after the lessons in its
// way are taken out, and those are placed again.
bool TImproveSearch::EjectPlace(const TUnit& u, int depth, const std::vector<int>& cells) {
    Lock(u, true);
    bool placed = false;
    for (const int c : cells) {
        if (OutOfWork())
            break;
        const TTimePos pos = Cells[static_cast<size_t>(c)];
        const size_t mark = Mark();
        std::vector<TUnit> out;
        if (!Blockers(u, pos, MaxEjected, out))
            continue;
        std::vector<int> from;
        for (const TUnit& b : out) {
            from.push_back(CellOf(Ras->Zan[b.front()].Time));
            Release(b);
            Lock(b, true);
        }
        bool ok = PlaceUnit(u, pos, false);
        if (!ok && CheckUnit(u, pos) == PcOk) {
            // Only a room free over all its hours is missing: take one.
            const std::vector<TStr<10>> auds = CandidateAuds(u);
            for (size_t a = 0; a < auds.size() && a < MaxAudsTried && !ok; ++a) {
                const size_t roomMark = Mark();
                const size_t had = out.size();
                if (AudBlockers(u, pos, auds[a], MaxEjected, out) && out.size() > had) {
                    for (size_t i = had; i < out.size(); ++i) {
                        from.push_back(CellOf(Ras->Zan[out[i].front()].Time));
                        Release(out[i]);
                        Lock(out[i], true);
                    }
                    ok = PlaceUnit(u, pos, false);
                }
                if (!ok) {
                    Undo(roomMark);
                    for (size_t i = had; i < out.size(); ++i)
                        Lock(out[i], false);
                    out.resize(had);
                    from.resize(had);
                }
            }
        }
        if (!ok) {
            const int code = CheckUnit(u, pos);
            if (code == PcDayLimit || code == PcWeekLimit)
                ok = EjectForLimit(u, pos, code, out, from);
        }
        ok = ok && Replace(out, from, depth - 1) && LevelsHold(mark);
        for (const TUnit& b : out)
            Lock(b, false);
        if (ok) {
            placed = true;
            break;
        }
        Undo(mark);
    }
    Lock(u, false);
    return placed;
}

bool TImproveSearch::EjectForLimit(const TUnit& u, const TTimePos& pos, int code,
                                   std::vector<TUnit>& out, std::vector<int>& from) {
    const bool day = code == PcDayLimit;
    for (const int m : u) {
        const TZanRec z = Ras->Zan[m];
        std::vector<int> cands = CollectZan(
            *Ras, day ? ZanOfGrDay(*Ras, z.Gr, pos.Ned, pos.Day) : ZanOfGrWeek(*Ras, z.Gr, pos.Ned),
            [&](const TZanRec& o) {
                return o.Gr == z.Gr && o.Time.Defined() && o.Time.Ned == pos.Ned &&
                       (!day || (o.Time.Day == pos.Day && o.Pg == 1));
            });
        // The lessons of the unit's own subject first: moving its neighbour to
        // another week is what opens a place in the order of its lessons.
        std::stable_partition(cands.begin(), cands.end(),
                              [&](int k) { return Ras->Zan[k].Pred == z.Pred; });
        int tries = 0;
        for (const int k : cands) {
            if (tries >= MaxLimitTries || OutOfWork())
                break;
            if (std::find(u.begin(), u.end(), k) != u.end() || Contains(out, k))
                continue;
            TUnit b = LessonUnit(*Ras, k);
            if (!Movable(b) || IsLocked(b))
                continue;
            ++tries;
            const size_t mark = Mark();
            const int cell = CellOf(Ras->Zan[k].Time);
            Release(b);
            if (PlaceUnit(u, pos, false)) {
                Lock(b, true);
                out.push_back(std::move(b));
                from.push_back(cell);
                return true;
            }
            Undo(mark);
        }
    }
    return false;
}

bool TImproveSearch::PlaceTarget(int k, int depth, bool allowNoAud) {
    const TUnit u = UnplacedMovableUnit(k);
    if (u.empty())
        return false;
    std::vector<int> cells = StartCells(u, PreferredCell(u, true));
    // A subgroup lesson tries the time of its subgroup-1 lesson first, as the
    // optimizer glues them.
    const TZanRec& z = Ras->Zan[k];
    if (Ras->PlusPgAuto && z.Potok.Empty() && z.Pg > 1) {
        TZanRec key = z;
        key.Pg = 1;
        const int first = Ras->FindZan(key);
        const int c = first > 0 ? CellOf(Ras->Zan[first].Time) : -1;
        const auto at = std::find(cells.begin(), cells.end(), c);
        if (at != cells.end())
            std::rotate(cells.begin(), at, at + 1);
    }
    const size_t mark = Mark();
    for (const int c : cells) {
        if (OutOfWork())
            return false;
        if (PlaceUnit(u, Cells[static_cast<size_t>(c)], allowNoAud) && LevelsHold(mark))
            return true;
        Undo(mark);
    }
    if (allowNoAud || depth < 1)
        return false;
    return EjectPlace(u, depth, cells) || ShiftPlace(u, MaxShift);
}

bool TImproveSearch::ShiftPlace(const TUnit& u, int depth) {
    if (u.size() != 1 || depth < 1)
        return false;
    TZanRec key = Ras->Zan[u.front()];
    key.Num -= 1;
    const int prev = key.Num >= 1 ? Ras->FindZan(key) : -1;
    if (prev < 1 || !Ras->Zan[prev].Time.Defined())
        return false;
    const TUnit pu = LessonUnit(*Ras, prev);
    if (!Movable(pu) || IsLocked(pu))
        return false;
    const size_t mark = Mark();
    const int from = CellOf(Ras->Zan[prev].Time);
    Release(pu);
    Lock(u, true);
    Lock(pu, true);
    bool placed = false;
    int tries = 0;
    for (const int c : StartCells(u, from)) {
        if (OutOfWork() || ++tries > ShiftCells)
            break;
        const size_t tried = Mark();
        if (PlaceUnit(u, Cells[static_cast<size_t>(c)], false) &&
            (PlaceAnywhere(pu, ShiftEjectDepth, from) || ShiftPlace(pu, depth - 1)) &&
            LevelsHold(mark)) {
            placed = true;
            break;
        }
        Undo(tried);
    }
    Lock(u, false);
    Lock(pu, false);
    if (!placed)
        Undo(mark);
    return placed;
}

bool TImproveSearch::RoomTarget(int k, int depth) {
    const TUnit u = LessonUnit(*Ras, k);
    const TTimePos pos = Ras->Zan[k].Time;
    if (!pos.Defined())
        return false;
    // A lesson held together with another subgroup does not move, but may
    // change its room.
    for (const int m : u)
        if (Ras->Zan[m].Fix || Ras->Zan[m].History || !(Ras->Zan[m].Time == pos))
            return false;
    const int here = CellOf(pos);
    const size_t mark = Mark();
    // In place: a candidate room free over all its hours.
    if (GiveAudInPlace(u, pos) && LevelsHold(mark))
        return true;
    Undo(mark);
    if (OutOfWork())
        return false;
    // In place, after the lesson holding a candidate room moves out of it.
    Release(u);
    Lock(u, true);
    const std::vector<TStr<10>> auds = CandidateAuds(u);
    bool done = false;
    for (size_t a = 0; a < auds.size() && a < MaxAudsTried && !done && !OutOfWork(); ++a) {
        const size_t roomMark = Mark();
        std::vector<TUnit> out;
        if (AudBlockers(u, pos, auds[a], 1, out, true) && !out.empty()) {
            std::vector<TTimePos> at;
            for (const TUnit& b : out) {
                at.push_back(Ras->Zan[b.front()].Time);
                Release(b);
                Lock(b, true);
            }
            done = GiveAudInPlace(u, pos) && ReroomOrReplace(out, at) && LevelsHold(mark);
            for (const TUnit& b : out)
                Lock(b, false);
        }
        if (!done)
            Undo(roomMark);
    }
    Lock(u, false);
    if (done)
        return true;
    Undo(mark);
    if (depth < 1 || OutOfWork() || !Movable(u))
        return false;
    // Elsewhere: the lesson itself moves to a cell with a free room.
    Release(u);
    if (PlaceAnywhere(u, depth - 1, here) && LevelsHold(mark))
        return true;
    Undo(mark);
    return false;
}
