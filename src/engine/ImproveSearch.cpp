/*
 * Edits a private copy of the schedule tentatively and answers where a unit of lessons may go. A
 * strategy notes the trail length, takes units off with Release, tests cells with CheckUnit and
 * FreeAud, writes through PlaceUnit or GiveAudInPlace, and asks LevelsHold whether the result is
 * acceptable; Undo back to the noted length reverts the rest. Lesson edits go through Put, which
 * keeps Trail, the lesson list and Level in step. InitLevels has to run before LevelsHold means
 * anything, since a level of -1 lets a lesson pass unchecked. Positions are also handled as
 * indexes into Cells, the flat list of start hours in week, day and hour order.
 */
#include "engine/ImproveSearch.h"

#include "engine/LessonScan.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"
#include "engine/PosAudIndex.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

// What the placement check and the room tests read, copied into the private
// document; the lessons keep their positions.
void CopyForSearch(const TRaspisaniy& src, TRaspisaniy& dst) {
    dst.NedCount = src.NedCount;
    dst.Ned = src.Ned;
    dst.GrCount = src.GrCount;
    dst.Gr = src.Gr;
    dst.PrepCount = src.PrepCount;
    dst.Prep = src.Prep;
    dst.AudCount = src.AudCount;
    dst.Aud = src.Aud;
    dst.PotokCount = src.PotokCount;
    dst.Potok = src.Potok;
    dst.PosAudCount = src.PosAudCount;
    dst.PosAud = src.PosAud;
    dst.Constraints = src.Constraints;
    dst.PlainScan = src.PlainScan;
    dst.PlusPgAuto = src.PlusPgAuto;
    std::vector<TZanRec> lessons;
    lessons.reserve(static_cast<size_t>(src.ZanCount()));
    for (int k = 1; k <= src.ZanCount(); ++k)
        lessons.push_back(src.Zan[k]);
    dst.Zan.Assign(std::move(lessons));
}

} // namespace

TImproveSearch::TImproveSearch(const TRaspisaniy& src, const TImproveOptions& opt)
    : Ras(std::make_unique<TRaspisaniy>()), Rng(opt.Seed), Start(std::chrono::steady_clock::now()),
      Seconds(opt.Seconds), ClockFree(opt.Work > 0) {
    CopyForSearch(src, *Ras);
    WorkLimit = ImproveWorkLimit(opt);
    // The clamp keeps week numbers inside DayBase; CellOf applies the same upper bound, so the two
    // must change together.
    const int weeks = std::clamp(Ras->NedCount, 0, MaxNed);
    for (int w = 1; w <= weeks; ++w)
        for (int d = 1; d <= 7; ++d) {
            // A day without hours still gets a base, equal to that of the next day, but adds no
            // cells.
            DayBase[w][d] = static_cast<int>(Cells.size());
            const int hours = std::clamp(Ras->Ned[w].Days[d].WH, 0, MaxDayWH);
            for (int h = 1; h <= hours; ++h)
                Cells.push_back(TTimePos{w, d, h});
        }
    // Lesson numbers start at 1, so slot 0 is unused here and in Locked.
    Level.assign(static_cast<size_t>(Ras->ZanCount()) + 1, -1);
    Locked.assign(static_cast<size_t>(Ras->ZanCount()) + 1, 0);
}

bool TImproveSearch::OutOfWork() {
    // TargetLimit starts at 0, so this is true until LimitTarget has granted the current lesson
    // some units.
    return WorkDone >= TargetLimit || RunOver();
}

bool TImproveSearch::RunOver() {
    if (WorkDone >= WorkLimit)
        return true;
    // The clock is read only every 1024 units: it is the upper stop, not the
    // measure.
    if (!Timed && !ClockFree && WorkDone >= ClockReadAt) {
        ClockReadAt = WorkDone + 1024;
        const double used =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        Timed = used >= Seconds;
    }
    // Once set, Timed stays set, so every later call ends the run without reading the clock again.
    // With a limit in work units it stays false and only WorkLimit stops the run.
    return Timed;
}

