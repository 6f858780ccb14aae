// Solving a whole day again, the strongest quality move of the improvement
// pass. When rooms and teachers are nearly all taken, every hour a group has
// free between its lessons is an hour at which every room or every teacher
// works for other groups: no move of one lesson, and seldom a short chain,
// closes such a gap. Here every movable single lesson of one day of the
// week (every group's) is taken off and the day is laid out again by a
// bounded search, hour by hour and group by group: each group's lessons stay
// on the day (so its day and week hours stay), a subject's lessons keep their
// order, a teacher teaches one lesson an hour, a lesson gets a room of its
// list free over its hours, and the lessons that stay (fixed, conducted,
// streams, subgroups held together) keep their hours, teachers and rooms. The
// search keeps the layout with the fewest group gap hours below the day's
// present count; it is then placed through the placement check and kept only
// when the objective takes it and every level holds.

#include "engine/ImproveSearch.h"

#include "engine/LessonScan.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"

#include <algorithm>
#include <bit>
#include <map>
#include <string>

namespace {

// Nodes of one day's search at most, its runs from new orders of the
// subjects, and the work units the nodes count for. More runs find a layout
// for few more days: on the dense planted instances eight runs took about
// three fifths of the pass's work and one search in seven found a layout
// that was kept; the single moves and exchanges close more gaps with that
// work.
constexpr int MaxDaySolveNodes = 2500;
constexpr int DaySolveRuns = 2;
constexpr int NodesPerWorkUnit = 4;

// A lesson to lay out, and where it goes.
struct TDayLesson {
    TUnit Unit;
    int Group = 0, Teacher = -1, Hours = 1;
    // The start hours the lessons of its subject that stay leave it.
    int Lo = 1, Hi = 31;
    std::vector<int> Rooms;
    int Start = 0, Room = -1;
};

// The search over one day: hours 1..Hours, groups 0..G-1.
struct TDaySearch {
    int Hours = 0;
    std::vector<TDayLesson> Lessons;
    // Per group: its subjects' queues of lessons in number order, the next
    // of each, the hours the lessons that stay cover, whether its block has
    // begun, the hour through which a lesson of it runs, its hours left.
    std::vector<std::vector<std::vector<int>>> Queues;
    std::vector<std::vector<size_t>> Next;
    std::vector<unsigned> Fixed;
    std::vector<char> Started;
    std::vector<int> BusyUntil, Left;
    std::vector<unsigned> TeacherBusy;
    std::vector<int> TeacherLeft;            // hours of its lessons not laid out yet
    int RoomsLeft = 0;                       // hours of all lessons not laid out yet
    std::vector<std::vector<char>> RoomBusy; // [hour][room]
    int Gaps = 0, Bound = 0, Nodes = 0;
    std::vector<std::pair<int, int>> Best; // start and room of each lesson
    int BestGaps = -1;

    int Groups() const { return static_cast<int>(Queues.size()); }
    unsigned Span(int from, int hours) const { return ((1u << hours) - 1u) << from; }
    bool FixedAfter(int g, int h) const { return (Fixed[static_cast<size_t>(g)] >> (h + 1)) != 0; }
    int FixedHoursAfter(int g, int h) const {
        return std::popcount(Fixed[static_cast<size_t>(g)] >> (h + 1));
    }

    int FreeRoom(const TDayLesson& l, int h) const {
        for (const int r : l.Rooms) {
            bool free = true;
            for (int i = h; i < h + l.Hours && free; ++i)
                free = !RoomBusy[static_cast<size_t>(i)][static_cast<size_t>(r)];
            if (free)
                return r;
        }
        return -1;
    }

    void Mark(TDayLesson& l, int h, int room, bool on) {
        const unsigned span = Span(h, l.Hours);
        if (l.Teacher >= 0) {
            unsigned& busy = TeacherBusy[static_cast<size_t>(l.Teacher)];
            busy = on ? busy | span : busy & ~span;
        }
        for (int i = h; i < h + l.Hours; ++i)
            RoomBusy[static_cast<size_t>(i)][static_cast<size_t>(room)] = on ? 1 : 0;
        l.Start = on ? h : 0;
        l.Room = on ? room : -1;
    }

