// The quality part of the improvement pass: once lessons are placed and have
// rooms, it works on the days that hold gap hours of a group, gap hours of a
// teacher beyond the allowed ones, too many hours or a subject twice. A day's
// lessons move into its gaps, off its ends to the ends of other days of the
// week, and lessons of other days move into its gaps; a move blocked by other
// lessons takes them out and places them elsewhere (an ejection, as in the
// placing part). A move is kept only when every lesson keeps its level of
// the placement check and the objective in its order (unplaced hours,
// lessons without a room, then the measures in the order of the settings)
// does not get worse, or, annealing, by chance when only the first measure
// does; the driver keeps the best schedule found, so nothing ends worse.

#include "engine/ImproveSearch.h"

#include "engine/LessonScan.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <set>

namespace {

// Moves tried with an ejection per day, after the direct ones.
constexpr size_t EjectTries = 3;
// Units of one exchange of two hours (a Kempe chain) at most.
constexpr size_t MaxKempeUnits = 30;
// Lessons brought into a chain for their rooms at most.
constexpr int MaxKempeRoomLinks = 4;
// Work units a move's counting of one day costs.
constexpr long long DayCountWork = 2;

std::vector<int> HolesOf(unsigned mask) {
    std::vector<int> out;
    if (mask == 0)
        return out;
    const int first = std::countr_zero(mask);
    const int last = 31 - std::countl_zero(mask);
    for (int h = first + 1; h < last; ++h)
        if (!(mask >> h & 1u))
            out.push_back(h);
    return out;
}

int FirstHour(unsigned mask) {
    return std::countr_zero(mask);
}
int LastHour(unsigned mask) {
    return 31 - std::countl_zero(mask);
}

} // namespace

void TImproveSearch::InitQuality(const TQualitySettings& set) {
    Track = std::make_unique<TQualityTrack>(*Ras, set);
    const TImproveCounts c = ImproveCounts(*Ras);
    UnplacedHoursNow = c.UnplacedHours;
    NoAudNow = c.NoAud;
}

bool TImproveSearch::QualityDone() const {
    for (const TQualityMeasure m : Track->Settings().Order)
        if (Track->Totals().Of(m) > 0)
            return false;
    return true;
}

std::vector<TZanRec> TImproveSearch::TouchedSince(size_t mark) const {
    std::vector<TZanRec> out;
    std::set<int> seen;
    for (size_t i = mark; i < Trail.size(); ++i) {
        out.push_back(Trail[i].Was);
        if (seen.insert(Trail[i].K).second)
            out.push_back(Ras->Zan[Trail[i].K]);
    }
    return out;
}

std::vector<long long> TImproveSearch::ObjectiveOf(const TQualityTotals& q, long long unplacedHours,
                                                   long long noAud) const {
    const TQualitySettings& set = Track->Settings();
    std::vector<long long> out;
    if (set.GroupsNoGaps)
        out.push_back(q.GroupGapHours);
    out.push_back(unplacedHours);
    out.push_back(noAud);
    for (const TQualityMeasure m : set.Order)
        if (!(set.GroupsNoGaps && m == TQualityMeasure::GroupGaps))
            out.push_back(q.Of(m));
    return out;
}

std::vector<long long> TImproveSearch::ObjectiveSince(size_t mark) {
    // The first record of a lesson in the trail is how it was at mark.
    long long unplaced = UnplacedHoursNow, noAud = NoAudNow;
    std::set<int> seen;
    for (size_t i = mark; i < Trail.size(); ++i) {
        const int k = Trail[i].K;
        if (!seen.insert(k).second)
            continue;
        const TZanRec& was = Trail[i].Was;
        const TZanRec& now = Ras->Zan[k];
        unplaced += (now.Time.Defined() ? 0 : std::max(now.Hours, 0)) -
                    (was.Time.Defined() ? 0 : std::max(was.Hours, 0));
        noAud += (now.Time.Defined() && now.Aud.Empty() ? 1 : 0) -
                 (was.Time.Defined() && was.Aud.Empty() ? 1 : 0);
    }
    const TQualityTotals q = Track->Probe(TouchedSince(mark));
    Spend(DayCountWork * Track->Days());
    return ObjectiveOf(q, unplaced, noAud);
}

