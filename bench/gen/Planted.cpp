#include "Planted.h"

#include "model/TimeUtil.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Groups of a stream: the first few groups share subject s as stream s.
constexpr int StreamGroups = 3;
// Percent of lessons made two hours long where the next hour allows it.
constexpr int DoubleShare = 15;

// One lesson of the timetable being built.
struct TPlanted {
    std::vector<int> Groups; // group indexes (several for a stream lesson)
    int Subject = 0;         // subject number within its group, 1..S
    int Stream = 0;          // potok index, 0 for a single lesson
    int Teacher = 0;
    int Room = 0;
    TTimePos Time;
    int Hours = 1;
};

class TPlanter {
public:
    TPlanter(TRaspisaniy& ras, const TGenOptions& opt)
        : R(ras), O(opt), Rng(opt.Seed * 7919u + 17u), W(ras.NedCount), G(ras.GrCount),
          S(SubjectsPerGroup()) {
        const size_t cells = static_cast<size_t>(W + 1) * CellsPerWeek;
        GroupBusy.assign(static_cast<size_t>(G + 1) * cells, 0);
        Teaches.assign(static_cast<size_t>(G + 1) * cells, 0);
        TeacherBusy.assign(static_cast<size_t>(R.PrepCount + 1) * cells, 0);
        RoomBusy.assign(static_cast<size_t>(R.AudCount + 1) * cells, 0);
        Load.assign(cells, 0);
        Assigned.assign(static_cast<size_t>(G + 1) * (S + 1), 0);
        Quota.assign(static_cast<size_t>(G + 1) * (S + 1), 0);
    }

    void Run() {
        ChooseTeachingHours();
        for (int w = 1; w <= W; ++w)
            for (int d = 1; d <= 7; ++d)
                for (int h = 1; h <= R.Ned[w].Days[d].WH; ++h)
                    FillCell(TTimePos{w, d, h});
        WriteLessons();
        if (O.PlantedOffShare > 0)
            PlantConstraints();
    }

private:
    static constexpr int HoursPerDay = MaxDayWH + 1;
    static constexpr int CellsPerWeek = 8 * HoursPerDay;

    // Constraints the timetable keeps: for every teacher and room, up to
    // PlantedOffShare percent of the grid's cells unavailable among those it
    // is free in; for every group a twentieth of its free cells; every
    // teacher's daily maximum the most hours the timetable gives it a day.
    void PlantConstraints() {
        std::vector<TTimePos> all;
        for (int w = 1; w <= W; ++w)
            for (int d = 1; d <= 7; ++d)
                for (int h = 1; h <= R.Ned[w].Days[d].WH; ++h)
                    all.push_back(TTimePos{w, d, h});
        const size_t target = all.size() * static_cast<size_t>(O.PlantedOffShare) / 100;
        auto mark = [&](TOffHours& off, auto busy, size_t count) {
            std::vector<TTimePos> free;
            for (const TTimePos& t : all)
                if (!busy(t))
                    free.push_back(t);
            std::shuffle(free.begin(), free.end(), Rng);
            free.resize(std::min(free.size(), count));
            for (const TTimePos& t : free)
                off.Set(t.Ned, t.Day, t.Hour, true);
        };
        TConstraints& c = R.Constraints;
        for (int p = 1; p <= R.PrepCount; ++p) {
            mark(
                c.PrepOff[R.Prep[p].Kod.Str()],
                [&](const TTimePos& t) { return TeacherAt(p, t) != 0; }, target);
            int most = 1;
            for (int w = 1; w <= W; ++w)
                for (int d = 1; d <= 7; ++d) {
                    int n = 0;
                    for (int h = 1; h <= R.Ned[w].Days[d].WH; ++h)
                        n += TeacherAt(p, TTimePos{w, d, h}) != 0;
                    most = std::max(most, n);
                }
            c.PrepDayMax[R.Prep[p].Kod.Str()] = most;
        }
        for (int a = 1; a <= R.AudCount; ++a)
            mark(
                c.AudOff[R.Aud[a].KodAud.Str()],
                [&](const TTimePos& t) { return RoomAt(a, t) != 0; }, target);
        for (int g = 1; g <= G; ++g) {
            size_t freeCells = 0;
            for (const TTimePos& t : all)
                freeCells += GroupAt(g, t) == 0;
            mark(
                c.GrOff[R.Gr[g].Name.Str()], [&](const TTimePos& t) { return GroupAt(g, t) != 0; },
                freeCells / 20);
        }
        for (TOffMap* m : {&c.PrepOff, &c.AudOff, &c.GrOff})
            std::erase_if(*m, [](const auto& e) { return e.second.Empty(); });
    }