int TImproveSearch::CellOf(const TTimePos& t) const {
    if (!t.Defined() || t.Ned > std::min(Ras->NedCount, MaxNed) || t.Day > 7)
        return -1;
    // Hours count from 1 and cells from 0. If day 1 of week 1 has 6 hours, day 2 has base 6, and
    // its hour 3 is cell 6 + 3 - 1 = 8.
    return DayBase[t.Ned][t.Day] + t.Hour - 1;
}

void TImproveSearch::InitLevels() {
    for (int k = 1; k <= Ras->ZanCount(); ++k)
        if (Ras->Zan[k].Time.Defined())
            Level[static_cast<size_t>(k)] = OwnPlaceCheck(*Ras, k);
}

void TImproveSearch::Undo(size_t mark) {
    // Newest first matters when a lesson was changed twice: the older entry is applied last, so
    // the record and level from before the first change win.
    while (Trail.size() > mark) {
        const TChange c = Trail.back();
        Trail.pop_back();
        Ras->Zan.Set(c.K, c.Was);
        Level[static_cast<size_t>(c.K)] = c.Level;
    }
}

void TImproveSearch::Put(int k, const TZanRec& z) {
    // The level is saved together with the record, so a caller that changes Level must do so after
    // Put; otherwise Undo would bring back the new level.
    Trail.push_back({k, Ras->Zan[k], Level[static_cast<size_t>(k)]});
    Ras->Zan.Set(k, z);
}

void TImproveSearch::Release(const TUnit& u) {
    for (const int k : u) {
        TZanRec z = Ras->Zan[k];
        // A lesson with neither time nor room would only add an entry to the trail that changes
        // nothing.
        if (!z.Time.Defined() && z.Aud.Empty())
            continue;
        z.Time = UndefinedTime;
        z.Aud.Clear();
        // The level is left as it was, so a lesson that had one and is not placed again makes
        // LevelsHold fail.
        Put(k, z);
    }
}

bool TImproveSearch::Movable(const TUnit& u) const {
    if (u.empty())
        return false;
    // All copies must share one time. An entirely unplaced unit meets this too, as its times are
    // all undefined.
    const TTimePos t = Ras->Zan[u.front()].Time;
    for (const int k : u) {
        const TZanRec& z = Ras->Zan[k];
        if (z.Fix || z.History || !(z.Time == t))
            return false;
    }
    // A subgroup lesson held together with another subgroup of the same
    // lesson stays with it.
    const TZanRec& z = Ras->Zan[u.front()];
    if (u.size() == 1 && z.Potok.Empty() && t.Defined()) {
        bool glued = false;
        ZanOfSubject(*Ras, z.Gr, z.Pred).ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
            if (k != u.front() && o.Gr == z.Gr && o.Pred == z.Pred && o.Num == z.Num && o.Time == t)
                glued = true;
            return !glued;
        });
        if (glued)
            return false;
    }
    return true;
}

TUnit TImproveSearch::UnplacedMovableUnit(int k) const {
    TUnit u = LessonUnit(*Ras, k);
    // One placed copy is enough to give up: the unit counts as unplaced only as a whole.
    for (const int m : u)
        if (Ras->Zan[m].Time.Defined())
            return {};
    if (!Movable(u))
        return {};
    return u;
}

TStr<14> TImproveSearch::UnitPrep(const TUnit& u) const {
    const TZanRec& z = Ras->Zan[u.front()];
    // A stream's teacher comes from the stream's record, not from the lesson; the placing methods
    // write this value into each copy.
    return z.Potok.Empty() ? z.Prep : TStr<14>(Ras->PotokPrep(z.Potok));
}

