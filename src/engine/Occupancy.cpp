#include "engine/Occupancy.h"

#include "engine/ConstraintCheck.h"
#include "engine/LeftOut.h"
#include "engine/LessonScan.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <climits>
#include <type_traits>

namespace {

// Adds a lesson's hours to a statistic: the figure stops at the largest
// integer rather than wrapping to a negative one.
void AddHours(int& sum, int hours) {
    // The sum is formed in long long, so it cannot overflow before the clamp: INT_MAX plus 2 stays
    // INT_MAX.
    sum = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(sum) + hours, INT_MIN, INT_MAX));
}

// The subgroup slot of a lesson; a subgroup outside 0..5 is kept in the
// nearest slot so that no reader indexes past the six slots.
int SlotOf(int pg) {
    // Subgroup 7 lands in slot 5, so it can share that slot with a real subgroup 5.
    return std::clamp(pg, 0, MaxSubgroups);
}

// Walks the lessons of one teacher or room that cover pos, in list order, and
// calls onEntry(lesson, entry number) for each new entry. A lesson of a stream
// that already has an entry adds nothing, so a stream counts once. Stops at
// limit entries. Returns the entry count. The lessons of out are passed over
// as if they were unplaced.
template <class KeyOf, class OnEntry, class TOut>
int WalkCell(const TRaspisaniy& ras, const TZanRange& cands, std::string_view key,
             const TTimePos& pos, int limit, KeyOf keyOf, OnEntry onEntry, const TOut& out) {
    // Entries are numbered from 1, hence the extra element. Callers must keep limit at or below
    // MaxCellEntries, or the write below runs past the array.
    TStr<10> streams[MaxCellEntries + 1];
    int count = 0;
    cands.ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        // A lesson left out is skipped before its stream is noted, so another copy of that stream
        // still makes an entry. To lift a whole stream out, every copy has to be in out.
        if (keyOf(z) != key || !Covers(z, pos) || out.Has(k))
            return true;
        // Lessons without a stream skip this search, so each makes an entry of its own. Three
        // groups of one stream plus one separate lesson give a count of 2.
        if (!z.Potok.Empty())
            for (int i = 1; i <= count; ++i)
                if (streams[i] == z.Potok)
                    return true;
        ++count;
        streams[count] = z.Potok;
        onEntry(z, count);
        return count < limit;
    });
    return count;
}
template <class KeyOf, class OnEntry>
int WalkCell(const TRaspisaniy& ras, const TZanRange& cands, std::string_view key,
             const TTimePos& pos, int limit, KeyOf keyOf, OnEntry onEntry) {
    return WalkCell(ras, cands, key, pos, limit, keyOf, onEntry, TNoneLeftOut{});
}

const TStr<14>& PrepOf(const TZanRec& z) {
    return z.Prep;
}
const TStr<10>& AudOf(const TZanRec& z) {
    return z.Aud;
}

TZanRange PrepCellRange(const TRaspisaniy& ras, std::string_view key, const TTimePos& pos) {
    return ZanOfPrepDay(ras, key, pos.Ned, pos.Day);
}
TZanRange AudCellRange(const TRaspisaniy& ras, std::string_view key, const TTimePos& pos) {
    return ZanOfAudDay(ras, key, pos.Ned, pos.Day);
}

// Whether the cell of placed lesson z's teacher (room) has two or more
// entries in any hour z covers, counted by cellHasTwo(pos). What covers an
// hour changes only where a lesson starts: the hours counted are z's start
// and the starts of the entity's other lessons of that day inside z.
template <class KeyOf, class CellHasTwo>
bool ClashInAnyHour(const TRaspisaniy& ras, const TZanRange& day, const TZanRec& z, KeyOf keyOf,
                    CellHasTwo cellHasTwo) {
    if (cellHasTwo(z.Time))
        return true;
    bool clash = false;
    day.ForEach(ras.Zan, [&](int, const TZanRec& o) {
        if (!(keyOf(o) == keyOf(z)) || o.Time.Hour <= z.Time.Hour)
            return true;
        const TTimePos at{z.Time.Ned, z.Time.Day, o.Time.Hour};
        if (Covers(o, at) && Covers(z, at) && cellHasTwo(at))
            clash = true;
        return !clash;
    });
    return clash;
}