    // Every teacher and the rooms still have the free hours from hour h on
    // that the lessons not laid out need.
    bool Room(int h) const {
        const unsigned rest = Span(h, Hours - h + 1);
        for (size_t t = 0; t < TeacherLeft.size(); ++t)
            if (TeacherLeft[t] > std::popcount(rest & ~TeacherBusy[t]))
                return false;
        int free = 0;
        for (int i = h; i <= Hours; ++i)
            for (const char busy : RoomBusy[static_cast<size_t>(i)])
                free += busy ? 0 : 1;
        return RoomsLeft <= free;
    }

    // Groups g.. of hour h, then the hours after.
    bool Search(int h, int g) {
        if (++Nodes > MaxDaySolveNodes)
            return false;
        if (g == 0 && h <= Hours && !Room(h))
            return false;
        if (g == Groups()) {
            if (h == Hours) {
                BestGaps = Gaps;
                Best.clear();
                for (const TDayLesson& l : Lessons)
                    Best.emplace_back(l.Start, l.Room);
                Bound = Gaps - 1;
                return Bound < 0;
            }
            return Search(h + 1, 0);
        }
        const auto gi = static_cast<size_t>(g);
        const bool fixedHere = (Fixed[gi] >> h & 1u) != 0;
        if (fixedHere || BusyUntil[gi] >= h) {
            const char was = Started[gi];
            Started[gi] = 1;
            const bool found = Search(h, g + 1);
            Started[gi] = was;
            return found;
        }
        if (Left[gi] == 0 && !FixedAfter(g, h))
            return Search(h, g + 1);
        // A lesson of the group starts here.
        for (size_t q = 0; q < Queues[gi].size(); ++q) {
            if (Next[gi][q] >= Queues[gi][q].size())
                continue;
            const int li = Queues[gi][q][Next[gi][q]];
            TDayLesson& l = Lessons[static_cast<size_t>(li)];
            const unsigned span = Span(h, l.Hours);
            if (h < l.Lo || h > l.Hi || h + l.Hours - 1 > Hours || (Fixed[gi] & span) ||
                (l.Teacher >= 0 && (TeacherBusy[static_cast<size_t>(l.Teacher)] & span)))
                continue;
            const int room = FreeRoom(l, h);
            if (room < 0)
                continue;
            Mark(l, h, room, true);
            const char was = Started[gi];
            const int busy = BusyUntil[gi];
            Started[gi] = 1;
            BusyUntil[gi] = h + l.Hours - 1;
            Left[gi] -= l.Hours;
            RoomsLeft -= l.Hours;
            if (l.Teacher >= 0)
                TeacherLeft[static_cast<size_t>(l.Teacher)] -= l.Hours;
            ++Next[gi][q];
            const bool found = Search(h, g + 1);
            --Next[gi][q];
            if (l.Teacher >= 0)
                TeacherLeft[static_cast<size_t>(l.Teacher)] += l.Hours;
            RoomsLeft += l.Hours;
            Left[gi] += l.Hours;
            BusyUntil[gi] = busy;
            Started[gi] = was;
            Mark(l, h, room, false);
            if (found || Nodes > MaxDaySolveNodes)
                return found;
        }
        // Or the hour stays free: before the block (while the rest still
        // fits into the day) or as a gap (while the bound allows one).
        if (Left[gi] + FixedHoursAfter(g, h) > Hours - h)
            return false;
        const bool gap = Started[gi] != 0;
        if (gap && Gaps + 1 > Bound)
            return false;
        Gaps += gap ? 1 : 0;
        const bool found = Search(h, g + 1);
        Gaps -= gap ? 1 : 0;
        return found;
    }
};

} // namespace

uint64_t TImproveSearch::DayPrint(int ned, int d) const {
    // FNV-1a over every lesson of the day: its number, hour and room.
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&](uint64_t v) {
        h ^= v;
        h *= 1099511628211ULL;
    };
    for (int g = 1; g <= Ras->GrCount; ++g) {
        const TStr<7>& gr = Ras->Gr[g].Name;
        ZanOfGrDay(*Ras, gr.View(), ned, d).ForEach(Ras->Zan, [&](int k, const TZanRec& z) {
            if (!(z.Gr == gr) || z.Time.Ned != ned || z.Time.Day != d)
                return true;
            mix(static_cast<uint64_t>(k));
            mix(static_cast<uint64_t>(z.Time.Hour));
            for (const char c : z.Aud.Str())
                mix(static_cast<unsigned char>(c));
            return true;
        });
    }
    return h;
}

