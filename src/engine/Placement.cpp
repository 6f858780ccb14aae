#include "engine/Placement.h"

#include "model/RasEdit.h"

#include "engine/ConstraintCheck.h"
#include "engine/LeftOut.h"
#include "engine/LessonScan.h"
#include "engine/Occupancy.h"
#include "engine/PosAudIndex.h"
#include "engine/Rooms.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

TTimePos At(const TTimePos& pos, int hour) {
    return TTimePos{pos.Ned, pos.Day, hour};
}

// Every query below passes over the lessons of `out` (TLeftOut, or
// TNoneLeftOut for the store as it is) as if they were unplaced.

// The store's ids of a lesson's group and teacher are looked up once per
// check, each when the check first needs it: every query of the check then
// reads its buckets and compares ids, not names (a lesson's stored ids name
// the same group and teacher as its texts).

// The group cell at pos holds another lesson than z: the last lesson covering
// the cell decides, as in the group cell record. A cell the group's hour mask
// shows empty holds nothing.
template <class TOut>
bool CellTakenByOther(const TRaspisaniy& ras, const TZanRec& z, int grId, const TTimePos& pos,
                      const TOut& out) {
    const TZanIndex& index = ras.Zan.Index();
    // With lessons left out (a lesson's own cells) the mask shows the cell
    // covered: it is not asked.
    if constexpr (std::is_same_v<TOut, TNoneLeftOut>) {
        bool covered = true;
        if (!ras.PlainScan && grId != TZanIndex::EmptyName && index.GrCovered(grId, pos, covered) &&
            !covered)
            return false;
    }
    const TZanRec* last = nullptr;
    ZanOfGrDayById(ras, grId, pos.Ned, pos.Day).ForEach(ras.Zan, [&](int k, const TZanRec& o) {
        if (index.IdsOf(k).Gr == grId && Covers(o, pos) && !out.Has(k))
            last = &o;
        return true;
    });
    if (!last || last->Num == 0)
        return false;
    return !(last->Pred == z.Pred) || last->Num != z.Num;
}

// The subject's lessons must keep their order: lesson i of z's subgroup starts
// before z when i < Num, after it when i > Num, never at the same time. K, the
// number of lesson numbers, is the count of the subject's subgroup-1 lessons.
template <class TOut>
bool BreaksOrderScan(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                     const TOut& out) {
    const TZanRange cands = ZanOfSubject(ras, z.Gr, z.Pred);
    int k = 0;
    cands.ForEach(ras.Zan, [&](int, const TZanRec& o) {
        if (o.Pg == 1 && o.Gr == z.Gr && o.Pred == z.Pred)
            ++k;
        return true;
    });
    // The start of the first lesson with each number 1..k of z's subgroup.
    std::vector<TTimePos> start(static_cast<size_t>(k) + 1);
    std::vector<char> seen(static_cast<size_t>(k) + 1, 0);
    cands.ForEach(ras.Zan, [&](int m, const TZanRec& o) {
        if (o.Pg != z.Pg || o.Num < 1 || o.Num > k || !(o.Gr == z.Gr) || !(o.Pred == z.Pred))
            return true;
        if (!seen[static_cast<size_t>(o.Num)]) {
            seen[static_cast<size_t>(o.Num)] = 1;
            start[static_cast<size_t>(o.Num)] = out.Has(m) ? UndefinedTime : o.Time;
        }
        return true;
    });
    for (int i = 1; i <= k; ++i) {
        if (!seen[static_cast<size_t>(i)] || i == z.Num) {
            continue;
        }
        const int cmp = CompareTime(start[static_cast<size_t>(i)], pos);
        if ((i < z.Num && cmp == 1) || (i > z.Num && cmp == -1) || cmp == 0)
            return true;
    }
    return false;
}