int TImproveSearch::CheckUnit(const TUnit& u, const TTimePos& pos) {
    const TStr<14> prep = UnitPrep(u);
    int code = PcUndefined;
    for (const int k : u) {
        Spend(1);
        TZanRec z = Ras->Zan[k];
        z.Prep = prep;
        // The pass chooses the room itself: the one the lesson holds now
        // does not bind the new position.
        z.Aud.Clear();
        code = std::max(code, CheckPlace(*Ras, z, pos));
        // Nothing above PcNoFreeAud can be accepted by PlaceUnit, so the other copies are not
        // checked. After this break the result is a reason for refusal, not necessarily the
        // largest code of the unit.
        if (code > PcNoFreeAud)
            break;
    }
    return code;
}

std::vector<TStr<10>> TImproveSearch::CandidateAuds(const TUnit& u) const {
    const TZanRec& z = Ras->Zan[u.front()];
    std::vector<TStr<10>> out;
    if (z.Potok.Empty())
        ForEachPosAud(*Ras, PosAudOfKey(*Ras, z.Gr, z.Pred, z.Num), [&](const TPosAudRec& e) {
            if (e.Num == z.Num && e.Owner.View() == z.Gr.View() && e.Pred == z.Pred)
                out.push_back(e.Aud);
            return true;
        });
    else
        ForEachPosAud(*Ras, PosAudOfOwner(*Ras, z.Potok), [&](const TPosAudRec& e) {
            if (e.Owner == z.Potok)
                out.push_back(e.Aud);
            return true;
        });
    if (!out.empty())
        return out;
    for (int a = 1; a <= Ras->AudCount; ++a)
        out.push_back(Ras->Aud[a].KodAud);
    return out;
}

bool TImproveSearch::NoRoomUnit(const TUnit& u) const {
    return !Ras->Constraints.Empty() && NeedsNoRoom(Ras->Constraints, Ras->Zan[u.front()]);
}

int TImproveSearch::UnitHours(const TUnit& u) const {
    int hours = 1;
    for (const int k : u)
        hours = std::max(hours, Ras->Zan[k].Hours);
    return hours;
}

TStr<10> TImproveSearch::FreeAud(const TUnit& u, const TTimePos& pos) {
    const int hours = UnitHours(u);
    for (const TStr<10>& aud : CandidateAuds(u)) {
        Spend(1);
        if (AudFreeOver(*Ras, aud, pos, hours, u))
            return aud;
    }
    return TStr<10>();
}

bool TImproveSearch::PlaceUnit(const TUnit& u, const TTimePos& pos, bool allowNoAud) {
    const int code = CheckUnit(u, pos);
    // Both refusals in this method come before the first Put, so a failed call leaves records,
    // levels and trail as they were. An earlier Release by the caller still stands.
    if (code != PcOk && !(allowNoAud && code == PcNoFreeAud))
        return false;
    // A lesson that needs no room takes none and lacks none.
    const bool noRoom = NoRoomUnit(u);
    TStr<10> aud;
    if (code == PcOk && !noRoom)
        aud = FreeAud(u, pos);
    if (aud.Empty() && !allowNoAud && !noRoom)
        return false;
    const TStr<14> prep = UnitPrep(u);
    for (const int k : u) {
        TZanRec z = Ras->Zan[k];
        z.Time = pos;
        z.Aud = aud;
        z.Prep = prep;
        Put(k, z);
        int& level = Level[static_cast<size_t>(k)];
        // A room, or no need for one, tightens the level to 0. Without a needed room, -1 or 1
        // becomes 1, but 0 stays 0: a lesson that had to pass cleanly is not allowed to get worse
        // by losing its room.
        level = aud.Empty() && !noRoom && level != 0 ? 1 : 0;
    }
    return true;
}

int TImproveSearch::OwnCode(int k) {
    Spend(static_cast<long long>(LessonUnit(*Ras, k).size()) + 2);
    return OwnPlaceCheck(*Ras, k);
}