    int Pick(int n) { return static_cast<int>(Rng() % static_cast<uint32_t>(std::max(n, 1))); }
    bool Chance(int percent) { return Pick(100) < percent; }

    size_t Cell(const TTimePos& t) const {
        return static_cast<size_t>((t.Ned * 8 + t.Day) * HoursPerDay + t.Hour);
    }
    size_t Cells() const { return static_cast<size_t>(W + 1) * CellsPerWeek; }
    char& GroupAt(int g, const TTimePos& t) { return GroupBusy[g * Cells() + Cell(t)]; }
    char& TeachesAt(int g, const TTimePos& t) { return Teaches[g * Cells() + Cell(t)]; }
    char& TeacherAt(int p, const TTimePos& t) { return TeacherBusy[p * Cells() + Cell(t)]; }
    char& RoomAt(int a, const TTimePos& t) { return RoomBusy[a * Cells() + Cell(t)]; }
    int& AssignedOf(int g, int s) { return Assigned[static_cast<size_t>(g * (S + 1) + s)]; }
    int& QuotaOf(int g, int s) { return Quota[static_cast<size_t>(g * (S + 1) + s)]; }

    int SubjectsPerGroup() const {
        int s = 0;
        for (int i = 1; i <= R.PredCount; ++i)
            if (R.Pred[i].Gr == R.Gr[1].Name)
                ++s;
        return std::max(s, 1);
    }

    // The subject record (index into Pred) of subject s of group g.
    int PredOf(int g, int s) const {
        int seen = 0;
        for (int i = 1; i <= R.PredCount; ++i)
            if (R.Pred[i].Gr == R.Gr[g].Name && ++seen == s)
                return i;
        return 0;
    }

    int StreamOf(int g, int s) const { return g <= StreamGroups && s <= R.PotokCount ? s : 0; }

    int TeacherOf(int g, int s) const {
        const int p = StreamOf(g, s);
        if (p > 0)
            return std::max(R.FindPrep(R.Potok[p].Prep), 1);
        return 1 + (g * 31 + s * 17) % R.PrepCount;
    }

    // Which hours each group teaches: per week a load between the bounds of
    // its week limit, spread over the days under their limits, each hour
    // where the fewest other groups teach, so that no hour needs more rooms
    // than there are.
    void ChooseTeachingHours() {
        std::vector<int> order(static_cast<size_t>(G));
        for (int g = 1; g <= G; ++g)
            order[static_cast<size_t>(g - 1)] = g;
        for (int w = 1; w <= W; ++w) {
            const TNedRec& week = R.Ned[w];
            const int lo = week.AH * O.PlantedLoadMin / 100;
            const int hi = std::max(lo, week.AH * O.PlantedLoadMax / 100);
            std::vector<std::vector<int>> hoursOfDay(static_cast<size_t>(G + 1));
            for (int g = 1; g <= G; ++g) {
                const int target = lo + Pick(hi - lo + 1);
                std::vector<int> perDay(8, 0);
                int left = target;
                // Round robin over the days in a random order, one hour at a time.
                std::vector<int> days;
                for (int d = 1; d <= 7; ++d)
                    if (week.Days[d].WH > 0 && week.Days[d].AH > 0)
                        days.push_back(d);
                std::shuffle(days.begin(), days.end(), Rng);
                for (bool grew = true; left > 0 && grew;) {
                    grew = false;
                    for (const int d : days)
                        if (left > 0 && perDay[static_cast<size_t>(d)] <
                                            std::min(week.Days[d].AH, week.Days[d].WH)) {
                            ++perDay[static_cast<size_t>(d)];
                            --left;
                            grew = true;
                        }
                }
                hoursOfDay[static_cast<size_t>(g)] = perDay;
            }
            for (int d = 1; d <= 7; ++d) {
                std::shuffle(order.begin(), order.end(), Rng);
                for (const int g : order)
                    PlaceHours(g, w, d, hoursOfDay[static_cast<size_t>(g)][static_cast<size_t>(d)]);
            }
        }
        // Every subject of a group gets an equal share of its hours.
        for (int g = 1; g <= G; ++g) {
            int total = 0;
            for (size_t c = 0; c < Cells(); ++c)
                total += Teaches[g * Cells() + c];
            for (int s = 1; s <= S; ++s)
                QuotaOf(g, s) = total / S + (s <= total % S ? 1 : 0);
        }
    }

