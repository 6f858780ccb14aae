// A push, a quality move of the improvement pass: a lesson goes to a cell
// where exactly one other lesson is in its way (its teacher's, or the one
// holding a room it may use), and that lesson moves on to the cell the first
// one left, or to an end or a gap of its own group's day, or to an end of
// another day of its week. It is an ejection chain of length two that looks
// only at the few places that do not open new gaps, so it costs little more
// than a direct move, while the rooms and teachers are nearly all taken.

#include "engine/ImproveSearch.h"

#include "engine/Placement.h"

#include <algorithm>

namespace {

// Candidate rooms whose holder a push tries at most.
constexpr size_t MaxPushRooms = 4;

} // namespace

std::vector<TUnit> TImproveSearch::PushBlockers(const TUnit& u, const TTimePos& pos) {
    std::vector<TUnit> out;
    if (!Blockers(u, pos, 1, out))
        return {};
    if (!out.empty())
        return out;
    // Nothing of its groups or teacher in the way: the lessons holding its
    // rooms, one room at a time.
    if (CheckUnit(u, pos) != PcOk || !FreeAud(u, pos).Empty())
        return {};
    const std::vector<TStr<10>> auds = CandidateAuds(u);
    for (size_t a = 0; a < auds.size() && out.size() < MaxPushRooms; ++a) {
        std::vector<TUnit> one;
        if (AudBlockers(u, pos, auds[a], 1, one) && one.size() == 1 && !Contains(out, one[0][0]))
            out.push_back(std::move(one[0]));
    }
    return out;
}

std::vector<int> TImproveSearch::PushCells(const TUnit& b, const TTimePos& from, int vacated) {
    std::vector<int> cells;
    if (vacated >= 0)
        cells.push_back(vacated);
    for (const int c : GroupDayEnds(b, from.Ned, from.Day))
        cells.push_back(c);
    for (int d = 1; d <= 7; ++d)
        if (d != from.Day && Ras->Ned[from.Ned].Days[d].WH > 0)
            for (const int c : GroupDayEnds(b, from.Ned, d))
                cells.push_back(c);
    return cells;
}

bool TImproveSearch::TryPushMove(const TUnit& u, int cell, TAccept accept) {
    if (cell < 0 || cell >= static_cast<int>(Cells.size()) || OutOfWork() || !UnitFitsDay(u, cell))
        return false;
    const TTimePos pos = Cells[static_cast<size_t>(cell)];
    if (Ras->Zan[u.front()].Time == pos)
        return false;
    const int vacated = CellOf(Ras->Zan[u.front()].Time);
    const std::vector<long long> before = ObjectiveNow();
    const size_t mark = Mark();
    Release(u);
    for (const TUnit& b : PushBlockers(u, pos)) {
        if (OutOfWork())
            break;
        const TTimePos from = Ras->Zan[b.front()].Time;
        const size_t tried = Mark();
        Release(b);
        if (PlaceUnit(u, pos, false)) {
            const size_t placed = Mark();
            for (const int c : PushCells(b, from, vacated)) {
                if (Cells[static_cast<size_t>(c)] == from || !UnitFitsDay(b, c) ||
                    !PlaceUnit(b, Cells[static_cast<size_t>(c)], false))
                    continue;
                if (Accepts(before, ObjectiveSince(mark), accept) && LevelsHold(mark))
                    return true;
                Undo(placed);
            }
        }
        Undo(tried);
    }
    Undo(mark);
    return false;
}
