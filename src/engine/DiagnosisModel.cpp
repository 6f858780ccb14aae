/*
 * Turns a schedule into the facts that hold however the movable lessons are placed: an hour grid,
 * units of lessons that move together, and for each unit the start cells that the fixed lessons
 * leave open. A builder fills the model in stages: grid and units first, then the busy tables of
 * groups, rooms and teachers, then the order windows. The cell masks come after all of these
 * because they are cached and would keep stale answers if a table changed later. Each unit ends
 * with either a non-empty mask or the first test that emptied it.
 */
#include "engine/DiagnosisModel.h"

#include "engine/OwnCheck.h"
#include "engine/OwnCheckReadOnly.h"
#include "engine/Placement.h"

#include <algorithm>
#include <map>
#include <unordered_map>

// Gives the inclusive lower end of an order window. With 8 hours a day, week 1, day 2, hour 3
// gives 1 * 8 + 3 = 11, which is hour 4 of that day. An hour at or past the grid's last one rolls
// over to the next day's first cell, and a day above 7 to the next week's.
int TGridCells::FirstAfter(const TTimePos& pos) const {
    if (pos.Ned > Weeks)
        return Size();
    if (pos.Day > 7)
        return std::min(Size(), pos.Ned * 7 * Hours);
    return std::min(Size(), DaySlot(pos.Ned, pos.Day) * Hours + std::min(pos.Hour, Hours));
}

// Gives the exclusive upper end of an order window. With 8 hours a day, week 1, day 2, hour 3
// gives 1 * 8 + 2 = 10, the cell of pos itself, so a start in the same hour is already shut out.
int TGridCells::FirstNotBefore(const TTimePos& pos) const {
    if (pos.Ned > Weeks)
        return Size();
    if (pos.Day > 7)
        return std::min(Size(), pos.Ned * 7 * Hours);
    return std::min(Size(), DaySlot(pos.Ned, pos.Day) * Hours + std::min(pos.Hour - 1, Hours));
}

namespace {

using TBusy = std::vector<char>; // per cell

class TBuilder {
public:
    TBuilder(const TRaspisaniy& ras, TDiagModel& m) : R(ras), M(m) {}

    // The order matters: groups, rooms and teachers read the Fixed flags set by MakeUnits and size
    // their tables by the grid. MakeCells needs all the tables and windows complete.
    void Run() {
        MakeGrid();
        MakeUnits();
        MakeGroups();
        MakeRooms();
        MakePreps();
        MakeOrderWindows();
        for (TDiagUnit& u : M.Units)
            MakeCells(u);
        for (TDiagUnit& u : M.Units)
            u.CleanNow = CleanNow(u);
    }

private:
    int Count() const { return R.ZanCount(); }
    const TZanRec& Z(int k) const { return R.Zan[k]; }

    void MakeGrid() {
        M.Grid.Weeks = std::max(1, R.NedCount);
        // Starting from 1 keeps Hours above zero even for a schedule without weeks, since SlotOf
        // and HourOf divide by it. Such a schedule gets one week whose days all have length 0, so
        // no lesson fits in it.
        int longest = 1;
        for (int w = 1; w <= R.NedCount; ++w)
            for (int d = 1; d <= 7; ++d)
                longest = std::max(longest, R.Ned[w].Days[d].WH);
        M.Grid.Hours = longest;
        M.DayWH.assign(static_cast<size_t>(M.Grid.Weeks) * 7, 0);
        for (int w = 1; w <= R.NedCount; ++w)
            for (int d = 1; d <= 7; ++d)
                M.DayWH[static_cast<size_t>(M.Grid.DaySlot(w, d))] =
                    std::max(0, R.Ned[w].Days[d].WH);
    }

