// The lower bound against every timetable of small random schedules: each
// unit (a lesson, or a stream lesson's copies) tried unplaced and at every
// start in every room it may use (its possible rooms, or every room when it
// has none), each timetable judged by the program's own checks (the placement
// check with the unit left out, and a room that no other lesson holds). The bound must never exceed
// the least hours any timetable leaves without a clean place, and should reach it often.

#include "engine/Diagnosis.h"
#include "engine/OwnCheck.h"
#include "engine/OwnCheckReadOnly.h"
#include "engine/Placement.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct TUnit {
    std::vector<int> Copies;
    std::vector<std::string> Rooms; // the rooms it may use
};

class TExhaustive {
public:
    TExhaustive(TRaspisaniy& ras, std::vector<TUnit> units) : R(ras), Units(std::move(units)) {
        for (int w = 1; w <= R.NedCount; ++w)
            for (int d = 1; d <= 7; ++d)
                for (int h = 1; h <= R.Ned[w].Days[d].WH; ++h)
                    Cells.push_back({w, d, h});
    }

    // The least hours of the units left without a clean place.
    int Best() {
        BestCost = 1 << 30;
        Try(0);
        return BestCost;
    }

private:
    void Put(const TUnit& u, const TTimePos& t, const std::string& room) {
        for (const int k : u.Copies) {
            TZanRec z = R.Zan[k];
            z.Time = t;
            z.Aud = room;
            R.Zan.Set(k, z);
        }
    }

    bool Clean(const TUnit& u) const {
        for (const int k : u.Copies) {
            const TZanRec& z = R.Zan[k];
            if (!z.Time.Defined() || OwnPlaceCheckReadOnly(R, k) != PcOk || LessonWithoutAud(R, k))
                return false;
        }
        return true;
    }

    int Cost() const {
        int cost = 0;
        for (const TUnit& u : Units)
            if (!Clean(u))
                for (const int k : u.Copies)
                    cost += R.Zan[k].Hours;
        return cost;
    }

    void Try(size_t i) {
        if (i == Units.size()) {
            BestCost = std::min(BestCost, Cost());
            return;
        }
        const TUnit& u = Units[i];
        Put(u, UndefinedTime, "");
        Try(i + 1);
        for (const TTimePos& t : Cells)
            for (const std::string& room : u.Rooms) {
                Put(u, t, room);
                Try(i + 1);
            }
        Put(u, UndefinedTime, "");
    }

    TRaspisaniy& R;
    std::vector<TUnit> Units;
    std::vector<TTimePos> Cells;
    int BestCost = 0;
};

// A random small schedule: one week of two or three days of two hours, two groups,
// two rooms, two teachers, lessons of two subjects (with subgroups, two-hour
// lessons, a stream lesson), some of them fixed.
std::vector<TUnit> Random(TRaspisaniy& ras, uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    TRasBuilder b(ras);
    b.Grid(1, 2 + pick(2), 2, 1 + pick(2), 2 + pick(4));
    b.Room({.Kod = "101"}).Room({.Kod = "102"});
    b.Group("А").Group("Б");
    b.Stream({.Name = "П", .Prep = "P1"});
    const std::vector<std::string> groups{"А", "Б"}, rooms{"101", "102"};
    std::vector<TUnit> units;
    // Some lessons get a possible room, the others none.
    auto roomsOf = [&](const std::string& owner, const std::string& pred, int num) {
        if (pick(2) == 0)
            b.PosAud(owner, pred, num, {rooms[static_cast<size_t>(pick(2))]});
    };
    const int lessons = 3 + pick(2);
    int nums[2][2] = {};
    for (int i = 0; i < lessons; ++i) {
        const std::string gr = groups[static_cast<size_t>(pick(2))];
        const int s = pick(2);
        const std::string pred = "С" + std::to_string(s);
        int num = ++nums[gr == "А"][s];
        const std::string prep = pick(3) == 0 ? "" : "P" + std::to_string(1 + pick(2));
        const int hours = pick(4) == 0 ? 2 : 1;
        if (i == 0 && pick(3) != 0) {
            // A stream lesson of both groups (a copy in each, or two in А).
            TUnit u;
            for (const std::string& g : groups) {
                u.Copies.push_back(ras.ZanCount() + 1);
                b.Append({.Gr = g, .Pred = "Л", .Prep = "P1", .Hours = hours, .Potok = "П"});
            }
            if (pick(2) == 0) {
                // A second copy in group А, of another subject.
                u.Copies.push_back(ras.ZanCount() + 1);
                b.Append({.Gr = "А", .Pred = "М", .Prep = "P1", .Hours = hours, .Potok = "П"});
            }
            roomsOf("П", "Л", 1);
            units.push_back(u);
            continue;
        }
        // Now and then the second subgroup of the lesson before, or a second
        // lesson of its key (a file may hold one).
        const int pg = num > 1 && pick(3) == 0 ? 2 : 1;
        if ((pg == 2 && pick(2) == 0) || (num > 1 && pick(8) == 0))
            num = --nums[gr == "А"][s];
        // And a lesson numbered 0, which a cell it covers last shows as free.
        if (pick(12) == 0)
            num = 0;
        if (pick(5) == 0) {
            // A fixed lesson somewhere, in a room or none.
            b.Append({.Gr = gr,
                      .Pred = pred,
                      .Num = num,
                      .Pg = pg,
                      .Prep = prep,
                      .Aud = pick(2) ? rooms[static_cast<size_t>(pick(2))] : "",
                      .Time = {1, 1 + pick(2), 1 + pick(2)},
                      .Hours = pick(3) == 0 ? 2 : 1,
                      .Fix = true});
            continue;
        }
        TUnit u;
        u.Copies.push_back(ras.ZanCount() + 1);
        b.Append({.Gr = gr, .Pred = pred, .Num = num, .Pg = pg, .Prep = prep, .Hours = hours});
        roomsOf(gr, pred, num);
        units.push_back(u);
    }
    // The rooms each unit may use: the possible rooms of its lesson number
    // (of its stream), or every room when it has none.
    for (TUnit& u : units) {
        const TZanRec& z = ras.Zan[u.Copies.front()];
        for (int i = 1; i <= ras.PosAudCount; ++i) {
            const TPosAudRec& e = ras.PosAud[static_cast<size_t>(i)];
            const bool mine = z.Potok.Empty() ? e.Owner.View() == z.Gr.View() && e.Pred == z.Pred &&
                                                    e.Num == z.Num
                                              : e.Owner == z.Potok;
            if (mine && std::find(u.Rooms.begin(), u.Rooms.end(), e.Aud.Str()) == u.Rooms.end())
                u.Rooms.push_back(e.Aud.Str());
        }
        if (u.Rooms.empty())
            u.Rooms = rooms;
    }
    return units;
}

} // namespace

TEST(DiagnosisExhaustive, TheBoundNeverExceedsTheBestTimetable) {
    int proven = 0, reached = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        TRaspisaniy ras;
        std::vector<TUnit> units = Random(ras, seed);
        const int bound = Diagnose(ras).LowerBound;
        const int best = TExhaustive(ras, units).Best();
        ASSERT_LE(bound, best) << "seed " << seed;
        proven += bound > 0;
        reached += bound > 0 && bound == best;
    }
    // The counts prove something on a fair share of them, and often all of it.
    EXPECT_GT(proven, 100);
    EXPECT_GT(reached, proven / 2);
}