bool TImproveSearch::Commit() {
    if (!Track) {
        Trail.clear();
        return true;
    }
    const std::vector<long long> before = ObjectiveOf(Track->Totals(), UnplacedHoursNow, NoAudNow);
    const std::vector<long long> after = ObjectiveSince(0);
    if (Track->Settings().GroupsNoGaps && after.front() > before.front()) {
        Undo(0);
        Trail.clear();
        return false;
    }
    Track->Apply();
    UnplacedHoursNow = after[Track->Settings().GroupsNoGaps ? 1 : 0];
    NoAudNow = after[Track->Settings().GroupsNoGaps ? 2 : 1];
    Trail.clear();
    return true;
}

bool TImproveSearch::TryQualityMove(const TUnit& u, int cell, bool eject, TAccept accept) {
    if (cell < 0 || cell >= static_cast<int>(Cells.size()) || OutOfWork() || !UnitFitsDay(u, cell))
        return false;
    const TTimePos pos = Cells[static_cast<size_t>(cell)];
    if (Ras->Zan[u.front()].Time == pos)
        return false;
    const std::vector<long long> before = ObjectiveOf(Track->Totals(), UnplacedHoursNow, NoAudNow);
    const size_t mark = Mark();
    Release(u);
    bool ok = PlaceUnit(u, pos, false);
    if (!ok && eject) {
        Undo(mark);
        const int vacated = CellOf(Ras->Zan[u.front()].Time);
        Release(u);
        Lock(u, true);
        ok = EjectForQuality(u, cell, vacated, static_cast<uint32_t>(Rng()));
        Lock(u, false);
    }
    if (!ok) {
        Undo(mark);
        return false;
    }
    return KeepOrUndo(mark, before, accept);
}

std::vector<int> TImproveSearch::GroupDayEnds(const TUnit& b, int ned, int d) {
    std::vector<int> out;
    const TZanRec& z = Ras->Zan[b.front()];
    Spend(1);
    const unsigned mask = GroupDayOf(*Ras, z.Gr, ned, d).Mask;
    if (mask == 0)
        return out;
    const int hours = UnitHours(b);
    if (FirstHour(mask) - hours >= 1)
        out.push_back(CellOf(TTimePos{ned, d, FirstHour(mask) - hours}));
    if (LastHour(mask) + 1 <= Ras->Ned[ned].Days[d].WH)
        out.push_back(CellOf(TTimePos{ned, d, LastHour(mask) + 1}));
    for (const int h : HolesOf(mask))
        out.push_back(CellOf(TTimePos{ned, d, h}));
    return out;
}

bool TImproveSearch::EjectForQuality(const TUnit& u, int cell, int vacated, uint32_t seed) {
    std::vector<TUnit> out;
    std::vector<int> from;
    if (!EjectAt(u, Cells[static_cast<size_t>(cell)], seed, out, from))
        return false;
    // What was taken out goes, by preference, to the cell the unit left (an
    // exchange), then to an end or a gap of its group's day, then wherever
    // it fits from where it stood.
    for (size_t i = 0; i < out.size(); ++i) {
        const TUnit& b = out[i];
        if (vacated >= 0 && PlaceUnit(b, Cells[static_cast<size_t>(vacated)], false))
            continue;
        bool placed = false;
        if (from[i] >= 0) {
            const TTimePos& t = Cells[static_cast<size_t>(from[i])];
            for (const int c : GroupDayEnds(b, t.Ned, t.Day))
                if (UnitFitsDay(b, c) && PlaceUnit(b, Cells[static_cast<size_t>(c)], false)) {
                    placed = true;
                    break;
                }
        }
        if (!placed && !PlaceAnywhere(b, 0, std::max(from[i], 0)))
            return false;
    }
    return true;
}