    // Every cell a lesson placed at its time covers inside the grid.
    template <class Fn> void ForCells(const TZanRec& z, Fn fn) const {
        // A time that is undefined or outside the grid covers nothing, and a lesson running past
        // the longest day is cut there, so that callers can index their tables with the cell
        // unchecked.
        const TTimePos& t = z.Time;
        if (!t.Defined() || t.Ned > M.Grid.Weeks || t.Day > 7)
            return;
        for (int h = t.Hour; h < t.Hour + z.Hours && h <= M.Grid.Hours; ++h)
            fn(M.Grid.Cell(t.Ned, t.Day, h));
    }

    void MakeUnits() {
        M.UnitOf.assign(static_cast<size_t>(Count()) + 1, -1);
        M.Fixed.assign(static_cast<size_t>(Count()) + 1, 0);
        // Stream copies are gathered by stream and number before units are formed. Positions are
        // pushed in ascending order, so the first copy in the list is also the first one the loop
        // below meets; seen then skips the others.
        std::map<std::pair<std::string, int>, std::vector<int>> streams;
        for (int k = 1; k <= Count(); ++k)
            if (!Z(k).Potok.Empty())
                streams[{Z(k).Potok.Str(), Z(k).Num}].push_back(k);
        std::vector<char> seen(static_cast<size_t>(Count()) + 1, 0);
        for (int k = 1; k <= Count(); ++k) {
            if (seen[static_cast<size_t>(k)])
                continue;
            std::vector<int> copies{k};
            if (!Z(k).Potok.Empty())
                copies = streams[{Z(k).Potok.Str(), Z(k).Num}];
            bool allFixed = true;
            bool anyFixed = false;
            // Begins above the longest lesson length, so the minimum over the copies replaces it.
            // Copies of 2, 3 and 2 hours give a unit of 2 hours and, below, a cost of 2 * 3 = 6.
            int hours = MaxLessonHours + 1;
            for (const int c : copies) {
                seen[static_cast<size_t>(c)] = 1;
                const bool fixed = Z(c).Fix && Z(c).Time.Defined();
                allFixed = allFixed && fixed;
                anyFixed = anyFixed || fixed;
                hours = std::min(hours, Z(c).Hours);
            }
            // Only here is a lesson marked Fixed, and it then belongs to no unit. Copies of a
            // partly fixed stream get neither the flag nor a unit, so they do not enter the busy
            // tables.
            if (allFixed) {
                for (const int c : copies)
                    M.Fixed[static_cast<size_t>(c)] = 1;
                continue;
            }
            // A stream lesson with some copies fixed and others not is left
            // out: placing the stream would move the fixed copies too.
            if (anyFixed || hours < 1)
                continue;
            TDiagUnit u;
            u.Copies = copies;
            u.Hours = hours;
            u.CostHours = hours * static_cast<int>(copies.size());
            u.Stream = !Z(k).Potok.Empty();
            for (const int c : copies)
                M.UnitOf[static_cast<size_t>(c)] = static_cast<int>(M.Units.size());
            M.Units.push_back(std::move(u));
        }
    }