// The same check from the store's subject index: K is kept there, and the
// first lesson of each number is the first of its key's bucket. A start that
// is not defined compares with the defined pos as neither before, after nor
// equal, so it never breaks the order.
template <class TOut>
bool BreaksOrderIndexed(const TRaspisaniy& ras, const TZanIndex::TSubjectLessons* s,
                        const TZanRec& z, const TTimePos& pos, const TOut& out) {
    if (!s)
        return false;
    const std::vector<const TZanIndex::TPositions*>& byNum = s->ByNum[z.Pg];
    const size_t last = std::min(static_cast<size_t>(s->Pg1) + 1, byNum.size());
    for (size_t i = 1; i < last; ++i) {
        const TZanIndex::TPositions* bucket = byNum[i];
        if (!bucket || bucket->empty() || static_cast<int>(i) == z.Num)
            continue;
        const TTimePos& start = ras.Zan[bucket->front()].Time;
        if (!start.Defined() || out.Has(bucket->front()))
            continue;
        const int cmp = CompareStart(start, pos);
        if (cmp == 0 || (static_cast<int>(i) < z.Num) == (cmp == 1))
            return true;
    }
    return false;
}

// The same answer with no lesson left out, from the store's trees of the
// subject's starts: some lesson numbered below z's starts at or after pos, or
// some numbered above it starts at or before pos.
bool BreaksOrderFromStarts(const TRaspisaniy& ras, const TZanIndex::TSubjectLessons* s,
                           const TZanRec& z, const TTimePos& pos) {
    if (!s)
        return false;
    const long long last =
        std::min<long long>(s->Pg1, static_cast<long long>(s->ByNum[z.Pg].size()) - 1);
    const long long num = z.Num;
    const TZanIndex& index = ras.Zan.Index();
    const TStartSpan before = index.StartSpan(*s, z.Pg, 1, std::min(last, num - 1));
    if (before.Any && CompareStart(before.Latest, pos) >= 0)
        return true;
    const TStartSpan after = index.StartSpan(*s, z.Pg, num + 1, last);
    return after.Any && CompareStart(after.Earliest, pos) <= 0;
}

// pos is defined.
template <class TOut>
bool BreaksOrder(const TRaspisaniy& ras, const TZanRec& z, int grId, const TTimePos& pos,
                 const TOut& out) {
    if (ras.PlainScan || z.Pg < 0 || z.Pg > MaxSubgroups)
        return BreaksOrderScan(ras, z, pos, out);
    const TZanIndex::TSubjectLessons* s = ras.Zan.Index().Subject(grId, z.Gr, z.Pred);
    if (s && s->Pg1 > TZanIndex::MaxSeriesNum)
        return BreaksOrderScan(ras, z, pos, out);
    // The trees know nothing of left-out lessons: with some, the series is walked.
    if constexpr (std::is_same_v<TOut, TNoneLeftOut>)
        if (!ras.WalkSeries)
            return BreaksOrderFromStarts(ras, s, z, pos);
    return BreaksOrderIndexed(ras, s, z, pos, out);
}

// A room is free for a stream lesson at t when no lesson in it starts at t,
// apart from the lessons of the same stream with lesson number num.
template <class TOut>
bool StreamRoomFree(const TRaspisaniy& ras, const TStr<10>& aud, const TTimePos& t,
                    const TStr<10>& potok, int num, const TOut& out) {
    bool busy = false;
    ZanOfAudDay(ras, aud, t.Ned, t.Day).ForEach(ras.Zan, [&](int k, const TZanRec& o) {
        if (o.Aud == aud && o.Time == t && !(o.Potok == potok && o.Num == num) && !out.Has(k)) {
            busy = true;
            return false;
        }
        return true;
    });
    return !busy;
}