bool TImproveSearch::KempeGrow(const TTimePos& p1, const TTimePos& p2, const TUnit& start,
                               std::vector<TUnit>& comp, std::vector<TTimePos>& to) {
    auto keyOf = [](const TUnit& u) { return *std::min_element(u.begin(), u.end()); };
    std::set<int> seen;
    for (const TUnit& u : comp)
        seen.insert(keyOf(u));
    if (!seen.insert(keyOf(start)).second)
        return true;
    const size_t from = comp.size();
    comp.push_back(start);
    to.push_back(Ras->Zan[start.front()].Time == p1 ? p2 : p1);
    bool ok = true;
    // A lesson at the other place in the way of the unit: it joins, when it
    // is a one-hour lesson starting there.
    auto join = [&](int k, const TTimePos& other) {
        const TZanRec& o = Ras->Zan[k];
        if (!ZanCovers(o, other))
            return true;
        TUnit b = LessonUnit(*Ras, k);
        if (seen.count(keyOf(b)))
            return true;
        if (o.Hours != 1 || !(o.Time == other) || !Movable(b) || comp.size() >= MaxKempeUnits) {
            ok = false;
            return false;
        }
        seen.insert(keyOf(b));
        comp.push_back(std::move(b));
        to.push_back(other == p1 ? p2 : p1);
        return true;
    };
    for (size_t i = from; i < comp.size() && ok; ++i) {
        const TUnit u = comp[i];
        const TTimePos other = to[i];
        if (UnitHours(u) != 1 || !Movable(u))
            return false;
        for (const int m : u) {
            const TZanRec z = Ras->Zan[m];
            Spend(1);
            ZanOfGrDay(*Ras, z.Gr.View(), other.Ned, other.Day)
                .ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
                    return !(o.Gr == z.Gr) || join(k, other);
                });
            if (!ok)
                return false;
        }
        const TStr<14> prep = UnitPrep(u);
        if (prep.Empty())
            continue;
        Spend(1);
        ZanOfPrepDay(*Ras, prep.View(), other.Ned, other.Day)
            .ForEach(Ras->Zan,
                     [&](int k, const TZanRec& o) { return !(o.Prep == prep) || join(k, other); });
    }
    return ok;
}

int TImproveSearch::KempeRoomHolder(const TTimePos& at, const TUnit& u,
                                    const std::vector<TUnit>& comp) {
    std::vector<int> cands;
    for (const TStr<10>& aud : CandidateAuds(u)) {
        Spend(1);
        ZanOfAudDay(*Ras, aud.View(), at.Ned, at.Day)
            .ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
                if (o.Aud == aud && ZanCovers(o, at) && !Contains(comp, k))
                    cands.push_back(k);
                return true;
            });
    }
    if (cands.empty())
        return 0;
    return cands[Rng() % cands.size()];
}

bool TImproveSearch::TryKempe(const TTimePos& p1, const TTimePos& p2, const TUnit& seed,
                              TAccept accept) {
    if (OutOfWork())
        return false;
    std::vector<TUnit> comp;
    std::vector<TTimePos> to;
    if (!KempeGrow(p1, p2, seed, comp, to))
        return false;
    const std::vector<long long> before = ObjectiveOf(Track->Totals(), UnplacedHoursNow, NoAudNow);
    const size_t mark = Mark();
    // Placed in turn; a unit that finds no free room brings a lesson holding
    // one of its rooms at that hour into the chain (with what that links),
    // and the chain is placed again.
    bool ok = false;
    for (int round = 0; round <= MaxKempeRoomLinks && !ok; ++round) {
        for (const TUnit& u : comp)
            Release(u);
        size_t failed = comp.size();
        for (size_t i = 0; i < comp.size() && failed == comp.size(); ++i)
            if (!PlaceUnit(comp[i], to[i], false))
                failed = i;
        if (failed == comp.size()) {
            ok = true;
            break;
        }
        const TTimePos at = to[failed];
        const bool noRoom = CheckUnit(comp[failed], at) == PcNoFreeAud;
        Undo(mark);
        if (!noRoom || round == MaxKempeRoomLinks)
            break;
        const int holder = KempeRoomHolder(at, comp[failed], comp);
        if (holder == 0 || !KempeGrow(p1, p2, LessonUnit(*Ras, holder), comp, to))
            break;
    }
    if (!ok) {
        Undo(mark);
        return false;
    }
    return KeepOrUndo(mark, before, accept);
}