    void MakeGroups() {
        std::unordered_map<std::string, int> index;
        M.GroupOf.assign(static_cast<size_t>(Count()) + 1, -1);
        const size_t slots = static_cast<size_t>(M.Grid.Weeks) * 7;
        for (int k = 1; k <= Count(); ++k) {
            const std::string name = Z(k).Gr.Str();
            auto it = index.find(name);
            if (it == index.end()) {
                it = index.emplace(name, static_cast<int>(M.Groups.size())).first;
                TDiagGroup g;
                g.Name = name;
                // Week balances are indexed from 1, with entry 0 unused, while day balances are
                // indexed by the zero-based day slot.
                g.WeekCap.assign(static_cast<size_t>(M.Grid.Weeks) + 1, 0);
                g.DayCap.assign(slots, 0);
                g.Unavailable.assign(static_cast<size_t>(M.Grid.Size()), 0);
                for (int w = 1; w <= R.NedCount; ++w) {
                    g.WeekCap[static_cast<size_t>(w)] = R.Ned[w].AH;
                    for (int d = 1; d <= 7; ++d)
                        g.DayCap[static_cast<size_t>(M.Grid.DaySlot(w, d))] = R.Ned[w].Days[d].AH;
                }
                M.Groups.push_back(std::move(g));
                GroupBlocked.emplace_back(static_cast<size_t>(M.Grid.Size()), 0);
                // Stays in step with M.Groups, as GroupBlocked does: all three grow together and
                // share the group index.
                BlockingHolds.push_back(1);
            }
            const int gi = it->second;
            M.GroupOf[static_cast<size_t>(k)] = gi;
            TDiagGroup& g = M.Groups[static_cast<size_t>(gi)];
            const TZanRec& z = Z(k);
            // Subtracting a negative length would raise the balances, so a single such lesson
            // switches off the limit tests for the whole group.
            if (z.Hours < 0)
                g.Limits = false;
            if (z.Num == 0) {
                BlockingHolds[static_cast<size_t>(gi)] = 0;
                g.MayOverlap = true;
            }
            // Siblings counts lessons with the same group, subject and number in whatever
            // subgroup; Keys adds the subgroup. Two subgroups taking the same lesson number raise
            // the first to 2 but leave each Keys entry at 1.
            ++Siblings[Key3(z)];
            if (++Keys[Key3(z) + '\x01' + std::to_string(z.Pg)] > 1)
                g.MayOverlap = true;
            if (!M.Fixed[static_cast<size_t>(k)])
                continue;
            const TTimePos& t = z.Time;
            if (t.Ned >= 1 && t.Ned <= R.NedCount) {
                // The week balance is charged for each subgroup, the day balance for subgroup 1
                // only. With a week limit of 36 and a day limit of 6, a fixed 2-hour lesson of
                // subgroup 2 leaves 34 and 6. Balances may fall below zero; then no lesson length
                // fits there.
                g.WeekCap[static_cast<size_t>(t.Ned)] -= z.Hours;
                g.FixedHours += z.Hours;
                if (z.Pg == 1 && t.Day >= 1 && t.Day <= 7)
                    g.DayCap[static_cast<size_t>(M.Grid.DaySlot(t.Ned, t.Day))] -= z.Hours;
            }
            if (z.Num != 0)
                ForCells(z, [&](int c) {
                    GroupBlocked[static_cast<size_t>(gi)][static_cast<size_t>(c)] = 1;
                });
        }
        // Two copies of one stream lesson in a group stand at the same time.
        for (const TDiagUnit& u : M.Units)
            for (size_t i = 0; i < u.Copies.size(); ++i)
                for (size_t j = 0; j < i; ++j) {
                    const int g = M.GroupOf[static_cast<size_t>(u.Copies[i])];
                    if (g == M.GroupOf[static_cast<size_t>(u.Copies[j])])
                        M.Groups[static_cast<size_t>(g)].MayOverlap = true;
                }
    }

    // The separator keeps neighbouring parts apart: without it "ab" with "c" and "a" with "bc"
    // would share a key.
    static std::string Key3(const TZanRec& z) {
        return z.Gr.Str() + '\x01' + z.Pred.Str() + '\x01' + std::to_string(z.Num);
    }

    int RoomIndex(const std::string& code) {
        auto it = RoomIdx.find(code);
        if (it != RoomIdx.end())
            return it->second;
        RoomIdx.emplace(code, static_cast<int>(M.Rooms.size()));
        M.Rooms.push_back(code);
        return static_cast<int>(M.Rooms.size()) - 1;
    }

    // Equal sets get the same index whatever the order or repeats of the input. The comma closes
    // each number, so {1, 12} becomes "1,12," and cannot be mistaken for {11, 2}. The stored set
    // stays sorted, which the binary search in CleanNow relies on.
    int InternSet(std::vector<int> rooms) {
        std::sort(rooms.begin(), rooms.end());
        rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
        std::string key;
        for (const int r : rooms)
            key += std::to_string(r) + ',';
        auto it = SetIdx.find(key);
        if (it != SetIdx.end())
            return it->second;
        SetIdx.emplace(key, static_cast<int>(M.RoomSets.size()));
        M.RoomSets.push_back(std::move(rooms));
        return static_cast<int>(M.RoomSets.size()) - 1;
    }

