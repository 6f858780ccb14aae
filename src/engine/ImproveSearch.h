#pragma once
// The working state of the improvement pass: a private copy of the document's
// lessons (and of what the placement check reads), a trail of every change
// so that a failed attempt can be taken back, the level each lesson must keep
// (code 0, or code 1 for a lesson placed without a room), and the work count
// that bounds the run. The strategies (ImproveMoves.cpp) build on the
// primitives here.

#include "engine/Improve.h"
#include "engine/QualityTrack.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The lessons that move together: a single lesson, or every copy of a stream
// lesson (see LessonUnit).
using TUnit = std::vector<int>;

class TImproveSearch {
public:
    TImproveSearch(const TRaspisaniy& src, const TImproveOptions& opt);

    TRaspisaniy& Doc() { return *Ras; }
    const TRaspisaniy& Doc() const { return *Ras; }
    // The work of the current lesson, or of the whole run, is used up.
    bool OutOfWork();
    // The run's work is used up (or the wall clock ran out).
    bool RunOver();
    // The lesson worked on next may use `units` more work units.
    void LimitTarget(long long units) { TargetLimit = WorkDone + units; }
    long long Work() const { return WorkDone; }
    bool TimedOut() const { return Timed; }

    // ---- the strategies (ImproveMoves.cpp) ----------------------------------
    // Places the unplaced unit of lesson k; true when it did (and kept it).
    bool PlaceTarget(int k, int depth, bool allowNoAud);
    // Gives placed lesson k (without a usable room) a room, in place or by a
    // move; true when it did.
    bool RoomTarget(int k, int depth);
    // Places the unplaced unit of lesson k by an ejection walk
    // (ImproveWalk.cpp); true when it did.
    bool WalkTarget(int k);
    // Moves placed lesson k (without a usable room) by an ejection walk to a
    // place with a room; true when it did.
    bool RoomWalkTarget(int k);