// Whether the teacher (room) of placed lesson k has two or more entries in
// any hour the lesson covers: from the store's clash flags, or counted.
bool PrepClash(const TRaspisaniy& ras, int k, const TZanRec& z) {
    if (z.Prep.Empty())
        return false;
    if (!ras.PlainScan && TZanIndex::HasClashFlags(z.Time))
        return ras.Zan.Index().PrepClash(k);
    return ClashInAnyHour(
        ras, PrepCellRange(ras, z.Prep, z.Time), z, PrepOf,
        [&](const TTimePos& at) { return CellPrepCount(ras, z.Prep, at, 2) >= 2; });
}
bool AudClash(const TRaspisaniy& ras, int k, const TZanRec& z) {
    if (z.Aud.Empty())
        return false;
    if (!ras.PlainScan && TZanIndex::HasClashFlags(z.Time))
        return ras.Zan.Index().AudClash(k);
    return ClashInAnyHour(ras, AudCellRange(ras, z.Aud, z.Time), z, AudOf,
                          [&](const TTimePos& at) { return CellAudCount(ras, z.Aud, at, 2) >= 2; });
}

// The answer of an entry count that the hour mask of the store gives without
// a walk, with no lesson left out: none when no lesson covers the cell, and
// one when some lesson does and no more than one is asked for (the first
// covering lesson is always an entry). False when the walk must count. With
// lessons left out the mask is not asked: the cells counted then are those of
// the lessons left out, which it shows covered.
bool CountFromMask(bool known, bool covered, int limit, int& count) {
    if (!known)
        return false;
    if (!covered) {
        count = 0;
        return true;
    }
    if (limit <= 1) {
        count = 1;
        return true;
    }
    return false;
}

// The entry counts of CellPrepCount and CellAudCount, with out left out.
template <class TOut>
int CountPrepEntries(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos, int limit,
                     const TOut& out) {
    const std::string_view key = CutKey<14>(prep);
    if (key.empty())
        return 0;
    if (ras.PlainScan)
        return WalkCell(
            ras, PrepCellRange(ras, key, pos), key, pos, std::min(limit, MaxCellEntries), PrepOf,
            [](const TZanRec&, int) {}, out);
    const TZanIndex& index = ras.Zan.Index();
    const int id = index.PrepId(key);
    if constexpr (std::is_same_v<TOut, TNoneLeftOut>) {
        bool covered = false;
        int count = 0;
        const bool known = index.PrepCovered(id, pos, covered);
        if (CountFromMask(known, covered, limit, count))
            return count;
    }
    return WalkCell(
        ras, TZanRange(index.PrepDayById(id, pos.Ned, pos.Day)), key, pos,
        std::min(limit, MaxCellEntries), PrepOf, [](const TZanRec&, int) {}, out);
}
template <class TOut>
int CountAudEntries(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos, int limit,
                    const TOut& out) {
    const std::string_view key = CutKey<10>(aud);
    if (key.empty())
        return 0;
    if (ras.PlainScan)
        return WalkCell(
            ras, AudCellRange(ras, key, pos), key, pos, std::min(limit, MaxCellEntries), AudOf,
            [](const TZanRec&, int) {}, out);
    const TZanIndex& index = ras.Zan.Index();
    const int id = index.AudId(key);
    if constexpr (std::is_same_v<TOut, TNoneLeftOut>) {
        bool covered = false;
        int count = 0;
        const bool known = index.AudCovered(id, pos, covered);
        if (CountFromMask(known, covered, limit, count))
            return count;
    }
    return WalkCell(
        ras, TZanRange(index.AudDayById(id, pos.Ned, pos.Day)), key, pos,
        std::min(limit, MaxCellEntries), AudOf, [](const TZanRec&, int) {}, out);
}