    void MakeRooms() {
        std::vector<int> all;
        for (int a = 1; a <= R.AudCount; ++a)
            all.push_back(RoomIndex(R.Aud[a].KodAud.Str()));
        std::unordered_map<std::string, std::vector<int>> ofKey, ofOwner;
        // A room named only by these entries still gets an index, but it does not join the list of
        // all rooms that units without entries fall back on.
        for (int i = 1; i <= R.PosAudCount; ++i) {
            const TPosAudRec& e = R.PosAud[static_cast<size_t>(i)];
            const int r = RoomIndex(e.Aud.Str());
            ofKey[e.Owner.Str() + '\x01' + e.Pred.Str() + '\x01' + std::to_string(e.Num)].push_back(
                r);
            ofOwner[e.Owner.Str()].push_back(r);
        }
        // Many units share one list (every room, or an owner's entries).
        std::unordered_map<const std::vector<int>*, int> interned;
        for (TDiagUnit& u : M.Units) {
            const TZanRec& z = Z(u.Copies.front());
            // A single lesson looks up entries by group, subject and number. A stream takes each
            // entry owned by it, whatever subject or number the entry carries.
            const std::string key = u.Stream ? z.Potok.Str() : Key3(z);
            const auto& source = u.Stream ? ofOwner : ofKey;
            const auto it = source.find(key);
            const std::vector<int>* list = it != source.end() ? &it->second : &all;
            // Lists are recognised by address, which works because the two maps and the full list
            // no longer change in this loop. Each distinct list is therefore sorted and interned
            // just once.
            auto [at, added] = interned.try_emplace(list, -1);
            if (added)
                at->second = InternSet(*list);
            u.RoomSet = at->second;
        }
        RoomBusy.assign(M.Rooms.size(), TBusy(static_cast<size_t>(M.Grid.Size()), 0));
        for (int k = 1; k <= Count(); ++k) {
            if (!M.Fixed[static_cast<size_t>(k)] || Z(k).Aud.Empty())
                continue;
            // Looks the room up without adding it, since RoomBusy already has its final size. A
            // fixed lesson in a room that no list names blocks nothing here.
            const auto it = RoomIdx.find(Z(k).Aud.Str());
            if (it != RoomIdx.end())
                ForCells(Z(k), [&](int c) {
                    RoomBusy[static_cast<size_t>(it->second)][static_cast<size_t>(c)] = 1;
                });
        }
        M.RoomCap.assign(M.Rooms.size(), 0);
        for (size_t r = 0; r < M.Rooms.size(); ++r)
            for (int c = 0; c < M.Grid.Size(); ++c)
                if (InDay(c) && !RoomBusy[r][static_cast<size_t>(c)])
                    ++M.RoomCap[r];
    }

    bool InDay(int c) const {
        return M.Grid.HourOf(c) <= M.DayWH[static_cast<size_t>(M.Grid.SlotOf(c))];
    }

    int PrepIndex(const std::string& code) {
        auto it = PrepIdx.find(code);
        if (it != PrepIdx.end())
            return it->second;
        PrepIdx.emplace(code, static_cast<int>(M.Preps.size()));
        M.Preps.push_back(code);
        // The busy row is added together with the code, so Preps and PrepBusy share one index.
        M.PrepBusy.emplace_back(static_cast<size_t>(M.Grid.Size()), 0);
        return static_cast<int>(M.Preps.size()) - 1;
    }