    // ---- the quality of the timetable (ImproveQuality.cpp) -----------------
    // Starts counting the quality measures of the schedule as it stands.
    void InitQuality(const TQualitySettings& set);
    // Every quality measure in the order is 0: nothing is left to improve.
    bool QualityDone() const;
    const TQualityTotals& QualityTotals() const { return Track->Totals(); }
    // Which moves a quality step keeps: those that make the objective
    // better, those that leave it as it is too, (a perturbation) any that
    // keeps the terms that are rules, or (annealing) those that keep the
    // rules and leave the rest no worse, and now and then, by chance at
    // the current temperature, one that adds to the first measure.
    enum class TAccept { Better, NotWorse, Perturb, Anneal };
    // The temperature of the annealing moves: a move adding n to the first
    // measure is kept with the chance exp(-n / temperature).
    void SetTemperature(double t) { Temperature = t; }
    // One pass over the days that hold a share of a measure, earlier
    // measures first; each day gets the first move `accept` keeps. After
    // each day worked on, step(moved) commits; false from step ends the
    // pass. True when the pass made the objective better.
    bool QualityPass(TAccept accept, const std::function<bool(bool)>& step);
    // Moves up to `moves` lessons of days holding a share of a measure, each
    // by a move the perturbation keeps (the objective's quality terms may get
    // worse), committing through step.
    void Perturb(int moves, const std::function<bool(bool)>& step);
    // The best schedule found: kept, compared with, gone back to (with the
    // levels and the counts it had).
    void SaveBest();
    bool BetterThanBest() const;
    void RestoreBest();
    std::vector<long long> ObjectiveNow() const;

private:
    // ---- primitives ---------------------------------------------------------
    size_t Mark() const { return Trail.size(); }
    void Undo(size_t mark);
    void Put(int k, const TZanRec& z);
    void Release(const TUnit& u);
    bool Movable(const TUnit& u) const;
    // The unit of lesson k when none of its lessons is placed and it may
    // move; empty otherwise.
    TUnit UnplacedMovableUnit(int k) const;
    // The largest check code of the unit's (released) lessons at pos.
    int CheckUnit(const TUnit& u, const TTimePos& pos);
    // The first candidate room free over every hour of the unit at pos; empty
    // when none is.
    TStr<10> FreeAud(const TUnit& u, const TTimePos& pos);
    // The unit's lessons need no room (model/Constraints.h).
    bool NoRoomUnit(const TUnit& u) const;
    // The rooms the placement check looks at for the unit: its possible
    // rooms in list order, or every room when it has none.
    std::vector<TStr<10>> CandidateAuds(const TUnit& u) const;
    // Places the released unit at pos with code 0 and a room free over all
    // its hours; with allowNoAud also with code 0 or 1 and no room.
    bool PlaceUnit(const TUnit& u, const TTimePos& pos, bool allowNoAud);
    // Gives the unit, staying at pos, a room free over all its hours; its
    // check (itself left out) must not be worse than the level it keeps.
    bool GiveAudInPlace(const TUnit& u, const TTimePos& pos);
    // Every lesson changed since mark, and every lesson that must keep a level
    // on a day changed since mark, still passes its level.
    bool LevelsHold(size_t mark);
    int OwnCode(int k);
    // The first and last cell where the unit may start between the lessons
    // before and after it in its subjects' order (first > last: none); with
    // freeNeighbours the next and previous lessons that may move leave it
    // open.
    std::pair<int, int> OrderRange(const TUnit& u, bool freeNeighbours);
    // The hours the unit covers from its start: those of its longest lesson,
    // since the copies of a stream lesson may differ in length.
    int UnitHours(const TUnit& u) const;
    // The unit's hours from the cell on stay within the cell's day.
    bool UnitFitsDay(const TUnit& u, int cell) const;
    // The grid cells where the unit may start, by the order of its subjects'
    // lessons, beginning at the preferred one and wrapping around.
    std::vector<int> StartCells(const TUnit& u, int preferred);
    int PreferredCell(const TUnit& u, bool spread);
    // The units of the movable lessons in the way of unit u at pos (group
    // cells and teacher); false when an unmovable lesson is in the way or
    // there are more than `limit` units.
    bool Blockers(const TUnit& u, const TTimePos& pos, size_t limit, std::vector<TUnit>& out);
    // The same for the lessons holding room aud at the unit's hours; with
    // inPlace also lessons that may only change their room where they stand.
    bool AudBlockers(const TUnit& u, const TTimePos& pos, const TStr<10>& aud, size_t limit,
                     std::vector<TUnit>& out, bool inPlace = false);
    // Lesson k is in the way of unit u: its unit joins out, unless it is one
    // of u's or there already. False when that unit may not be taken out (with
    // inPlace: may not change its room where it stands), is locked, or out
    // holds `limit` units.
    bool TakeInTheWay(const TUnit& u, int k, size_t limit, std::vector<TUnit>& out,
                      bool inPlace = false);
    // Not fixed, not conducted, its lessons at one time: may change its room.
    bool Reroomable(const TUnit& u) const;
    // Gives the ejected units rooms where they stood, or moves them (when
    // they may move).
    bool ReroomOrReplace(const std::vector<TUnit>& units, const std::vector<TTimePos>& at);
    bool PlaceAnywhere(const TUnit& u, int depth, int preferred);
    // The unit's check at pos fails only by a group's day or week limit
    // (code): takes one movable lesson of that day or week out and places
    // the unit; the lesson joins out (its start cell in from).
    bool EjectForLimit(const TUnit& u, const TTimePos& pos, int code, std::vector<TUnit>& out,
                       std::vector<int>& from);
    bool EjectPlace(const TUnit& u, int depth, const std::vector<int>& cells);
    // A single lesson whose subject's previous lesson leaves it no place: the
    // previous lesson is taken out, the lesson placed, and the previous one
    // placed again before it (shifting the subject's chain, to depth).
    bool ShiftPlace(const TUnit& u, int depth);
    // Re-places ejected units, each from where it was.
    bool Replace(const std::vector<TUnit>& units, const std::vector<int>& from, int depth);
    // ---- the ejection walk (ImproveWalk.cpp) --------------------------------
    // The cells where the unit may start, bounded by its subject's lessons
    // except the neighbours in the order that may move.
    std::vector<int> WalkCells(const TUnit& u);
    // The units of the movable lessons of the unit's subjects whose order a
    // start at pos would break; false when one may not move.
    bool OrderBlockers(const TUnit& u, const TTimePos& pos, size_t limit, std::vector<TUnit>& out);
    // Placed unit b could start on another day (or, with !day, in another
    // week) than pos within its subject's order, where its groups' day and
    // week limits leave room for it.
    bool MayLeave(const TUnit& b, const TTimePos& pos, bool day);
    // Takes a random movable lesson of the unit's groups out of the day or
    // week that is full at pos (code); it joins out, its start cell from.
    bool EjectForLimitAt(const TUnit& u, const TTimePos& pos, int code, std::minstd_rand& pick,
                         std::vector<TUnit>& out, std::vector<int>& from);
    // Takes out what is in the way of the unit at pos (into out, their start
    // cells into from) and places it there; the random choices follow seed,
    // so the same call does the same again.
    bool EjectAt(const TUnit& u, const TTimePos& pos, uint32_t seed, std::vector<TUnit>& out,
                 std::vector<int>& from);
    // EjectAt at the cell, then each unit taken out placed directly where it
    // can be; out holds them all, placed or not.
    bool EjectAndReplace(const TUnit& u, int cell, uint32_t seed, std::vector<TUnit>& out);
    int UnplacedHoursOf(const std::vector<TUnit>& units) const;
    // One step of the walk: the unit placed at the one of a few random cells
    // that leaves the fewest hours unplaced among those it took out (all of
    // them in out).
    bool WalkStep(const TUnit& u, std::vector<TUnit>& out);
    // The walk from released unit u (tried directly already); everything
    // since mark is taken back when it fails.
    bool Walk(const TUnit& u, size_t mark);
    void Lock(const TUnit& u, bool on);
    bool Contains(const std::vector<TUnit>& list, int k) const;
    bool IsLocked(const TUnit& u) const;
    void Spend(long long units) { WorkDone += units; }
    TStr<14> UnitPrep(const TUnit& u) const;
    // ---- the quality moves (ImproveQuality.cpp) -----------------------------
    // The records of the lessons changed since mark, as they were and as they
    // are.
    std::vector<TZanRec> TouchedSince(size_t mark) const;
    // The objective after the changes since mark: its terms in their order,
    // smaller better.
    std::vector<long long> ObjectiveSince(size_t mark);
    bool Accepts(const std::vector<long long>& before, const std::vector<long long>& after,
                 TAccept accept);
    // Keeps the changes since mark when the objective accepts them and every
    // changed lesson keeps its check level; else takes them back.
    bool KeepOrUndo(size_t mark, const std::vector<long long>& before, TAccept accept);
    // The objective's first terms, which are rules for a perturbation.
    size_t FixedTerms() const;
    std::vector<long long> ObjectiveOf(const TQualityTotals& q, long long unplacedHours,
                                       long long noAud) const;
    // Moves unit u to start cell `cell` (directly, or with eject by taking out
    // what is in its way and placing that elsewhere) and keeps the move when
    // `accept` keeps it and every level holds.
    bool TryQualityMove(const TUnit& u, int cell, bool eject, TAccept accept);
    // EjectAt the cell, then each unit taken out placed again: in the cell
    // the unit left (vacated, -1: none), at an end or in a gap of its group's
    // day, or wherever it fits; false when one finds no place.
    bool EjectForQuality(const TUnit& u, int cell, int vacated, uint32_t seed);
    // The cells before the first and after the last lesson of the group of
    // unit b on day (ned, d), and its gaps.
    std::vector<int> GroupDayEnds(const TUnit& b, int ned, int d);
    // Adds unit start to the chain comp and every unit linked to it through
    // groups and teachers, alternately at places p1 and p2 (two hours of a
    // day, or of two days of a week: a Kempe chain), with the place each
    // goes to; false when one is longer than an hour or may not move, or
    // there are too many.
    bool KempeGrow(const TTimePos& p1, const TTimePos& p2, const TUnit& start,
                   std::vector<TUnit>& comp, std::vector<TTimePos>& to);
    // A lesson outside comp holding a room of unit u at `at`, at random; 0
    // when none does.
    int KempeRoomHolder(const TTimePos& at, const TUnit& u, const std::vector<TUnit>& comp);
    // Exchanges the hours of the chain of seed (rooms given anew) when
    // `accept` keeps the change and every level holds.
    bool TryKempe(const TTimePos& p1, const TTimePos& p2, const TUnit& seed, TAccept accept);
    // The moves tried for a day holding a share of measure m.
    bool ImproveDay(const TQualityTrack::TBadDay& day, TQualityMeasure m, TAccept accept);
    // The movable units of the day's group or teacher on day (ned, d).
    std::vector<TUnit> UnitsOfDay(const TQualityTrack::TBadDay& day, int ned, int d);