std::vector<TUnit> TImproveSearch::UnitsOfDay(const TQualityTrack::TBadDay& day, int ned, int d) {
    std::vector<int> ks;
    if (day.Teacher) {
        const TStr<14>& prep = Ras->Prep[day.Object].Kod;
        ks = CollectZan(*Ras, ZanOfPrepDay(*Ras, prep.View(), ned, d), [&](const TZanRec& z) {
            return z.Prep == prep && z.Time.Defined() && z.Time.Ned == ned && z.Time.Day == d;
        });
    } else {
        const TStr<7>& gr = Ras->Gr[day.Object].Name;
        ks = CollectZan(*Ras, ZanOfGrDay(*Ras, gr.View(), ned, d), [&](const TZanRec& z) {
            return z.Gr == gr && z.Time.Defined() && z.Time.Ned == ned && z.Time.Day == d;
        });
    }
    Spend(static_cast<long long>(ks.size()) / 4 + 1);
    std::vector<TUnit> out;
    std::set<int> seen;
    for (const int k : ks) {
        TUnit u = LessonUnit(*Ras, k);
        const int key = *std::min_element(u.begin(), u.end());
        if (!seen.insert(key).second || !Movable(u))
            continue;
        out.push_back(std::move(u));
    }
    return out;
}

bool TImproveSearch::ImproveDay(const TQualityTrack::TBadDay& day, TQualityMeasure m,
                                TAccept accept) {
    const int ned = day.Ned, d = day.Day;
    const unsigned mask = Track->MaskOf(day);
    const bool gaps = m == TQualityMeasure::GroupGaps || m == TQualityMeasure::TeacherGaps;
    const std::vector<int> holes = HolesOf(mask);
    // Moves into the day's gaps first, then moves off its ends.
    std::vector<std::pair<TUnit, int>> moves, offEnds;
    const std::vector<TUnit> own = UnitsOfDay(day, ned, d);
    auto startsAt = [&](int hour) { return CellOf(TTimePos{ned, d, hour}); };
    // The ends of the other days of the week: the cell before the first
    // lesson and the one after the last (a day without lessons: its first
    // hour, only when the measure is not about gaps).
    auto otherDayEnds = [&](const TUnit& u) {
        std::vector<int> cells;
        const int hours = UnitHours(u);
        for (int d2 = 1; d2 <= 7; ++d2) {
            if (d2 == d || Ras->Ned[ned].Days[d2].WH <= 0)
                continue;
            const TQualityTrack::TBadDay other{day.Teacher, day.Object, ned, d2};
            const unsigned m2 = Track->MaskOf(other);
            if (m2 == 0) {
                if (!gaps)
                    cells.push_back(CellOf(TTimePos{ned, d2, 1}));
                continue;
            }
            if (FirstHour(m2) - hours >= 1)
                cells.push_back(CellOf(TTimePos{ned, d2, FirstHour(m2) - hours}));
            cells.push_back(CellOf(TTimePos{ned, d2, LastHour(m2) + 1}));
        }
        return cells;
    };
    for (const TUnit& u : own) {
        const TZanRec& z = Ras->Zan[u.front()];
        const unsigned covers = CoveredHours(z, ned, d);
        const bool atEnd = (covers & (1u << FirstHour(mask))) || (covers & (1u << LastHour(mask)));
        if (gaps)
            for (const int h : holes) {
                moves.emplace_back(u, startsAt(h));
                if (UnitHours(u) > 1 && h - UnitHours(u) + 1 >= 1)
                    moves.emplace_back(u, startsAt(h - UnitHours(u) + 1));
            }
        if (gaps && !atEnd)
            continue;
        if (m == TQualityMeasure::SameSubject) {
            int same = 0;
            for (const TUnit& o : own)
                same += Ras->Zan[o.front()].Pred == z.Pred;
            if (same < 2)
                continue;
        }
        for (const int c : otherDayEnds(u))
            offEnds.emplace_back(u, c);
    }
    if (gaps && !holes.empty()) {
        // Lessons of the other days at the ends of their days, into the gaps.
        for (int d2 = 1; d2 <= 7; ++d2) {
            if (d2 == d)
                continue;
            const unsigned m2 = Track->MaskOf({day.Teacher, day.Object, ned, d2});
            if (m2 == 0)
                continue;
            for (const TUnit& u : UnitsOfDay(day, ned, d2)) {
                const unsigned covers = CoveredHours(Ras->Zan[u.front()], ned, d2);
                if (!(covers & (1u << FirstHour(m2))) && !(covers & (1u << LastHour(m2))))
                    continue;
                for (const int h : holes)
                    moves.emplace_back(u, startsAt(h));
            }
        }
    }
    std::shuffle(moves.begin(), moves.end(), Rng);
    std::shuffle(offEnds.begin(), offEnds.end(), Rng);
    moves.insert(moves.end(), offEnds.begin(), offEnds.end());
    // The whole day laid out again without gaps, around what stays.
    if (m == TQualityMeasure::GroupGaps && RepackDay(day, accept))
        return true;
    for (const auto& [u, cell] : moves)
        if (TryQualityMove(u, cell, false, accept))
            return true;
    // Exchanges of a lesson of the day with one of its gaps, or of an end
    // lesson with the hour beyond the other end: every lesson of the two
    // places linked to it by a group or a teacher changes place with it.
    if (gaps && !holes.empty()) {
        std::vector<std::pair<TUnit, TTimePos>> swaps;
        for (const TUnit& u : own) {
            const int h = Ras->Zan[u.front()].Time.Hour;
            if (UnitHours(u) != 1)
                continue;
            for (const int hole : holes)
                swaps.emplace_back(u, TTimePos{ned, d, hole});
            if (h != FirstHour(mask) && h != LastHour(mask))
                continue;
            // Or to the hour beyond the other end of the day.
            const int beyond = h == FirstHour(mask) ? LastHour(mask) + 1 : FirstHour(mask) - 1;
            if (beyond >= 1 && beyond <= Ras->Ned[ned].Days[d].WH)
                swaps.emplace_back(u, TTimePos{ned, d, beyond});
        }
        // The lessons at the ends of the other days of the week into the
        // gaps, with what their teachers and groups link at both places.
        for (int d2 = 1; d2 <= 7; ++d2) {
            if (d2 == d)
                continue;
            const unsigned m2 = Track->MaskOf({day.Teacher, day.Object, ned, d2});
            if (m2 == 0)
                continue;
            for (const TUnit& u : UnitsOfDay(day, ned, d2)) {
                const int h = Ras->Zan[u.front()].Time.Hour;
                if (UnitHours(u) == 1 && (h == FirstHour(m2) || h == LastHour(m2)))
                    for (const int hole : holes)
                        swaps.emplace_back(u, TTimePos{ned, d, hole});
            }
        }
        std::shuffle(swaps.begin(), swaps.end(), Rng);
        for (const auto& [u, to] : swaps)
            if (TryKempe(Ras->Zan[u.front()].Time, to, u, accept))
                return true;
    }
    for (const auto& [u, cell] : moves)
        if (TryPushMove(u, cell, accept))
            return true;
    for (size_t i = 0; i < moves.size() && i < EjectTries; ++i)
        if (TryQualityMove(moves[i].first, moves[i].second, true, accept))
            return true;
    return false;
}