bool TImproveSearch::LevelsHold(size_t mark) {
    std::set<std::pair<int, int>> days;
    std::set<int> changed;
    for (size_t i = mark; i < Trail.size(); ++i) {
        const int k = Trail[i].K;
        changed.insert(k);
        // Both the day left and the day entered count, since a change can affect the other lessons
        // of either.
        for (const TTimePos& t : {Trail[i].Was.Time, Ras->Zan[k].Time})
            if (t.Defined())
                days.insert({t.Ned, t.Day});
    }
    std::set<int> seen;
    auto holds = [&](int k) {
        // A changed lesson usually turns up again in the scan of its day; the set saves paying for
        // its check twice.
        if (!seen.insert(k).second)
            return true;
        const TZanRec& z = Ras->Zan[k];
        const int level = Level[static_cast<size_t>(k)];
        if (level < 0)
            return true;
        // A lesson with a level to keep was placed before, so leaving it off the grid is a
        // failure, not a neutral result.
        if (!z.Time.Defined())
            return false;
        const int code = OwnCode(k);
        // Level 1 accepts codes 0 and 1, level 0 accepts only 0; a negative code fails at any
        // level.
        return code >= 0 && code <= level;
    };
    for (const int k : changed)
        if (!holds(k))
            return false;
    for (const auto& day : days) {
        // Plain copies: clang 14, which builds the fuzz target, does not let a
        // lambda capture a structured binding.
        const int w = day.first, d = day.second;
        for (int g = 1; g <= Ras->GrCount; ++g) {
            const TStr<7>& gr = Ras->Gr[g].Name;
            const std::vector<int> ks =
                CollectZan(*Ras, ZanOfGrDay(*Ras, gr, w, d), [&](const TZanRec& z) {
                    return z.Gr == gr && z.Time.Ned == w && z.Time.Day == d;
                });
            for (const int k : ks)
                if (!holds(k))
                    return false;
        }
    }
    return true;
}

// Starts with the whole grid and narrows it by each placed lesson of the same group, subject and
// subgroup, for every lesson of the unit, so a stream gets the intersection over its groups. With
// lesson 2 at cell 4 and lesson 4 at cell 11, lesson 3 gets 5 to 10.
std::pair<int, int> TImproveSearch::OrderRange(const TUnit& u, bool freeNeighbours) {
    int lo = 0;
    int hi = static_cast<int>(Cells.size()) - 1;
    std::set<int> inUnit(u.begin(), u.end());
    for (const int m : u) {
        const TZanRec& z = Ras->Zan[m];
        ZanOfSubject(*Ras, z.Gr, z.Pred).ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
            if (inUnit.count(k) || !(o.Gr == z.Gr) || !(o.Pred == z.Pred) || o.Pg != z.Pg ||
                o.Num == z.Num)
                return true;
            const int c = CellOf(o.Time);
            if (c < 0)
                return true;
            // A neighbour in the order that may move out of the way does not
            // bound the range: the walk takes it out when the cell needs it.
            if (freeNeighbours && std::abs(o.Num - z.Num) == 1) {
                const TUnit n = LessonUnit(*Ras, k);
                // Only the directly adjacent numbers can be waived; lessons further away in the
                // order still bound the range. A locked neighbour belongs to the chain being built
                // and will not be ejected, so it bounds as well.
                if (Movable(n) && !IsLocked(n))
                    return true;
            }
            if (o.Num < z.Num)
                lo = std::max(lo, c + 1);
            else
                hi = std::min(hi, c - 1);
            return true;
        });
    }
    return {lo, hi};
}

bool TImproveSearch::UnitFitsDay(const TUnit& u, int cell) const {
    const int hours = UnitHours(u);
    const TTimePos& t = Cells[static_cast<size_t>(cell)];
    // Two hours starting at hour 6 of a six-hour day would end at 6 + 2 - 1 = 7 and do not fit.
    return t.Hour + hours - 1 <= Ras->Ned[t.Ned].Days[t.Day].WH;
}