    // The n hours of day d where the fewest groups teach yet (ties at
    // random), as long as a room is left in them; with PlantedCompact the
    // block of n consecutive hours whose busiest hour is least busy (shorter
    // when no block of n has a room left in every hour).
    void PlaceHours(int g, int w, int d, int n) {
        if (O.PlantedCompact) {
            PlaceBlock(g, w, d, n);
            return;
        }
        std::vector<int> hours;
        for (int h = 1; h <= R.Ned[w].Days[d].WH; ++h)
            hours.push_back(h);
        std::shuffle(hours.begin(), hours.end(), Rng);
        std::stable_sort(hours.begin(), hours.end(), [&](int a, int b) {
            return Load[Cell(TTimePos{w, d, a})] < Load[Cell(TTimePos{w, d, b})];
        });
        for (const int h : hours) {
            const TTimePos t{w, d, h};
            if (n <= 0 || Load[Cell(t)] >= R.AudCount)
                break;
            ++Load[Cell(t)];
            TeachesAt(g, t) = 1;
            --n;
        }
    }

    void PlaceBlock(int g, int w, int d, int n) {
        const int wh = R.Ned[w].Days[d].WH;
        for (int len = std::min(n, wh); len > 0; --len) {
            int best = 0, bestLoad = 0;
            const int first = Pick(wh - len + 1);
            for (int i = 0; i <= wh - len; ++i) {
                const int s = 1 + (first + i) % (wh - len + 1);
                int most = 0;
                for (int h = s; h < s + len; ++h)
                    most = std::max(most, static_cast<int>(Load[Cell(TTimePos{w, d, h})]));
                if (most < R.AudCount && (best == 0 || most < bestLoad)) {
                    best = s;
                    bestLoad = most;
                }
            }
            if (best == 0)
                continue;
            for (int h = best; h < best + len; ++h) {
                ++Load[Cell(TTimePos{w, d, h})];
                TeachesAt(g, TTimePos{w, d, h}) = 1;
            }
            return;
        }
    }

    // The subject most behind its share whose teacher is free at t (and, for a
    // two-hour lesson, in the next hour too); 0 when none is.
    int ChooseSubject(int g, const TTimePos& t) {
        int best = 0, bestGap = 0;
        const int first = Pick(S);
        for (int i = 0; i < S; ++i) {
            const int s = 1 + (first + i) % S;
            if (StreamOf(g, s) > 0 || TeacherAt(TeacherOf(g, s), t))
                continue;
            const int gap = QuotaOf(g, s) - AssignedOf(g, s);
            if (best == 0 || gap > bestGap) {
                best = s;
                bestGap = gap;
            }
        }
        return best;
    }

    int FreeRoom(const TTimePos& t, int hours) {
        const int first = Pick(R.AudCount);
        for (int i = 0; i < R.AudCount; ++i) {
            const int a = 1 + (first + i) % R.AudCount;
            bool free = true;
            for (int h = t.Hour; h < t.Hour + hours; ++h)
                free = free && !RoomAt(a, TTimePos{t.Ned, t.Day, h});
            if (free)
                return a;
        }
        return 0;
    }

    // Books lesson l (its groups, teacher and room over its hours) and keeps it.
    void Book(TPlanted l) {
        l.Room = FreeRoom(l.Time, l.Hours);
        if (l.Room == 0)
            return;
        for (int h = l.Time.Hour; h < l.Time.Hour + l.Hours; ++h) {
            const TTimePos at{l.Time.Ned, l.Time.Day, h};
            TeacherAt(l.Teacher, at) = 1;
            RoomAt(l.Room, at) = 1;
            for (const int g : l.Groups)
                GroupAt(g, at) = 1;
        }
        for (const int g : l.Groups)
            AssignedOf(g, l.Subject) += l.Hours;
        Lessons.push_back(std::move(l));
    }

    bool Free(int g, const TTimePos& t) { return TeachesAt(g, t) && !GroupAt(g, t); }

    // A stream lesson where all its groups teach, its teacher is free and it
    // is the subject most behind in each of them.
    void FillStreams(const TTimePos& t) {
        for (int p = 1; p <= R.PotokCount && p <= S; ++p) {
            TPlanted l;
            l.Stream = p;
            l.Subject = p;
            l.Teacher = TeacherOf(1, p);
            l.Time = t;
            bool ok = !TeacherAt(l.Teacher, t);
            for (int g = 1; g <= std::min(G, StreamGroups) && ok; ++g) {
                int behind = 0;
                for (int s = 1; s <= S; ++s)
                    behind = std::max(behind, QuotaOf(g, s) - AssignedOf(g, s));
                ok = Free(g, t) && QuotaOf(g, p) - AssignedOf(g, p) >= behind;
                l.Groups.push_back(g);
            }
            if (ok)
                Book(std::move(l));
        }
    }