    // ---- solving a whole day again (ImproveDaySolve.cpp) ----------------------
    // Lays out every movable single lesson of day (ned, d) again within the
    // day, with fewer group gap hours than the day has, when a bounded
    // search finds such a layout, `accept` keeps it and every level holds.
    bool SolveDay(int ned, int d, TAccept accept);
    // A print of the lessons of day (ned, d): their numbers, hours and rooms.
    uint64_t DayPrint(int ned, int d) const;
    // The days whose search found nothing, with their print then.
    std::map<int, uint64_t> SolveFailed;

    // ---- pushing a lesson on (ImprovePush.cpp) ---------------------------------
    // Moves unit u to start cell `cell`, the one lesson in its way going on
    // to a place that opens no gap (PushCells), when `accept` keeps the
    // change and every level holds.
    bool TryPushMove(const TUnit& u, int cell, TAccept accept);
    // The units that, each alone, keep released unit u from pos: its
    // teacher's or group's lesson there, or else the holders of its rooms.
    std::vector<TUnit> PushBlockers(const TUnit& u, const TTimePos& pos);
    // Where a pushed unit b, taken from `from`, may go: the cell the pushing
    // unit left (vacated, -1: none), then the ends and gaps of its group's
    // days of the week, its own day first.
    std::vector<int> PushCells(const TUnit& b, const TTimePos& from, int vacated);