bool TImproveSearch::Accepts(const std::vector<long long>& before,
                             const std::vector<long long>& after, TAccept accept) {
    switch (accept) {
    case TAccept::Better:
        return after < before;
    case TAccept::NotWorse:
        return after <= before;
    case TAccept::Perturb:
        // The terms that are rules (unplaced hours, lessons without a room,
        // group gaps when they are a hard rule) never get worse.
        for (size_t i = 0; i < FixedTerms(); ++i)
            if (after[i] != before[i])
                return after[i] < before[i];
        return after != before;
    case TAccept::Anneal: {
        for (size_t i = 0; i < FixedTerms(); ++i)
            if (after[i] != before[i])
                return after[i] < before[i];
        const size_t first = FixedTerms();
        if (first >= after.size() || after[first] <= before[first])
            return after <= before;
        if (Temperature <= 0)
            return false;
        const double worse = static_cast<double>(after[first] - before[first]);
        return std::uniform_real_distribution<double>(0, 1)(Rng) < std::exp(-worse / Temperature);
    }
    }
    return false;
}

bool TImproveSearch::KeepOrUndo(size_t mark, const std::vector<long long>& before, TAccept accept) {
    if (Accepts(before, ObjectiveSince(mark), accept) && LevelsHold(mark))
        return true;
    Undo(mark);
    return false;
}