// A room cell is empty at t.
bool AudCellEmpty(const TRaspisaniy& ras, std::string_view aud, const TTimePos& t, TNoneLeftOut) {
    return CellAudCount(ras, aud, t, 1) == 0;
}
bool AudCellEmpty(const TRaspisaniy& ras, std::string_view aud, const TTimePos& t,
                  const TLeftOut& out) {
    return CellAudCountLeavingOut(ras, aud, t, 1, out) == 0;
}
// The lessons a constraint test reads as unplaced.
const TLeftOut* LeftOutPtr(TNoneLeftOut) {
    return nullptr;
}
const TLeftOut* LeftOutPtr(const TLeftOut& out) {
    return &out;
}
// A room that is unavailable at an hour of lesson z at its time is no free
// room for it.
bool AudUsable(const TRaspisaniy& ras, std::string_view aud, const TZanRec& z) {
    return ras.Constraints.AudOff.empty() || !AudOff(ras, aud, z.Time, z.Hours);
}
// The teacher has a lesson at t: from its hour mask where the store keeps it.
bool PrepCellTaken(const TRaspisaniy& ras, std::string_view prep, const TTimePos& t, TNoneLeftOut) {
    return CellPrepCount(ras, prep, t, 1) >= 1;
}
bool PrepCellTaken(const TRaspisaniy& ras, std::string_view prep, int prepId, const TTimePos& t,
                   TNoneLeftOut none) {
    bool covered = false;
    if (!ras.PlainScan && ras.Zan.Index().PrepCovered(prepId, t, covered))
        return covered;
    return PrepCellTaken(ras, prep, t, none);
}
bool PrepCellTaken(const TRaspisaniy& ras, std::string_view prep, const TTimePos& t,
                   const TLeftOut& out) {
    return CellPrepCountLeavingOut(ras, prep, t, 1, out) >= 1;
}
bool PrepCellTaken(const TRaspisaniy& ras, std::string_view prep, int, const TTimePos& t,
                   const TLeftOut& out) {
    return PrepCellTaken(ras, prep, t, out);
}

template <class TOut>
int NoFreeAudSingle(const TRaspisaniy& ras, const TZanRec& z, const TOut& out) {
    bool any = false;
    bool free = false;
    ForEachPosAud(ras, PosAudOfKey(ras, z.Gr, z.Pred, z.Num), [&](const TPosAudRec& e) {
        if (e.Num != z.Num || e.Owner.View() != z.Gr.View() || !(e.Pred == z.Pred))
            return true;
        any = true;
        free = AudCellEmpty(ras, e.Aud, z.Time, out) && AudUsable(ras, e.Aud, z);
        return !free;
    });
    if (any)
        return free ? 0 : 1;
    for (int a = 1; a <= ras.AudCount; ++a)
        if (AudCellEmpty(ras, ras.Aud[a].KodAud, z.Time, out) &&
            AudUsable(ras, ras.Aud[a].KodAud, z))
            return 0;
    return 1;
}

template <class TOut>
int NoFreeAudStream(const TRaspisaniy& ras, const TZanRec& z, const TOut& out) {
    bool any = false;
    bool free = false;
    ForEachPosAud(ras, PosAudOfOwner(ras, z.Potok), [&](const TPosAudRec& e) {
        if (!(e.Owner == z.Potok))
            return true;
        any = true;
        free = StreamRoomFree(ras, e.Aud, z.Time, z.Potok, e.Num, out) && AudUsable(ras, e.Aud, z);
        return !free;
    });
    if (any)
        return free ? 0 : 1;
    for (int a = 1; a <= ras.AudCount; ++a)
        if (StreamRoomFree(ras, ras.Aud[a].KodAud, z.Time, z.Potok, z.Num, out) &&
            AudUsable(ras, ras.Aud[a].KodAud, z))
            return 0;
    return 1;
}

// Every lesson of z's stream with z's number takes the position, z's hours
// and fixed flag, the stream's teacher and, when withAud, z's room.
void StoreStream(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos, const TStr<14>& prep,
                 bool withAud) {
    for (const int k : StreamLessons(ras, z.Potok, z.Num)) {
        TZanRec o = ras.Zan[k];
        o.Time = pos;
        if (withAud)
            o.Aud = z.Aud;
        o.Hours = z.Hours;
        o.Fix = z.Fix;
        o.Prep = prep;
        ras.Zan.Set(k, o);
    }
}

// The hours the index counts for the left-out lessons in a sum of group key:
// week ned (day -1: the week's sum), or the subgroup-1 lessons of day (ned,
// day). Unsigned, as the index's sums wrap.
template <class TOut>
unsigned LeftOutHours(const TRaspisaniy& ras, std::string_view key, int ned, int day,
                      const TOut& out) {
    unsigned hours = 0;
    for (const int m : out.List()) {
        const TZanRec& o = ras.Zan[m];
        if (o.Gr == key && o.Time.Ned == ned && (day < 0 || (o.Time.Day == day && o.Pg == 1)))
            hours += static_cast<unsigned>(o.Hours);
    }
    return hours;
}