std::vector<int> TImproveSearch::StartCells(const TUnit& u, int preferred) {
    const auto [lo, hi] = OrderRange(u, false);
    std::vector<int> out;
    // The clamp below needs lo not above hi, so an empty range has to leave here.
    if (lo > hi)
        return out;
    // With a range of 2 to 6 and a preferred cell of 4 the order is 4, 5, 6, 2, 3, less the cells
    // where the unit would run past its day.
    const int from = std::clamp(preferred, lo, hi);
    for (int c = from; c <= hi; ++c)
        if (UnitFitsDay(u, c))
            out.push_back(c);
    for (int c = lo; c < from; ++c)
        if (UnitFitsDay(u, c))
            out.push_back(c);
    return out;
}

// An unplaced lesson is aimed at its share of the grid (lesson N of K at
// N/K of the way), so that a subject's lessons spread as the optimizer
// spreads them; a placed one starts from where it is.
int TImproveSearch::PreferredCell(const TUnit& u, bool spread) {
    const TZanRec& z = Ras->Zan[u.front()];
    if (!spread) {
        const int c = CellOf(z.Time);
        return c < 0 ? 0 : c;
    }
    int maxNum = 1;
    ZanOfSubject(*Ras, z.Gr, z.Pred).ForEach(Ras->Zan, [&](int, const TZanRec& o) {
        if (o.Gr == z.Gr && o.Pred == z.Pred)
            maxNum = std::max(maxNum, o.Num);
        return true;
    });
    const long long n = static_cast<long long>(Cells.size());
    // The random shift covers at most a quarter of one lesson's share, and the added 1 keeps the
    // modulus above zero. With 60 cells and 4 lessons, lesson 3 starts from 60 * 2 / 4 = 30 and
    // the shift adds 0 to 3.
    const long long jitter = n / (4LL * maxNum) + 1;
    const long long at = n * (std::clamp(z.Num, 1, maxNum) - 1) / maxNum +
                         static_cast<long long>(Rng() % static_cast<unsigned>(jitter));
    // On an empty grid this gives -1; StartCells then finds an empty range and does not use it.
    return static_cast<int>(std::min(at, n - 1));
}

bool TImproveSearch::Contains(const std::vector<TUnit>& list, int k) const {
    for (const TUnit& u : list)
        if (std::find(u.begin(), u.end(), k) != u.end())
            return true;
    return false;
}

bool TImproveSearch::IsLocked(const TUnit& u) const {
    for (const int k : u)
        if (Locked[static_cast<size_t>(k)])
            return true;
    return false;
}

void TImproveSearch::Lock(const TUnit& u, bool on) {
    // Locks are not on the trail, so Undo does not clear them; whoever sets one must take it off
    // on every way out.
    for (const int k : u)
        Locked[static_cast<size_t>(k)] = on ? 1 : 0;
}

bool TImproveSearch::GiveAudInPlace(const TUnit& u, const TTimePos& pos) {
    // The unit comes off first, so its own lessons are not on the grid during the checks. On a
    // false return it stays off, and the caller has to undo to its mark.
    Release(u);
    const TStr<14> prep = UnitPrep(u);
    std::vector<int> codes;
    for (const int k : u) {
        Spend(1);
        TZanRec z = Ras->Zan[k];
        z.Prep = prep;
        z.Aud.Clear();
        const int code = CheckPlace(*Ras, z, pos);
        // A lesson with no level to keep (-1) is held to code 0. A lesson at level 1 may show 0 or
        // 1.
        if (code < 0 || code > std::max(Level[static_cast<size_t>(k)], 0))
            return false;
        codes.push_back(code);
    }
    const TStr<10> aud = FreeAud(u, pos);
    if (aud.Empty())
        return false;
    for (size_t i = 0; i < u.size(); ++i) {
        TZanRec z = Ras->Zan[u[i]];
        z.Time = pos;
        z.Aud = aud;
        z.Prep = prep;
        Put(u[i], z);
        // The code found becomes the new level, so a lesson that went from 1 to 0 must stay at 0
        // from now on. It is set after Put so that the trail holds the old level.
        Level[static_cast<size_t>(u[i])] = codes[i];
    }
    return true;
}