    void MakePreps() {
        for (int k = 1; k <= Count(); ++k)
            if (M.Fixed[static_cast<size_t>(k)] && !Z(k).Prep.Empty()) {
                const int p = PrepIndex(Z(k).Prep.Str());
                ForCells(Z(k), [&](int c) {
                    M.PrepBusy[static_cast<size_t>(p)][static_cast<size_t>(c)] = 1;
                });
            }
        for (TDiagUnit& u : M.Units) {
            const TZanRec& z = Z(u.Copies.front());
            if (!u.Stream) {
                u.Prep = z.Prep.Str();
                continue;
            }
            // A stream lesson placed by the program takes the stream's
            // teacher; it is known only when every copy already has it.
            const std::string t = R.PotokPrep(z.Potok.View());
            bool same = !t.empty();
            for (const int c : u.Copies)
                same = same && Z(c).Prep == t;
            u.Prep = same ? t : std::string();
        }
        // Teachers without fixed lessons are registered too, with an empty busy row; MakeCells
        // looks them up with at(), which would throw for an unknown code.
        for (const TDiagUnit& u : M.Units)
            if (!u.Prep.empty())
                PrepIndex(u.Prep);
    }

    // The fixed lessons that bound where a lesson of their subject may start:
    // the placement check compares the lesson with the first lesson of each
    // number 1..K of its subgroup, K being the subject's subgroup-1 lessons.
    void MakeOrderWindows() {
        const size_t n = static_cast<size_t>(Count()) + 1;
        M.OrderFrom.assign(n, 0);
        M.OrderTo.assign(n, M.Grid.Size());
        M.FirstFixedBefore.assign(n, -1);
        M.FirstFixedAfter.assign(n, -1);
        std::unordered_map<std::string, int> pg1;
        std::unordered_map<std::string, int> first; // subject, subgroup, number -> lesson
        std::unordered_map<std::string, std::vector<int>> fixedOf; // subject, subgroup
        auto subject = [](const TZanRec& z) { return z.Gr.Str() + '\x01' + z.Pred.Str(); };
        auto chain = [&](const TZanRec& z) { return subject(z) + '\x01' + std::to_string(z.Pg); };
        for (int k = 1; k <= Count(); ++k) {
            const TZanRec& z = Z(k);
            if (z.Pg == 1)
                ++pg1[subject(z)];
            // Only the first lesson in list order for each subject, subgroup and number can bound
            // others. If that one is movable, a later fixed lesson with the same number is
            // ignored.
            if (first.emplace(chain(z) + '\x01' + std::to_string(z.Num), k).second &&
                M.Fixed[static_cast<size_t>(k)])
                fixedOf[chain(z)].push_back(k);
        }
        for (const TDiagUnit& u : M.Units)
            for (const int c : u.Copies) {
                const TZanRec& z = Z(c);
                const auto it = fixedOf.find(chain(z));
                if (it == fixedOf.end())
                    continue;
                // The count comes from subgroup 1 even when the lesson is in another subgroup.
                // With none there it is 0, and no fixed lesson narrows the window.
                const int kk = pg1[subject(z)];
                for (const int f : it->second) {
                    const TZanRec& fz = Z(f);
                    if (fz.Num < 1 || fz.Num > kk || fz.Num == z.Num)
                        continue;
                    // The latest lower bound and the earliest upper bound win; on a tie the lesson
                    // found first stays as the one to report. With fixed lessons 1 and 4 and a
                    // count of 4, lessons 2 and 3 both get the window between those two. It limits
                    // starts only and takes no account of how long the fixed lessons last.
                    if (fz.Num < z.Num) {
                        const int from = M.Grid.FirstAfter(fz.Time);
                        if (from > M.OrderFrom[static_cast<size_t>(c)]) {
                            M.OrderFrom[static_cast<size_t>(c)] = from;
                            M.FirstFixedBefore[static_cast<size_t>(c)] = f;
                        }
                    } else {
                        const int to = M.Grid.FirstNotBefore(fz.Time);
                        if (to < M.OrderTo[static_cast<size_t>(c)]) {
                            M.OrderTo[static_cast<size_t>(c)] = to;
                            M.FirstFixedAfter[static_cast<size_t>(c)] = f;
                        }
                    }
                }
            }
    }

