// The statistics of every teacher and room counted in one pass over the
// lessons (the grid's corner reads them) equal PrepStat and AudStat of each,
// on a generated schedule whose random positions double-book teachers and
// rooms, with lessons without a teacher or room, constraints that put some
// lessons into off hours or spare them a room, and list entries that share a
// code, have none, or teach nothing.

#include "Generator.h"

#include "engine/Occupancy.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// A schedule with every kind of lesson the statistics tell apart.
std::unique_ptr<TRaspisaniy> MixedSchedule(bool plainScan) {
    auto r = std::make_unique<TRaspisaniy>();
    TGenOptions o = MediumInstance(3);
    o.PlacedShare = 80; // random positions: teachers and rooms booked twice
    GenerateInstitution(*r, o);
    std::mt19937 rng(7);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    for (int k = 1; k <= r->ZanCount(); ++k) {
        TZanRec z = r->Zan[k];
        switch (pick(12)) {
        case 0:
            z.Prep = "";
            break;
        case 1:
            z.Aud = "";
            break;
        case 2: // a long lesson whose later hours meet other lessons
            z.Hours = 3;
            break;
        case 3:
            if (z.Time.Defined())
                r->Constraints.PrepOff[z.Prep.Str()].Set(z.Time.Ned, z.Time.Day, z.Time.Hour, true);
            break;
        case 4:
            if (z.Time.Defined())
                r->Constraints.AudOff[z.Aud.Str()].Set(0, z.Time.Day, z.Time.Hour, true);
            break;
        default:
            break;
        }
        r->Zan.Set(k, z);
    }
    // Lessons of one lesson type need no room: the missing room is no fault.
    r->Constraints.NoRoomTZ.insert(r->Zan[1].TZ.Str());
    // A teacher and a room without code, one sharing another's code, and one
    // that no lesson names.
    r->Prep[++r->PrepCount].Kod = "";
    r->Prep[++r->PrepCount].Kod = r->Prep[1].Kod;
    r->Prep[++r->PrepCount].Kod = "NOBODY";
    r->Aud[++r->AudCount].KodAud = "";
    r->Aud[++r->AudCount].KodAud = r->Aud[1].KodAud;
    r->Aud[++r->AudCount].KodAud = "NOWHERE";
    r->PlainScan = plainScan;
    return r;
}

bool Same(const TZanStat& a, const TZanStat& b) {
    return a.Count == b.Count && a.Hours == b.Hours && a.Errors == b.Errors;
}

TEST(AllStats, OnePassEqualsEachTeachersAndRoomsStatistics) {
    for (const bool plainScan : {false, true}) {
        const auto r = MixedSchedule(plainScan);
        int clashes = 0, prepErrors = 0, audErrors = 0;
        for (int k = 1; k <= r->ZanCount(); ++k)
            clashes += LessonPrepTwice(*r, k) + LessonAudTwice(*r, k);
        ASSERT_GT(clashes, 0) << "the schedule double-books nobody";

        const std::vector<TZanStat> preps = AllPrepStats(*r);
        ASSERT_EQ(preps.size(), static_cast<size_t>(r->PrepCount) + 1);
        for (int p = 1; p <= r->PrepCount; ++p) {
            const TZanStat one = PrepStat(*r, r->Prep[p].Kod);
            EXPECT_TRUE(Same(preps[static_cast<size_t>(p)], one))
                << "teacher " << p << " plain " << plainScan;
            prepErrors += one.Errors;
        }
        const std::vector<TZanStat> auds = AllAudStats(*r);
        ASSERT_EQ(auds.size(), static_cast<size_t>(r->AudCount) + 1);
        for (int a = 1; a <= r->AudCount; ++a) {
            const TZanStat one = AudStat(*r, r->Aud[a].KodAud);
            EXPECT_TRUE(Same(auds[static_cast<size_t>(a)], one))
                << "room " << a << " plain " << plainScan;
            audErrors += one.Errors;
        }
        EXPECT_GT(prepErrors, 0);
        EXPECT_GT(audErrors, 0);
        // The entries without code count the lessons without teacher (room).
        EXPECT_GT(preps[static_cast<size_t>(r->PrepCount - 2)].Count, 0);
        EXPECT_GT(auds[static_cast<size_t>(r->AudCount - 2)].Count, 0);
        EXPECT_EQ(preps[static_cast<size_t>(r->PrepCount)].Count, 0);
    }
}

} // namespace