// The hours of group key (id grId) in the week, and of its subgroup-1 lessons
// on the day, of pos.
template <class TOut>
int GrHoursNedWith(const TRaspisaniy& ras, std::string_view key, int grId, const TTimePos& pos,
                   const TOut& out) {
    const TZanIndex& index = ras.Zan.Index();
    int sum = 0;
    if (!ras.PlainScan && TZanIndex::Indexed(key) && index.GrWeekHoursById(grId, pos.Ned, sum))
        return static_cast<int>(static_cast<unsigned>(sum) -
                                LeftOutHours(ras, key, pos.Ned, -1, out));
    ZanOfGrWeekById(ras, grId, pos.Ned).ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        if (z.Time.Ned == pos.Ned && index.IdsOf(k).Gr == grId && !out.Has(k))
            sum += z.Hours;
        return true;
    });
    return sum;
}

template <class TOut>
int GrHoursDayWith(const TRaspisaniy& ras, std::string_view key, int grId, const TTimePos& pos,
                   const TOut& out) {
    const TZanIndex& index = ras.Zan.Index();
    int sum = 0;
    if (!ras.PlainScan && TZanIndex::Indexed(key) &&
        index.GrDayHoursById(grId, pos.Ned, pos.Day, sum))
        return static_cast<int>(static_cast<unsigned>(sum) -
                                LeftOutHours(ras, key, pos.Ned, pos.Day, out));
    ZanOfGrDayById(ras, grId, pos.Ned, pos.Day).ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        if (z.Time.Ned == pos.Ned && z.Time.Day == pos.Day && z.Pg == 1 &&
            index.IdsOf(k).Gr == grId && !out.Has(k))
            sum += z.Hours;
        return true;
    });
    return sum;
}

template <class TOut>
int GrHoursNedWith(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos,
                   const TOut& out) {
    const std::string_view key = CutKey<7>(gr);
    return GrHoursNedWith(ras, key, ras.Zan.Index().GrId(key), pos, out);
}
template <class TOut>
int GrHoursDayWith(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos,
                   const TOut& out) {
    const std::string_view key = CutKey<7>(gr);
    return GrHoursDayWith(ras, key, ras.Zan.Index().GrId(key), pos, out);
}

template <class TOut>
int HasNoFreeAudWith(const TRaspisaniy& ras, const TZanRec& z, const TOut& out) {
    if (!z.Time.Defined())
        return -1;
    // A lesson that needs no room always has what it needs.
    if (!ras.Constraints.Empty() && NeedsNoRoom(ras.Constraints, z))
        return 0;
    return z.Potok.Empty() ? NoFreeAudSingle(ras, z, out) : NoFreeAudStream(ras, z, out);
}

template <class TOut>
int CheckPlaceWith(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos, const TOut& out) {
    if (!pos.Defined())
        return PcUndefined;
    // Outside the hour grid there is no cell to test.
    if (pos.Ned > std::min(ras.NedCount, MaxNed) || pos.Day > 7)
        return PcUndefined;
    const long long n = z.Hours;
    const TNedRec& week = ras.Ned[static_cast<size_t>(pos.Ned)];
    const TDayRec& day = week.Days[pos.Day];
    if (day.WH < pos.Hour + n - 1)
        return PcNoRoomInDay;
    const int grId = ras.Zan.Index().GrId(z.Gr);
    for (int h = pos.Hour; h < pos.Hour + n; ++h)
        if (CellTakenByOther(ras, z, grId, At(pos, h), out))
            return PcCellTaken;
    // A group's own limit replaces the grid's; it is tested with the
    // constraints below.
    const bool constrained = !ras.Constraints.Empty();
    const int ownWeek = constrained ? GrOwnWeekLimit(ras, z.Gr, week.AH) : 0;
    const int ownDay = constrained ? GrOwnDayLimit(ras, z.Gr, day.AH) : 0;
    if (ownWeek == 0 && GrHoursNedWith(ras, z.Gr, grId, pos, out) + n > week.AH)
        return PcWeekLimit;
    if (ownDay == 0 && GrHoursDayWith(ras, z.Gr, grId, pos, out) + n > day.AH)
        return PcDayLimit;
    if (BreaksOrder(ras, z, grId, pos, out))
        return PcOrder;
    if (!z.Prep.Empty()) {
        const int prepId = ras.Zan.Index().PrepId(z.Prep);
        for (int h = pos.Hour; h < pos.Hour + n; ++h)
            if (PrepCellTaken(ras, z.Prep, prepId, At(pos, h), out))
                return PcPrepBusy;
    }
    // ---- the planner's constraints (engine/ConstraintCheck.h) ----
    if (constrained) {
        if (const int code = ConstraintCheck(ras, z, pos, LeftOutPtr(out)); code != PcOk)
            return code;
        if (ownWeek > 0 && GrHoursNedWith(ras, z.Gr, grId, pos, out) + n > ownWeek)
            return PcGrOwnLimit;
        if (ownDay > 0 && GrHoursDayWith(ras, z.Gr, grId, pos, out) + n > ownDay)
            return PcGrOwnLimit;
    }
    // ---- end of the constraints ----
    TZanRec at = z;
    at.Time = pos;
    return HasNoFreeAudWith(ras, at, out) != 0 ? PcNoFreeAud : PcOk;
}