    // Starts where a lesson of h hours fits its day and covers no busy cell.
    TCellMask FreeStarts(const TBusy* busy, int h) const {
        TCellMask m(M.Grid.Size());
        for (int c = 0; c < M.Grid.Size(); ++c) {
            const int hour = M.Grid.HourOf(c);
            // In a day of 8 hours a 2-hour lesson may start at hours 1 to 7. This test also keeps
            // the busy lookup below inside the same day, as no day is longer than the grid's
            // Hours.
            if (hour + h - 1 > M.DayWH[static_cast<size_t>(M.Grid.SlotOf(c))])
                continue;
            bool free = true;
            // A null table means that only the length of the day counts.
            for (int i = 0; busy && free && i < h; ++i)
                free = !(*busy)[static_cast<size_t>(c) + static_cast<size_t>(i)];
            if (free)
                m.Set(c);
        }
        return m;
    }

    template <class TKey, class Fn>
    const TCellMask& Cached(std::map<TKey, TCellMask>& cache, const TKey& key, Fn make) {
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.emplace(key, make()).first;
        return it->second;
    }

    const TCellMask& Fit(int h) {
        return Cached(FitCache, h, [&] { return FreeStarts(nullptr, h); });
    }

    const TCellMask& GroupLimits(int g, int h) {
        return Cached(LimitCache, std::pair{g, h}, [&] {
            const TDiagGroup& gr = M.Groups[static_cast<size_t>(g)];
            TCellMask m = FreeStarts(&gr.Unavailable, h);
            // Without exact sums only the unavailable hours are applied, which can leave more
            // cells but never fewer.
            if (!gr.Limits)
                return m;
            for (int c = 0; c < M.Grid.Size(); ++c) {
                const int slot = M.Grid.SlotOf(c);
                // Slot 9 lies in week 9 / 7 + 1 = 2. A start is dropped when either the week or
                // the day has fewer than h hours left.
                const int week = slot / 7 + 1;
                if (gr.WeekCap[static_cast<size_t>(week)] < h ||
                    gr.DayCap[static_cast<size_t>(slot)] < h)
                    m.Reset(c);
            }
            return m;
        });
    }

    const TCellMask& GroupFixed(int g, int h) {
        return Cached(GroupFixedCache, std::pair{g, h},
                      [&] { return FreeStarts(&GroupBlocked[static_cast<size_t>(g)], h); });
    }

    const TCellMask& PrepFree(int p, int h) {
        return Cached(PrepCache, std::pair{p, h},
                      [&] { return FreeStarts(&M.PrepBusy[static_cast<size_t>(p)], h); });
    }

    const TCellMask& RoomFree(int set, int h) {
        return Cached(RoomCache, std::pair{set, h}, [&] {
            TCellMask m(M.Grid.Size());
            // Joins whole start masks room by room, since one room has to be free for all h hours.
            // If one room is free only at hour 1 and another only at hour 2, a 2-hour lesson has
            // no start there.
            for (const int r : M.RoomSets[static_cast<size_t>(set)])
                m |= Cached(OneRoomCache, std::pair{r, h},
                            [&] { return FreeStarts(&RoomBusy[static_cast<size_t>(r)], h); });
            return m;
        });
    }