size_t TImproveSearch::FixedTerms() const {
    return Track->Settings().GroupsNoGaps ? 3 : 2;
}

std::vector<long long> TImproveSearch::ObjectiveNow() const {
    return ObjectiveOf(Track->Totals(), UnplacedHoursNow, NoAudNow);
}

void TImproveSearch::SaveBest() {
    BestZan.resize(static_cast<size_t>(Ras->ZanCount()) + 1);
    for (int k = 1; k <= Ras->ZanCount(); ++k)
        BestZan[static_cast<size_t>(k)] = Ras->Zan[k];
    BestLevel = Level;
    BestObjective = ObjectiveNow();
    BestUnplacedHours = UnplacedHoursNow;
    BestNoAud = NoAudNow;
}

bool TImproveSearch::BetterThanBest() const {
    return BestObjective.empty() || ObjectiveNow() < BestObjective;
}

void TImproveSearch::RestoreBest() {
    if (BestObjective.empty() || ObjectiveNow() == BestObjective)
        return;
    Trail.clear();
    for (int k = 1; k <= Ras->ZanCount(); ++k) {
        const TZanRec& b = BestZan[static_cast<size_t>(k)];
        const TZanRec& z = Ras->Zan[k];
        if (!(z.Time == b.Time) || !(z.Aud == b.Aud) || !(z.Prep == b.Prep))
            Ras->Zan.Set(k, b);
    }
    Level = BestLevel;
    const TQualitySettings set = Track->Settings();
    Track = std::make_unique<TQualityTrack>(*Ras, set);
    Spend(static_cast<long long>(Ras->ZanCount()) / 8 + 1);
    UnplacedHoursNow = BestUnplacedHours;
    NoAudNow = BestNoAud;
}

void TImproveSearch::Perturb(int moves, const std::function<bool(bool)>& step) {
    std::vector<std::pair<TQualityTrack::TBadDay, TQualityMeasure>> days;
    for (const TQualityMeasure m : Track->Settings().Order)
        for (const TQualityTrack::TBadDay& day : Track->BadDays(m))
            days.emplace_back(day, m);
    Spend(static_cast<long long>(days.size()) / 16 + 1);
    std::shuffle(days.begin(), days.end(), Rng);
    for (const auto& [day, m] : days) {
        if (moves <= 0)
            return;
        const bool moved = ImproveDay(day, m, TAccept::Perturb);
        moves -= moved ? 1 : 0;
        if (!step(moved))
            return;
    }
}

bool TImproveSearch::QualityPass(TAccept accept, const std::function<bool(bool)>& step) {
    const std::vector<long long> start = ObjectiveOf(Track->Totals(), UnplacedHoursNow, NoAudNow);
    auto better = [&] { return ObjectiveOf(Track->Totals(), UnplacedHoursNow, NoAudNow) < start; };
    for (const TQualityMeasure m : Track->Settings().Order) {
        std::vector<TQualityTrack::TBadDay> days = Track->BadDays(m);
        Spend(static_cast<long long>(days.size()) / 16 + 1);
        std::shuffle(days.begin(), days.end(), Rng);
        // The days of the week with group gaps first solved again whole.
        if (m == TQualityMeasure::GroupGaps) {
            std::set<std::pair<int, int>> done;
            for (const TQualityTrack::TBadDay& day : days)
                if (done.insert({day.Ned, day.Day}).second &&
                    !step(SolveDay(day.Ned, day.Day, accept)))
                    return better();
        }
        for (const TQualityTrack::TBadDay& day : days) {
            if (Track->ShareOf(day, m) <= 0)
                continue;
            if (!step(ImproveDay(day, m, accept)))
                return better();
        }
    }
    return better();
}
