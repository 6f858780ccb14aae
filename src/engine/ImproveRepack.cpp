// Re-packing a group's day, a quality move of the improvement pass: every
// movable lesson of the day is taken off and the day is laid out again as
// one block of hours without gaps, the fixed and conducted lessons staying
// where they are. Single moves cannot close a gap whose neighbours are taken
// by the lessons' teachers; a new order of the whole day often can (the
// first lesson to the end, the others one hour earlier). Each block start
// is tried with the first order that fits (found by a small search over the
// hours of the block), and the best layout by the objective is kept when
// `accept` keeps it and every level of the placement check holds.

#include "engine/ImproveSearch.h"

#include "engine/LessonScan.h"
#include "engine/Placement.h"

#include <algorithm>
#include <bit>

namespace {

// Nodes of the search for one block start at most.
constexpr int MaxRepackNodes = 2000;
// Movable lessons of a day a re-pack takes at most.
constexpr size_t MaxRepackUnits = 10;

} // namespace

int TImproveSearch::DayLesson(const TUnit& u, const TStr<7>& gr) const {
    for (const int k : u)
        if (Ras->Zan[k].Gr == gr)
            return k;
    return u.front();
}

bool TImproveSearch::RepackOrder(TRepack& r, int hour, int last, std::vector<int>& hourOf,
                                 int& nodes) {
    while (hour <= last && (r.Fixed >> hour & 1u))
        ++hour;
    if (hour > last)
        return true;
    if (++nodes > MaxRepackNodes)
        return false;
    for (size_t i = 0; i < r.Units.size(); ++i) {
        if (hourOf[i] >= 0 || !r.Fits[i][static_cast<size_t>(hour)])
            continue;
        const int hours = r.Hours[i];
        const unsigned span = ((1u << hours) - 1u) << hour;
        if (hour + hours - 1 > last || (span & r.Fixed))
            continue;
        // A subject's lessons keep their order within the day.
        bool inOrder = true;
        for (size_t j = 0; j < r.Units.size() && inOrder; ++j)
            if (j != i && r.Subject[j] == r.Subject[i] && r.Num[j] < r.Num[i] && hourOf[j] < 0)
                inOrder = false;
        if (!inOrder)
            continue;
        hourOf[i] = hour;
        if (RepackOrder(r, hour + hours, last, hourOf, nodes))
            return true;
        hourOf[i] = -1;
    }
    return false;
}

bool TImproveSearch::PlaceRepack(const TRepack& r, const std::vector<int>& hourOf) {
    for (size_t i = 0; i < r.Units.size(); ++i)
        if (!PlaceUnit(r.Units[i], TTimePos{r.Ned, r.Day, hourOf[i]}, false))
            return false;
    return true;
}

bool TImproveSearch::RepackDay(const TQualityTrack::TBadDay& day, TAccept accept) {
    if (day.Teacher || OutOfWork())
        return false;
    TRepack r;
    r.Ned = day.Ned;
    r.Day = day.Day;
    const TStr<7>& gr = Ras->Gr[day.Object].Name;
    const unsigned mask = Track->MaskOf(day);
    r.Units = UnitsOfDay(day, r.Ned, r.Day);
    if (r.Units.empty() || r.Units.size() > MaxRepackUnits)
        return false;
    unsigned movable = 0;
    for (const TUnit& u : r.Units) {
        const TZanRec& z = Ras->Zan[DayLesson(u, gr)];
        const unsigned covers = CoveredHours(z, r.Ned, r.Day);
        // Lessons side by side (subgroups) or stream copies of other
        // lengths: the day is not one lesson an hour.
        if ((covers & movable) || std::popcount(covers) != UnitHours(u))
            return false;
        movable |= covers;
        r.Hours.push_back(UnitHours(u));
        r.Subject.push_back(z.Pred.Str());
        r.Num.push_back(z.Num);
    }
    // The hours of the lessons that stay (fixed, conducted, held together).
    r.Fixed = 0;
    ZanOfGrDay(*Ras, gr.View(), r.Ned, r.Day).ForEach(Ras->Zan, [&](int k, const TZanRec& z) {
        if (z.Gr == gr && !Contains(r.Units, k))
            r.Fixed |= CoveredHours(z, r.Ned, r.Day);
        return true;
    });
    if (r.Fixed & movable)
        return false;
    const int total = std::popcount(mask);
    const int dayHours = Ras->Ned[r.Ned].Days[r.Day].WH;
    const std::vector<long long> before = ObjectiveNow();
    const size_t mark = Mark();
    for (const TUnit& u : r.Units)
        Release(u);
    // Where each unit may start with the others of the day taken off.
    r.Fits.assign(r.Units.size(), std::vector<char>(static_cast<size_t>(dayHours) + 2, 0));
    for (size_t i = 0; i < r.Units.size(); ++i)
        for (int h = 1; h + r.Hours[i] - 1 <= dayHours; ++h) {
            const TTimePos pos{r.Ned, r.Day, h};
            r.Fits[i][static_cast<size_t>(h)] =
                CheckUnit(r.Units[i], pos) == PcOk && !FreeAud(r.Units[i], pos).Empty();
        }
    const size_t released = Mark();
    std::vector<int> best;
    std::vector<long long> bestObjective;
    for (int first = 1; first + total - 1 <= dayHours && !OutOfWork(); ++first) {
        const int last = first + total - 1;
        const unsigned block = ((1u << total) - 1u) << first;
        if ((r.Fixed & ~block) != 0)
            continue;
        std::vector<int> hourOf(r.Units.size(), -1);
        int nodes = 0;
        Spend(1);
        if (!RepackOrder(r, first, last, hourOf, nodes))
            continue;
        if (PlaceRepack(r, hourOf)) {
            const std::vector<long long> after = ObjectiveSince(mark);
            if (bestObjective.empty() || after < bestObjective) {
                bestObjective = after;
                best = hourOf;
            }
        }
        Undo(released);
    }
    const bool ok = !best.empty() && Accepts(before, bestObjective, accept) &&
                    PlaceRepack(r, best) && LevelsHold(mark);
    if (!ok)
        Undo(mark);
    return ok;
}