    // ---- re-packing a group's day (ImproveRepack.cpp) -----------------------
    // A group's day being laid out again: its movable units with their
    // hours, subjects and numbers, the hours that stay, and where each unit
    // may start with the others taken off.
    struct TRepack {
        int Ned = 0, Day = 0;
        std::vector<TUnit> Units;
        std::vector<int> Hours, Num;
        std::vector<std::string> Subject;
        unsigned Fixed = 0;
        std::vector<std::vector<char>> Fits;
    };
    // Lays out the group's day (ned, d) again as one block without gaps, the
    // layout best by the objective kept when `accept` keeps it and every
    // level holds.
    bool RepackDay(const TQualityTrack::TBadDay& day, TAccept accept);
    // The start hours (hourOf) of the units filling hours hour..last of the
    // block around the fixed ones, the subjects' order kept; false when none
    // fits within `nodes` of search.
    bool RepackOrder(TRepack& r, int hour, int last, std::vector<int>& hourOf, int& nodes);
    bool PlaceRepack(const TRepack& r, const std::vector<int>& hourOf);
    // The lesson of unit u in group gr (a stream's copy), or its first.
    int DayLesson(const TUnit& u, const TStr<7>& gr) const;

    // A lesson as it was before a change, with the level it had to keep.
    struct TChange {
        int K;
        TZanRec Was;
        int Level;
    };

    std::unique_ptr<TRaspisaniy> Ras;
    std::vector<TChange> Trail;
    // Per lesson: the worst check code it may end with; -1 nothing to keep
    // (unplaced). A placed lesson starts with its own code: no code gets worse.
    std::vector<int> Level;
    std::vector<char> Locked; // units of the chain being built: not ejected again
    // Every start cell of the grid in order, and the first cell of each day.
    std::vector<TTimePos> Cells;
    int DayBase[MaxNed + 1][8] = {};
    std::mt19937 Rng;
    std::unique_ptr<TQualityTrack> Track;
    long long UnplacedHoursNow = 0; // kept by Commit while Track counts
    long long NoAudNow = 0;
    std::vector<TZanRec> BestZan; // 1-based
    std::vector<int> BestLevel;
    std::vector<long long> BestObjective;
    long long BestUnplacedHours = 0, BestNoAud = 0;
    long long WorkDone = 0;
    double Temperature = 0;
    long long WorkLimit = 0;
    long long TargetLimit = 0;
    long long ClockReadAt = 0;
    std::chrono::steady_clock::time_point Start;
    double Seconds = 0;
    bool Timed = false;
    bool ClockFree = false; // a limit in work units: the clock is never read

    friend class TImproveRun;

public:
    // ---- used by the driver -------------------------------------------------
    void InitLevels();
    // Ends the current lesson's changes: the quality counts take them in.
    // With groups without gaps as a hard rule, changes that add a group gap
    // hour are taken back instead (false).
    bool Commit();
    int CellOf(const TTimePos& t) const;
};