    // The sequence of tests decides which cause is reported, as the first empty result ends the
    // work. Cells is cleared at the top and filled only on the last line, so each early return
    // leaves the unit without cells.
    void MakeCells(TDiagUnit& u) {
        const int h = u.Hours;
        u.Cells = TCellMask(M.Grid.Size());
        if (h > M.Grid.Hours || !Fit(h).Any()) {
            u.Cause = TNoCellCause::Grid;
            return;
        }
        if (M.RoomSets[static_cast<size_t>(u.RoomSet)].empty()) {
            u.Cause = TNoCellCause::NoRooms;
            return;
        }
        TCellMask joint = Fit(h);
        for (const int c : u.Copies) {
            TCellMask m = Fit(h);
            m.KeepRange(M.OrderFrom[static_cast<size_t>(c)], M.OrderTo[static_cast<size_t>(c)]);
            const int g = M.GroupOf[static_cast<size_t>(c)];
            // The &= inside the condition narrows m as a side effect, so the limits have already
            // been applied when the fixed-group test follows.
            const TNoCellCause cause = !m.Any()                          ? TNoCellCause::Order
                                       : !(m &= GroupLimits(g, h)).Any() ? TNoCellCause::Limits
                                                                         : TNoCellCause::None;
            TNoCellCause why = cause;
            // The group's fixed hours count only if it has no lesson numbered 0 and this lesson is
            // the sole one with its group, subject and number. Skipping the test can only keep
            // extra cells.
            if (why == TNoCellCause::None && BlockingHolds[static_cast<size_t>(g)] &&
                Siblings[Key3(Z(c))] == 1 && !(m &= GroupFixed(g, h)).Any())
                why = TNoCellCause::FixedGroup;
            if (why != TNoCellCause::None) {
                u.Cause = why;
                u.CauseCopy = c;
                return;
            }
            joint &= m;
        }
        // Reached only by units of several copies: each copy has cells of its own, but they share
        // none. For a single copy joint equals its mask, which is not empty here.
        if (!joint.Any()) {
            u.Cause = TNoCellCause::Stream;
            return;
        }
        if (!u.Prep.empty() && !(joint &= PrepFree(PrepIdx.at(u.Prep), h)).Any()) {
            u.Cause = TNoCellCause::FixedPrep;
            return;
        }
        if (!(joint &= RoomFree(u.RoomSet, h)).Any()) {
            u.Cause = TNoCellCause::FixedAud;
            return;
        }
        u.Cells = std::move(joint);
    }

    // Requires all copies to stand at the first copy's time, each in a room of the unit's set and
    // passing its own placement check. A single failing copy makes the whole unit unclean.
    bool CleanNow(const TDiagUnit& u) const {
        const TTimePos t = Z(u.Copies.front()).Time;
        const std::vector<int>& set = M.RoomSets[static_cast<size_t>(u.RoomSet)];
        for (const int c : u.Copies) {
            const TZanRec& z = Z(c);
            if (!z.Time.Defined() || !(z.Time == t) || LessonWithoutAud(R, c))
                return false;
            const auto it = RoomIdx.find(z.Aud.Str());
            if (it == RoomIdx.end() || !std::binary_search(set.begin(), set.end(), it->second))
                return false;
            if (OwnPlaceCheckReadOnly(R, c) != PcOk)
                return false;
        }
        return true;
    }

    const TRaspisaniy& R;
    TDiagModel& M;
    // Per group and cell: 1 where a fixed lesson with a non-zero number stands.
    std::vector<TBusy> GroupBlocked;
    // Per group: 0 once one of its lessons has number 0, which makes MakeCells ignore GroupBlocked
    // for that group.
    std::vector<char> BlockingHolds;
    std::unordered_map<std::string, int> Siblings, Keys;
    std::unordered_map<std::string, int> RoomIdx, SetIdx, PrepIdx;
    std::vector<TBusy> RoomBusy;
    std::map<int, TCellMask> FitCache;
    std::map<std::pair<int, int>, TCellMask> LimitCache, GroupFixedCache, PrepCache, RoomCache,
        OneRoomCache;
};

} // namespace

// The builder and its caches last only for the one statement. The result refers to lessons by
// position in ras.Zan, so it fits the schedule only while that list keeps its order.
TDiagModel BuildDiagModel(const TRaspisaniy& ras) {
    TDiagModel m;
    TBuilder(ras, m).Run();
    return m;
}