// Lesson k (z) in its teacher's statistics: counted, its hours added, and an
// error when it is unplaced, lacks a room, clashes for its teacher or room,
// or falls into hours its teacher or room is off.
void CountPrepLesson(const TRaspisaniy& ras, int k, const TZanRec& z, TZanStat& s) {
    ++s.Count;
    AddHours(s.Hours, z.Hours);
    if (!z.Time.Defined() || LacksAud(ras, z) || PrepClash(ras, k, z) || AudClash(ras, k, z) ||
        PrepOffAtLesson(ras, z) || AudOffAtLesson(ras, z))
        ++s.Errors;
}

// Lesson k (z) in its room's statistics: an error when it is unplaced,
// clashes for its room, or falls into hours the room is off.
void CountAudLesson(const TRaspisaniy& ras, int k, const TZanRec& z, TZanStat& s) {
    ++s.Count;
    AddHours(s.Hours, z.Hours);
    if (!z.Time.Defined() || AudClash(ras, k, z) || AudOffAtLesson(ras, z))
        ++s.Errors;
}

// The statistics of every entry 1..count of a teacher or room list, in one
// pass over the lessons: each lesson is counted into the figures of its
// name's id in the store (idOf), the empty name's apart, in list order as the
// statistics of one name count them. keyOf(i) is entry i's name, idOfName its
// id, count(k, z, stat) adds a lesson.
template <class LessonId, class KeyOf, class IdOfName, class CountLesson>
std::vector<TZanStat> StatsInOnePass(const TRaspisaniy& ras, int count, LessonId lessonId,
                                     KeyOf keyOf, IdOfName idOfName, CountLesson countLesson) {
    std::vector<TZanStat> byId;
    TZanStat emptyName;
    for (int k = 1; k <= ras.Zan.Count(); ++k) {
        const int id = lessonId(k);
        if (id < 0) {
            countLesson(k, ras.Zan[k], emptyName);
            continue;
        }
        if (byId.size() <= static_cast<size_t>(id))
            byId.resize(static_cast<size_t>(id) + 1);
        countLesson(k, ras.Zan[k], byId[static_cast<size_t>(id)]);
    }
    std::vector<TZanStat> out(static_cast<size_t>(std::max(count, 0)) + 1);
    for (int i = 1; i <= count; ++i) {
        const std::string_view key = keyOf(i);
        if (key.empty()) {
            out[static_cast<size_t>(i)] = emptyName;
            continue;
        }
        const int id = idOfName(key);
        if (id >= 0 && static_cast<size_t>(id) < byId.size())
            out[static_cast<size_t>(i)] = byId[static_cast<size_t>(id)];
    }
    return out;
}

} // namespace

// Slots keep each subgroup's lesson, teacher and room, while subject, number, hours and stream are
// single fields that the last covering lesson in list order sets. With subgroup 1 at position 4
// and subgroup 2 at position 9, ZanIndex holds 4 and 9, MaxPg is 2 and Num comes from lesson 9. If
// nothing covers pos, only the group and position are filled in.
TCellGr GetCellGr(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos) {
    const std::string_view key = CutKey<7>(gr);
    TCellGr c;
    c.Gr = key;
    c.Ned = pos.Ned;
    c.Day = pos.Day;
    c.Hour = pos.Hour;
    ZanOfGrDay(ras, key, pos.Ned, pos.Day).ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        if (z.Gr != key || !Covers(z, pos))
            return true;
        const int s = SlotOf(z.Pg);
        c.ZanIndex[s] = k;
        c.Pred = z.Pred;
        TPredRec pk;
        pk.Gr = z.Gr;
        pk.Kod = z.Pred;
        const int p = ras.FindPred(pk);
        // A subject that is not found clears both names, so those of an earlier lesson do not stay
        // beside this lesson's code.
        c.PredAlias = p < 0 ? TStr<7>() : ras.Pred[p].Alias;
        c.PredName = p < 0 ? TStr<50>() : ras.Pred[p].Name;
        c.Num = z.Num;
        c.Hours = z.Hours;
        c.TZ = z.TZ;
        c.Potok = z.Potok;
        c.PrepAlias[s] = ras.PrepAlias(z.Prep);
        c.PrepFIO[s] = ras.PrepFIO(z.Prep);
        c.Prep[s] = z.Prep;
        c.AudAlias[s] = ras.GetAud(z.Aud).Alias;
        c.Aud[s] = z.Aud;
        c.Fix[s] = z.Fix;
        c.History[s] = z.History;
        c.MaxPg = std::max(c.MaxPg, s);
        return true;
    });
    return c;
}

