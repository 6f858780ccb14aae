#pragma once
// The working state of the improvement pass: a private copy of the document's
// lessons (and of what the placement check reads), a trail of every change
// so that a failed attempt can be taken back, the level each lesson must keep
// (code 0, or code 1 for a lesson placed without a room), and the work count
// that bounds the run. The strategies (ImproveMoves.cpp) build on the
// primitives here.

#include "engine/Improve.h"

#include <chrono>
#include <memory>
#include <random>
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

private:
    // ---- primitives ---------------------------------------------------------
    size_t Mark() const { return Trail.size(); }
    void Undo(size_t mark);
    void Put(int k, const TZanRec& z);
    void Release(const TUnit& u);
    bool Movable(const TUnit& u) const;
    // The largest check code of the unit's (released) lessons at pos.
    int CheckUnit(const TUnit& u, const TTimePos& pos);
    // The first candidate room free over every hour of the unit at pos; empty
    // when none is.
    TStr<10> FreeAud(const TUnit& u, const TTimePos& pos);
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
    void Lock(const TUnit& u, bool on);
    bool Contains(const std::vector<TUnit>& list, int k) const;
    bool IsLocked(const TUnit& u) const;
    void Spend(long long units) { WorkDone += units; }
    TStr<14> UnitPrep(const TUnit& u) const;

    struct TChange {
        int K;
        TZanRec Was;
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
    long long WorkDone = 0;
    long long WorkLimit = 0;
    long long TargetLimit = 0;
    long long ClockReadAt = 0;
    std::chrono::steady_clock::time_point Start;
    double Seconds = 0;
    bool Timed = false;

    friend class TImproveRun;

public:
    // ---- used by the driver -------------------------------------------------
    void InitLevels();
    void Commit() { Trail.clear(); }
    int CellOf(const TTimePos& t) const;
};