bool TImproveSearch::SolveDay(int ned, int d, TAccept accept) {
    if (OutOfWork())
        return false;
    const int hours = Ras->Ned[ned].Days[d].WH;
    if (hours < 1 || hours > 30)
        return false;
    TDaySearch s;
    s.Hours = hours;
    std::map<std::string, int> groupOf, teacherOf, roomOf;
    for (int a = 1; a <= Ras->AudCount; ++a)
        roomOf.emplace(Ras->Aud[a].KodAud.Str(), a - 1);
    s.RoomBusy.assign(static_cast<size_t>(hours) + 2,
                      std::vector<char>(static_cast<size_t>(Ras->AudCount), 0));
    auto teacherIndex = [&](const std::string& prep) {
        const auto [at, added] = teacherOf.emplace(prep, static_cast<int>(s.TeacherBusy.size()));
        if (added)
            s.TeacherBusy.push_back(0);
        return at->second;
    };
    auto groupIndex = [&](const std::string& gr) {
        const auto [at, added] = groupOf.emplace(gr, s.Groups());
        if (added) {
            s.Queues.emplace_back();
            s.Fixed.push_back(0);
            s.Left.push_back(0);
        }
        return at->second;
    };
    // Every lesson of the day: a single lesson that may move is laid out
    // again, every other one stays and takes its hours.
    std::vector<char> seen(static_cast<size_t>(Ras->ZanCount()) + 1, 0);
    std::map<std::pair<int, std::string>, std::vector<std::pair<int, int>>> queues;
    unsigned dayGroups = 0;
    bool simple = true;
    for (int g = 1; g <= Ras->GrCount && simple; ++g) {
        const TStr<7>& gr = Ras->Gr[g].Name;
        unsigned groupMask = 0;
        ZanOfGrDay(*Ras, gr.View(), ned, d).ForEach(Ras->Zan, [&](int k, const TZanRec& z) {
            if (!(z.Gr == gr) || !z.Time.Defined() || z.Time.Ned != ned || z.Time.Day != d)
                return true;
            const unsigned covers = CoveredHours(z, ned, d);
            if ((covers & groupMask) || z.Time.Hour + z.Hours - 1 > hours) {
                simple = false; // subgroups side by side: not one lesson an hour
                return false;
            }
            groupMask |= covers;
            if (seen[static_cast<size_t>(k)])
                return true;
            seen[static_cast<size_t>(k)] = 1;
            const int gi = groupIndex(gr.Str());
            const TUnit u = LessonUnit(*Ras, k);
            const int teacher = z.Prep.Empty() ? -1 : teacherIndex(UnitPrep(u).Str());
            if (u.size() == 1 && z.Potok.Empty() && Movable(u)) {
                TDayLesson l;
                l.Unit = u;
                l.Group = gi;
                l.Teacher = teacher;
                l.Hours = std::max(z.Hours, 1);
                for (const TStr<10>& aud : CandidateAuds(u))
                    if (const auto r = roomOf.find(aud.Str()); r != roomOf.end())
                        l.Rooms.push_back(r->second);
                queues[{gi, z.Pred.Str() + "/" + std::to_string(z.Pg)}].emplace_back(
                    z.Num, static_cast<int>(s.Lessons.size()));
                s.Left[static_cast<size_t>(gi)] += l.Hours;
                s.Lessons.push_back(std::move(l));
                return true;
            }
            // It stays: its hours, its teacher's and its room's.
            for (const int m : u) {
                const TZanRec& c = Ras->Zan[m];
                seen[static_cast<size_t>(m)] = 1;
                const unsigned cm = CoveredHours(c, ned, d);
                s.Fixed[static_cast<size_t>(groupIndex(c.Gr.Str()))] |= cm;
                if (const auto r = roomOf.find(c.Aud.Str()); r != roomOf.end())
                    for (int h = 1; h <= hours; ++h)
                        if (cm >> h & 1u)
                            s.RoomBusy[static_cast<size_t>(h)][static_cast<size_t>(r->second)] = 1;
            }
            if (teacher >= 0)
                s.TeacherBusy[static_cast<size_t>(teacher)] |= CoveredHours(z, ned, d);
            return true;
        });
        dayGroups += groupMask != 0 ? 1 : 0;
    }
    Spend(static_cast<long long>(s.Lessons.size()) + dayGroups + 1);
    if (!simple || s.Lessons.empty())
        return false;
    // A day whose search failed is searched again only once it has changed.
    const uint64_t print = DayPrint(ned, d);
    const auto failed = SolveFailed.find(ned * 8 + d);
    if (failed != SolveFailed.end() && failed->second == print)
        return false;
    // A subject's lessons that stay bound the hours of those laid out.
    std::vector<char> laid(static_cast<size_t>(Ras->ZanCount()) + 1, 0);
    for (const TDayLesson& l : s.Lessons)
        laid[static_cast<size_t>(l.Unit.front())] = 1;
    for (TDayLesson& l : s.Lessons) {
        const TZanRec z = Ras->Zan[l.Unit.front()];
        ZanOfSubject(*Ras, z.Gr, z.Pred).ForEach(Ras->Zan, [&](int k, const TZanRec& o) {
            if (laid[static_cast<size_t>(k)] || !(o.Gr == z.Gr) || !(o.Pred == z.Pred) ||
                o.Pg != z.Pg || o.Num == z.Num || o.Time.Ned != ned || o.Time.Day != d)
                return true;
            if (o.Num < z.Num)
                l.Lo = std::max(l.Lo, o.Time.Hour + 1);
            else
                l.Hi = std::min(l.Hi, o.Time.Hour - 1);
            return true;
        });
    }
    // The queues of each group's subjects, in number order.
    s.Queues.assign(static_cast<size_t>(s.Groups()), {});
    for (auto& [key, list] : queues) {
        std::sort(list.begin(), list.end());
        std::vector<int> q;
        for (const auto& [num, li] : list)
            q.push_back(li);
        s.Queues[static_cast<size_t>(key.first)].push_back(std::move(q));
    }
    s.TeacherLeft.assign(s.TeacherBusy.size(), 0);
    for (const TDayLesson& l : s.Lessons) {
        s.RoomsLeft += l.Hours;
        if (l.Teacher >= 0)
            s.TeacherLeft[static_cast<size_t>(l.Teacher)] += l.Hours;
    }
    s.Next.assign(static_cast<size_t>(s.Groups()), {});
    for (int g = 0; g < s.Groups(); ++g)
        s.Next[static_cast<size_t>(g)].assign(s.Queues[static_cast<size_t>(g)].size(), 0);
    s.Started.assign(static_cast<size_t>(s.Groups()), 0);
    s.BusyUntil.assign(static_cast<size_t>(s.Groups()), 0);
    // The bound: fewer gap hours than the day's groups have now.
    int now = 0;
    for (int g = 1; g <= Ras->GrCount; ++g)
        now += GapHoursOf(Track->MaskOf({false, g, ned, d}));
    if (now == 0)
        return false;
    // Short searches from new orders of the subjects: a search that goes
    // wrong early seldom recovers within its nodes.
    s.Bound = now - 1;
    int nodes = 0;
    for (int run = 0; run < DaySolveRuns && s.Bound >= 0; ++run) {
        for (auto& qs : s.Queues)
            std::shuffle(qs.begin(), qs.end(), Rng);
        s.Nodes = 0;
        s.Search(1, 0);
        nodes += s.Nodes;
    }
    s.Nodes = nodes;
    Spend(s.Nodes / NodesPerWorkUnit + 1);
    if (s.BestGaps < 0) {
        SolveFailed[ned * 8 + d] = print;
        return false;
    }
    // Placed through the placement check, each in its room.
    const std::vector<long long> before = ObjectiveNow();
    const size_t mark = Mark();
    for (const TDayLesson& l : s.Lessons)
        Release(l.Unit);
    bool ok = true;
    for (size_t i = 0; i < s.Lessons.size() && ok; ++i) {
        const TDayLesson& l = s.Lessons[i];
        const TTimePos pos{ned, d, s.Best[i].first};
        const TStr<10>& aud = Ras->Aud[s.Best[i].second + 1].KodAud;
        ok = CheckUnit(l.Unit, pos) == PcOk && AudFreeOver(*Ras, aud, pos, l.Hours, l.Unit);
        if (!ok)
            break;
        const int k = l.Unit.front();
        TZanRec z = Ras->Zan[k];
        z.Time = pos;
        z.Aud = aud;
        Put(k, z);
        Level[static_cast<size_t>(k)] = 0;
    }
    if (!ok) {
        Undo(mark);
        return false;
    }
    return KeepOrUndo(mark, before, accept);
}