TCellPrep GetCellPrep(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos) {
    const std::string_view key = CutKey<14>(prep);
    TCellPrep c;
    if (key.empty())
        return c;
    // The walk fills Entry from index 1 and stops at MaxCellEntries; further entries are dropped.
    // A stream's entry takes its details from the first of its lessons in list order.
    c.Count = WalkCell(ras, PrepCellRange(ras, key, pos), key, pos, MaxCellEntries, PrepOf,
                       [&](const TZanRec& z, int n) {
                           TCellPrepEntry& e = c.Entry[n];
                           e.GrOrPotok = z.Potok.Empty() ? z.Gr.View() : z.Potok.View();
                           e.Pred = z.Pred;
                           e.PredAlias = ras.PredAlias(z.Gr, z.Pred);
                           e.PredName = ras.PredName(z.Gr, z.Pred);
                           e.Num = z.Num;
                           e.AudAlias = ras.GetAud(z.Aud).Alias;
                           e.Fix = z.Fix;
                       });
    return c;
}

TCellAud GetCellAud(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos) {
    const std::string_view key = CutKey<10>(aud);
    TCellAud c;
    if (key.empty())
        return c;
    c.Count = WalkCell(ras, AudCellRange(ras, key, pos), key, pos, MaxCellEntries, AudOf,
                       [&](const TZanRec& z, int n) {
                           TCellAudEntry& e = c.Entry[n];
                           e.GrOrPotok = z.Potok.Empty() ? z.Gr.View() : z.Potok.View();
                           e.Prep = z.Prep;
                           e.PrepAlias = ras.PrepAlias(z.Prep);
                           e.Pred = z.Pred;
                           e.PredAlias = ras.PredAlias(z.Gr, z.Pred);
                           e.PredName = ras.PredName(z.Gr, z.Pred);
                           e.PrepFIO = ras.PrepFIO(z.Prep);
                           e.Fix = z.Fix;
                       });
    return c;
}

int CellPrepCount(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos, int limit) {
    return CountPrepEntries(ras, prep, pos, limit, TNoneLeftOut{});
}

int CellAudCount(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos, int limit) {
    return CountAudEntries(ras, aud, pos, limit, TNoneLeftOut{});
}

int CellPrepCountLeavingOut(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos,
                            int limit, const TLeftOut& leftOut) {
    return CountPrepEntries(ras, prep, pos, limit, leftOut);
}

int CellAudCountLeavingOut(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos,
                           int limit, const TLeftOut& leftOut) {
    return CountAudEntries(ras, aud, pos, limit, leftOut);
}

bool LessonPrepTwice(const TRaspisaniy& ras, int k) {
    const TZanRec& z = ras.Zan[k];
    // The time is tested first because a clash is looked up at the lesson's own start.
    return z.Time.Defined() && PrepClash(ras, k, z);
}

bool LessonAudTwice(const TRaspisaniy& ras, int k) {
    const TZanRec& z = ras.Zan[k];
    return z.Time.Defined() && AudClash(ras, k, z);
}

// Matches the start of a lesson, not the hours it covers: a two-hour lesson starting at hour 3 is
// not found at hour 4. The first match in list order wins, and pg is compared as stored, without
// the slot clamping of GetCellGr.
TZanRec FindZanAt(const TRaspisaniy& ras, std::string_view gr, int pg, const TTimePos& pos) {
    const std::string_view key = CutKey<7>(gr);
    TZanRec found;
    bool hit = false;
    // A defined position can only be met by lessons of that week and day; the
    // undefined one by any unplaced lesson of the group.
    const TZanRange cands =
        pos.Defined() ? ZanOfGrDay(ras, key, pos.Ned, pos.Day) : ZanOfGr(ras, key);
    cands.ForEach(ras.Zan, [&](int, const TZanRec& z) {
        if (z.Gr != key || z.Pg != pg || CompareTime(z.Time, pos) != 0)
            return true;
        found = z;
        hit = true;
        return false;
    });
    if (hit)
        return found;
    // With no match the caller gets a blank lesson carrying the group, subgroup and position it
    // asked for.
    TZanRec empty;
    empty.Gr = key;
    empty.Pg = pg;
    empty.Time = pos;
    return empty;
}