    void FillCell(const TTimePos& t) {
        FillStreams(t);
        std::vector<int> order;
        for (int g = 1; g <= G; ++g)
            if (Free(g, t))
                order.push_back(g);
        std::shuffle(order.begin(), order.end(), Rng);
        const TTimePos next{t.Ned, t.Day, t.Hour + 1};
        const bool hasNext = next.Hour <= R.Ned[t.Ned].Days[t.Day].WH;
        for (const int g : order) {
            const int s = ChooseSubject(g, t);
            if (s == 0)
                continue; // every teacher of the group is busy: a free hour
            TPlanted l;
            l.Groups = {g};
            l.Subject = s;
            l.Teacher = TeacherOf(g, s);
            l.Time = t;
            if (hasNext && Free(g, next) && !TeacherAt(l.Teacher, next) && Chance(DoubleShare))
                l.Hours = 2;
            Book(std::move(l));
        }
    }

    // The lessons of the timetable as records: group by group, subject by
    // subject in the order they are taught (their numbers), stream lessons in
    // every group of the stream; the possible rooms of each number are its own
    // room and one other.
    void WriteLessons() {
        std::stable_sort(Lessons.begin(), Lessons.end(), [](const TPlanted& a, const TPlanted& b) {
            return CompareTime(a.Time, b.Time) < 0;
        });
        std::vector<int> num(static_cast<size_t>(G + 1) * (S + 1), 0);
        std::vector<int> streamNum(static_cast<size_t>(R.PotokCount) + 1, 0);
        std::vector<std::vector<TZanRec>> bySubject(static_cast<size_t>(G + 1) * (S + 1));
        for (const TPlanted& l : Lessons) {
            const int n = l.Stream > 0
                              ? ++streamNum[static_cast<size_t>(l.Stream)]
                              : ++num[static_cast<size_t>(l.Groups[0] * (S + 1) + l.Subject)];
            const bool fix = Chance(O.FixedShare);
            const int type = 1 + Pick(3);
            for (const int g : l.Groups) {
                TZanRec z;
                z.Gr = R.Gr[g].Name;
                z.Pred = R.Pred[PredOf(g, l.Subject)].Kod;
                z.Num = n;
                z.Hours = l.Hours;
                z.TZ = R.TypeZan[type].Alias;
                z.Prep = R.Prep[l.Teacher].Kod;
                if (l.Stream > 0)
                    z.Potok = R.Potok[l.Stream].Name;
                z.Pg = 1;
                z.Time = R.NoTime;
                if (fix || O.KeepPlanted) {
                    z.Time = l.Time;
                    z.Aud = R.Aud[l.Room].KodAud;
                    z.Fix = fix;
                }
                bySubject[static_cast<size_t>(g * (S + 1) + l.Subject)].push_back(z);
            }
            if (O.PossibleRooms)
                AddPossibleRooms(l, n);
        }
        for (const std::vector<TZanRec>& subject : bySubject)
            for (const TZanRec& z : subject)
                if (!R.Zan.Full())
                    R.Zan.Append(z);
    }

    void AddPossibleRooms(const TPlanted& l, int num) {
        const int other = 1 + (l.Room + Pick(std::max(R.AudCount - 1, 1))) % R.AudCount;
        for (const int a : {l.Room, other}) {
            if (R.PosAudCount + 1 > MaxPosAud)
                return;
            TPosAudRec e;
            const int g = l.Groups[0];
            e.Owner = l.Stream > 0 ? R.Potok[l.Stream].Name.Str() : R.Gr[g].Name.Str();
            e.Pred = R.Pred[PredOf(g, l.Subject)].Kod;
            e.Num = num;
            e.Aud = R.Aud[a].KodAud;
            if (R.FindPosAud(e) < 0)
                R.PosAud[static_cast<size_t>(++R.PosAudCount)] = e;
        }
    }

    TRaspisaniy& R;
    const TGenOptions& O;
    std::mt19937 Rng;
    int W, G, S;
    std::vector<char> GroupBusy, Teaches, TeacherBusy, RoomBusy;
    std::vector<int> Load; // groups teaching in each cell
    std::vector<int> Assigned, Quota;
    std::vector<TPlanted> Lessons;
};

} // namespace

void PlantLessons(TRaspisaniy& ras, const TGenOptions& opt) {
    TPlanter(ras, opt).Run();
}
