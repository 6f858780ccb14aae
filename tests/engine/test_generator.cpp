#include "Generator.h"

#include "engine/Occupancy.h"
#include "engine/Placement.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every placed lesson, checked at its own place with itself taken out, passes
// the placement check completely: no group, teacher, order, limit or room conflict.
TEST(Generator, ConsistentPlacementHasNoConflicts) {
    for (const bool typical : {false, true}) {
        TGenOptions o = MediumInstance(3);
        o.Typical = typical;
        o.PlacedShare = 70;
        o.FixedShare = 10;
        o.Consistent = true;
        auto r = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*r, o);
        int placed = 0;
        for (int k = 1; k <= r->ZanCount(); ++k) {
            // A copy is needed: the stored time is cleared below, while the check still needs the
            // original position.
            const TZanRec z = r->Zan[k];
            if (!z.Time.Defined())
                continue;
            ++placed;
            // Counted while the lesson still stands in its cell, so a second user of the teacher
            // or room would break the count. The copies of a stream lesson must count as one use.
            ASSERT_EQ(CellPrepCount(*r, z.Prep, z.Time, 2), z.Prep.Empty() ? 0 : 1) << k;
            ASSERT_EQ(CellAudCount(*r, z.Aud, z.Time, 2), 1) << k;
            // Take the lesson out (a stream lesson with its whole stream) and check it.
            std::vector<std::pair<int, TZanRec>> out;
            for (int j = 1; j <= r->ZanCount(); ++j)
                if (j == k ||
                    (!z.Potok.Empty() && r->Zan[j].Potok == z.Potok && r->Zan[j].Num == z.Num))
                    out.emplace_back(j, r->Zan[j]);
            // The pair is bound by value, so only the local copy loses its time and the list keeps
            // the originals for putting back.
            for (auto [j, o] : out) {
                o.Time = UndefinedTime;
                r->Zan.Set(j, o);
            }
            ASSERT_EQ(z.Potok.Empty() ? CheckPlace(*r, z, z.Time) : CheckPlacePotok(*r, z, z.Time),
                      0)
                << k;
            for (const auto& [j, o] : out)
                r->Zan.Set(j, o);
        }
        // Guards against passing with hardly anything checked: with 400 lessons, at least 101 must
        // have been placed.
        EXPECT_GT(placed, r->ZanCount() / 4);
        for (int g = 1; g <= r->GrCount; ++g) {
            const TGrStat s = GrStat(*r, r->Gr[g].Name);
            EXPECT_EQ(s.AudErr, s.TimeErr);
        }
    }
}

TEST(Generator, SameOptionsSameSchedule) {
    auto a = std::make_unique<TRaspisaniy>();
    auto b = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*a, MediumInstance(9));
    GenerateInstitution(*b, MediumInstance(9));
    ASSERT_EQ(a->ZanCount(), b->ZanCount());
    for (int k = 1; k <= a->ZanCount(); ++k) {
        // Comparing by index means the order of the lessons must repeat too, not only their set.
        ASSERT_TRUE(SameZanKey(a->Zan[k], b->Zan[k]));
        ASSERT_EQ(a->Zan[k].Time, b->Zan[k].Time);
    }
}

// The baseline of the benchmarks: the full capacity of the former table.
TEST(Generator, FullInstanceFillsTheFormerCapacities) {
    auto r = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*r, FullInstance());
    EXPECT_EQ(r->GrCount, 50);
    EXPECT_EQ(r->PrepCount, 200);
    EXPECT_EQ(r->AudCount, 100);
    EXPECT_EQ(r->NedCount, 40);
    EXPECT_GE(r->ZanCount(), 90000);
    EXPECT_LE(r->ZanCount(), 100000);
    EXPECT_LE(r->PosAudCount, 10000);
    EXPECT_LE(r->PredCount, 200);
}

// Streams of a large college reach beyond its first three groups: each stream
// joins three groups, and its possible rooms are listed once, under it.
TEST(Generator, LargeCollegeStreamsJoinThreeGroupsEach) {
    auto r = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*r, LargeCollegeInstance());
    for (int s = 1; s <= r->PotokCount; ++s) {
        std::set<std::string> groups;
        for (int k = 1; k <= r->ZanCount(); ++k)
            if (r->Zan[k].Potok == r->Potok[s].Name)
                groups.insert(r->Zan[k].Gr.Str());
        EXPECT_EQ(groups.size(), 3u) << s;
    }
}

} // namespace