TGrStat GrStat(const TRaspisaniy& ras, std::string_view gr) {
    const std::string_view key = CutKey<7>(gr);
    TGrStat s;
    ZanOfGr(ras, key).ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        if (z.Gr != key)
            return true;
        ++s.Total;
        if (!z.Time.Defined()) {
            ++s.TimeErr;
            ++s.AudErr;
            ++s.PrepErr;
            return true;
        }
        if (z.Prep.Empty() || PrepClash(ras, k, z))
            ++s.PrepErr;
        if (LacksAud(ras, z) || AudClash(ras, k, z))
            ++s.AudErr;
        // The planner's constraints: where a lesson breaks one, it is not ready.
        if (!ras.Constraints.Empty()) {
            s.TimeErr += GrOffAtLesson(ras, z) ? 1 : 0;
            s.PrepErr +=
                PrepOffAtLesson(ras, z) && !z.Prep.Empty() && !PrepClash(ras, k, z) ? 1 : 0;
            s.AudErr += AudOffAtLesson(ras, z) && !AudClash(ras, k, z) ? 1 : 0;
        }
        return true;
    });
    if (s.Total >= 1)
        s.Ready = (3 * s.Total - (s.TimeErr + s.AudErr + s.PrepErr)) * 100 / (3 * s.Total);
    return s;
}

TZanStat PrepStat(const TRaspisaniy& ras, std::string_view prep) {
    const std::string_view key = CutKey<14>(prep);
    TZanStat s;
    ZanOfPrep(ras, key).ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        if (z.Prep != key)
            return true;
        CountPrepLesson(ras, k, z, s);
        return true;
    });
    return s;
}

TZanStat AudStat(const TRaspisaniy& ras, std::string_view aud) {
    const std::string_view key = CutKey<10>(aud);
    TZanStat s;
    ZanOfAud(ras, key).ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        if (z.Aud != key)
            return true;
        CountAudLesson(ras, k, z, s);
        return true;
    });
    return s;
}

std::vector<TZanStat> AllPrepStats(const TRaspisaniy& ras) {
    const int count = ras.PrepCount;
    const auto keyOf = [&](int i) { return CutKey<14>(ras.Prep[static_cast<size_t>(i)].Kod); };
    if (ras.PlainScan) {
        std::vector<TZanStat> out(static_cast<size_t>(std::max(count, 0)) + 1);
        for (int i = 1; i <= count; ++i)
            out[static_cast<size_t>(i)] = PrepStat(ras, keyOf(i));
        return out;
    }
    const TZanIndex& index = ras.Zan.Index();
    return StatsInOnePass(
        ras, count, [&](int k) { return index.IdsOf(k).Prep; }, keyOf,
        [&](std::string_view key) { return index.PrepId(key); },
        [&](int k, const TZanRec& z, TZanStat& s) { CountPrepLesson(ras, k, z, s); });
}

std::vector<TZanStat> AllAudStats(const TRaspisaniy& ras) {
    const int count = ras.AudCount;
    const auto keyOf = [&](int i) { return CutKey<10>(ras.Aud[static_cast<size_t>(i)].KodAud); };
    if (ras.PlainScan) {
        std::vector<TZanStat> out(static_cast<size_t>(std::max(count, 0)) + 1);
        for (int i = 1; i <= count; ++i)
            out[static_cast<size_t>(i)] = AudStat(ras, keyOf(i));
        return out;
    }
    const TZanIndex& index = ras.Zan.Index();
    return StatsInOnePass(
        ras, count, [&](int k) { return index.IdsOf(k).Aud; }, keyOf,
        [&](std::string_view key) { return index.AudId(key); },
        [&](int k, const TZanRec& z, TZanStat& s) { CountAudLesson(ras, k, z, s); });
}