// Every lesson of PotokZanList(z) is checked, read in place instead of copied.
template <class TOut>
int CheckPlacePotokWith(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                        const TOut& out) {
    if (z.Potok.Empty())
        return PcUndefined;
    int code = CheckPlaceWith(ras, z, pos, out);
    int listed = 1;
    ZanOfPotok(ras, z.Potok, z.Num).ForEach(ras.Zan, [&](int, const TZanRec& o) {
        if (listed >= MaxPotokZan)
            return false;
        if (o.Potok == z.Potok && o.Num == z.Num && !(o.Gr == z.Gr)) {
            code = std::max(code, CheckPlaceWith(ras, o, pos, out));
            ++listed;
        }
        return listed < MaxPotokZan;
    });
    return code;
}

} // namespace

int GrHoursNed(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos) {
    return GrHoursNedWith(ras, gr, pos, TNoneLeftOut{});
}

int GrHoursDay(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos) {
    return GrHoursDayWith(ras, gr, pos, TNoneLeftOut{});
}

int HasNoFreeAud(const TRaspisaniy& ras, const TZanRec& z) {
    return HasNoFreeAudWith(ras, z, TNoneLeftOut{});
}

int CheckPlace(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    return CheckPlaceWith(ras, z, pos, TNoneLeftOut{});
}

int CheckPlacePotok(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    return CheckPlacePotokWith(ras, z, pos, TNoneLeftOut{});
}

int CheckPlaceLeavingOut(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                         const TLeftOut& leftOut) {
    return CheckPlaceWith(ras, z, pos, leftOut);
}

int CheckPlacePotokLeavingOut(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos,
                              const TLeftOut& leftOut) {
    return CheckPlacePotokWith(ras, z, pos, leftOut);
}

int PlaceZan(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    TRasEdit edit(ras, "", RcLessons);
    if (z.Potok.Empty()) {
        const int code = CheckPlace(ras, z, pos);
        if (code != PcOk)
            return code;
        TZanRec c = z;
        c.Time = pos;
        ras.SetZan(c);
        AssignAud(ras, c);
        return PcOk;
    }
    TZanRec c = z;
    c.Prep = ras.PotokPrep(z.Potok);
    const int code = CheckPlacePotok(ras, c, pos);
    if (code != PcOk)
        return code;
    StoreStream(ras, c, pos, c.Prep, true);
    c.Time = pos;
    AssignAudPotok(ras, c);
    return PcOk;
}

int TryPlaceZan(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    TRasEdit edit(ras, "", RcLessons);
    if (z.Potok.Empty()) {
        const int code = CheckPlace(ras, z, pos);
        if (code == PcOk || code == PcNoFreeAud) {
            TZanRec c = z;
            c.Time = pos;
            ras.SetZan(c);
        }
        return code;
    }
    const int code = CheckPlacePotok(ras, z, pos);
    if (code != PcOk && code != PcNoFreeAud)
        return code;
    StoreStream(ras, z, pos, TStr<14>(ras.PotokPrep(z.Potok)), false);
    return code;
}
