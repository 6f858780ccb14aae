#include "engine/Placement.h"

#include "model/RasEdit.h"

#include "engine/LessonScan.h"
#include "engine/Occupancy.h"
#include "engine/PosAudIndex.h"
#include "engine/Rooms.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <vector>

namespace {

TTimePos At(const TTimePos& pos, int hour) {
    return TTimePos{pos.Ned, pos.Day, hour};
}

// The group cell at pos holds another lesson than z: the last lesson covering
// the cell decides, as in the group cell record.
bool CellTakenByOther(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    const TZanRec* last = nullptr;
    ZanOfGrDay(ras, z.Gr, pos.Ned, pos.Day).ForEach(ras.Zan, [&](int, const TZanRec& o) {
        if (o.Gr == z.Gr && Covers(o, pos))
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
bool BreaksOrderScan(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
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
    cands.ForEach(ras.Zan, [&](int, const TZanRec& o) {
        if (o.Pg != z.Pg || o.Num < 1 || o.Num > k || !(o.Gr == z.Gr) || !(o.Pred == z.Pred))
            return true;
        if (!seen[static_cast<size_t>(o.Num)]) {
            seen[static_cast<size_t>(o.Num)] = 1;
            start[static_cast<size_t>(o.Num)] = o.Time;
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

// -1, 0 or 1 as a starts before, at or after b; both are defined.
int CompareDefined(const TTimePos& a, const TTimePos& b) {
    if (a.Ned != b.Ned)
        return a.Ned < b.Ned ? -1 : 1;
    if (a.Day != b.Day)
        return a.Day < b.Day ? -1 : 1;
    if (a.Hour != b.Hour)
        return a.Hour < b.Hour ? -1 : 1;
    return 0;
}

// The same check from the store's subject index: K is kept there, and the
// first lesson of each number is the first of its key's bucket. A start that
// is not defined compares with the defined pos as neither before, after nor
// equal, so it never breaks the order.
bool BreaksOrderIndexed(const TRaspisaniy& ras, const TZanIndex::TSubjectLessons* s,
                        const TZanRec& z, const TTimePos& pos) {
    if (!s)
        return false;
    const std::vector<const TZanIndex::TPositions*>& byNum = s->ByNum[z.Pg];
    const size_t last = std::min(static_cast<size_t>(s->Pg1) + 1, byNum.size());
    for (size_t i = 1; i < last; ++i) {
        const TZanIndex::TPositions* bucket = byNum[i];
        if (!bucket || bucket->empty() || static_cast<int>(i) == z.Num)
            continue;
        const TTimePos& start = ras.Zan[bucket->front()].Time;
        if (!start.Defined())
            continue;
        const int cmp = CompareDefined(start, pos);
        if (cmp == 0 || (static_cast<int>(i) < z.Num) == (cmp == 1))
            return true;
    }
    return false;
}

// pos is defined.
bool BreaksOrder(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    if (ras.PlainScan || z.Pg < 0 || z.Pg > MaxSubgroups)
        return BreaksOrderScan(ras, z, pos);
    const TZanIndex::TSubjectLessons* s = ras.Zan.Index().Subject(z.Gr, z.Pred);
    if (s && s->Pg1 > TZanIndex::MaxSeriesNum)
        return BreaksOrderScan(ras, z, pos);
    return BreaksOrderIndexed(ras, s, z, pos);
}

// A room is free for a stream lesson at t when no lesson in it starts at t,
// apart from the lessons of the same stream with lesson number num.
bool StreamRoomFree(const TRaspisaniy& ras, const TStr<10>& aud, const TTimePos& t,
                    const TStr<10>& potok, int num) {
    bool busy = false;
    ZanOfAudDay(ras, aud, t.Ned, t.Day).ForEach(ras.Zan, [&](int, const TZanRec& o) {
        if (o.Aud == aud && o.Time == t && !(o.Potok == potok && o.Num == num)) {
            busy = true;
            return false;
        }
        return true;
    });
    return !busy;
}

int NoFreeAudSingle(const TRaspisaniy& ras, const TZanRec& z) {
    bool any = false;
    bool free = false;
    ForEachPosAud(ras, PosAudOfKey(ras, z.Gr, z.Pred, z.Num), [&](const TPosAudRec& e) {
        if (e.Num != z.Num || e.Owner.View() != z.Gr.View() || !(e.Pred == z.Pred))
            return true;
        any = true;
        free = CellAudCount(ras, e.Aud, z.Time, 1) == 0;
        return !free;
    });
    if (any)
        return free ? 0 : 1;
    for (int a = 1; a <= ras.AudCount; ++a)
        if (CellAudCount(ras, ras.Aud[a].KodAud, z.Time, 1) == 0)
            return 0;
    return 1;
}

int NoFreeAudStream(const TRaspisaniy& ras, const TZanRec& z) {
    bool any = false;
    bool free = false;
    ForEachPosAud(ras, PosAudOfOwner(ras, z.Potok), [&](const TPosAudRec& e) {
        if (!(e.Owner == z.Potok))
            return true;
        any = true;
        free = StreamRoomFree(ras, e.Aud, z.Time, z.Potok, e.Num);
        return !free;
    });
    if (any)
        return free ? 0 : 1;
    for (int a = 1; a <= ras.AudCount; ++a)
        if (StreamRoomFree(ras, ras.Aud[a].KodAud, z.Time, z.Potok, z.Num))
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

} // namespace

int GrHoursNed(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos) {
    const std::string_view key = CutKey<7>(gr);
    int sum = 0;
    if (!ras.PlainScan && TZanIndex::Indexed(key) && ras.Zan.Index().GrWeekHours(key, pos.Ned, sum))
        return sum;
    ZanOfGrWeek(ras, key, pos.Ned).ForEach(ras.Zan, [&](int, const TZanRec& z) {
        if (z.Time.Ned == pos.Ned && z.Gr == key)
            sum += z.Hours;
        return true;
    });
    return sum;
}

int GrHoursDay(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos) {
    const std::string_view key = CutKey<7>(gr);
    int sum = 0;
    if (!ras.PlainScan && TZanIndex::Indexed(key) &&
        ras.Zan.Index().GrDayHours(key, pos.Ned, pos.Day, sum))
        return sum;
    ZanOfGrDay(ras, key, pos.Ned, pos.Day).ForEach(ras.Zan, [&](int, const TZanRec& z) {
        if (z.Time.Ned == pos.Ned && z.Time.Day == pos.Day && z.Pg == 1 && z.Gr == key)
            sum += z.Hours;
        return true;
    });
    return sum;
}

int HasNoFreeAud(const TRaspisaniy& ras, const TZanRec& z) {
    if (!z.Time.Defined())
        return -1;
    return z.Potok.Empty() ? NoFreeAudSingle(ras, z) : NoFreeAudStream(ras, z);
}

int CheckPlace(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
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
    for (int h = pos.Hour; h < pos.Hour + n; ++h)
        if (CellTakenByOther(ras, z, At(pos, h)))
            return PcCellTaken;
    if (GrHoursNed(ras, z.Gr, pos) + n > week.AH)
        return PcWeekLimit;
    if (GrHoursDay(ras, z.Gr, pos) + n > day.AH)
        return PcDayLimit;
    if (BreaksOrder(ras, z, pos))
        return PcOrder;
    if (!z.Prep.Empty())
        for (int h = pos.Hour; h < pos.Hour + n; ++h)
            if (CellPrepCount(ras, z.Prep, At(pos, h), 1) >= 1)
                return PcPrepBusy;
    TZanRec at = z;
    at.Time = pos;
    return HasNoFreeAud(ras, at) != 0 ? PcNoFreeAud : PcOk;
}

// Every lesson of PotokZanList(z) is checked, read in place instead of copied.
int CheckPlacePotok(const TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    if (z.Potok.Empty())
        return PcUndefined;
    int code = CheckPlace(ras, z, pos);
    int listed = 1;
    ZanOfPotok(ras, z.Potok, z.Num).ForEach(ras.Zan, [&](int, const TZanRec& o) {
        if (listed >= MaxPotokZan)
            return false;
        if (o.Potok == z.Potok && o.Num == z.Num && !(o.Gr == z.Gr)) {
            code = std::max(code, CheckPlace(ras, o, pos));
            ++listed;
        }
        return listed < MaxPotokZan;
    });
    return code;
}

int PlaceZan(TRaspisaniy& ras, const TZanRec& z, const TTimePos& pos) {
    TRasEdit edit(ras, "размещение занятия", RcLessons);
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
    TRasEdit edit(ras, "размещение занятия", RcLessons);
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
