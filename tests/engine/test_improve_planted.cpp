// The planted institutions: the timetable their lessons are derived from is
// complete and passes every check, and the improvement pass, after a greedy
// run, keeps every rule on them and places lesson hours the greedy run left.

#include "Generator.h"
#include "ImproveRules.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Builds institutions through Generated in two forms and checks both. With KeepPlanted set, the
// lessons come back with their planted times, and each is tested against the place and room
// checks. Without it the same lessons come back with only the fixed ones placed, which is the
// starting point for OptimRasGlobal followed by ImproveRas. A snapshot taken between those two
// runs is what the final rule check compares with.
struct TPlantedCase {
    const char* Name;
    TGenOptions Opt;
};

// A small planted institution (fast enough for the sanitizer build).
TGenOptions SmallPlanted(uint32_t seed) {
    // Options not overridden below keep their values from the medium instance, so a change there
    // also changes the small cases.
    TGenOptions o = PlantedMediumInstance(seed);
    o.Groups = 6;
    o.Weeks = 3;
    o.Teachers = 4;
    o.Rooms = 4;
    o.SubjectsPerGroup = 6;
    return o;
}

std::vector<TPlantedCase> PlantedCases() {
    return {{"medium1", PlantedMediumInstance(1)},
            {"small2", SmallPlanted(2)},
            {"small5", SmallPlanted(5)}};
}

std::unique_ptr<TRaspisaniy> Generated(TGenOptions g, bool keep) {
    // g is a by-value copy, so the caller's options stay as they were and one set can produce both
    // forms, as the comparison of planted and unplaced lessons does.
    g.KeepPlanted = keep;
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, g);
    return ras;
}

} // namespace

TEST(Planted, TheTimetableIsCompleteAndPassesEveryCheck) {
    for (const TPlantedCase& c : PlantedCases()) {
        auto ras = Generated(c.Opt, true);
        ASSERT_GT(ras->ZanCount(), 0) << c.Name;
        int hours = 0, fixed = 0, streams = 0;
        for (int k = 1; k <= ras->ZanCount(); ++k) {
            const TZanRec& z = ras->Zan[k];
            // An undefined time ends the test here, because the place check below is about the
            // cell the lesson stands in.
            ASSERT_TRUE(z.Time.Defined()) << c.Name << " " << k;
            EXPECT_EQ(OwnPlaceCheck(*ras, k), PcOk) << c.Name << " " << k;
            EXPECT_FALSE(LessonWithoutAud(*ras, k)) << c.Name << " " << k;
            // Only records with Pg 1 add hours, so records of the other subgroups do not raise the
            // sum.
            hours += z.Pg == 1 ? z.Hours : 0;
            fixed += z.Fix ? 1 : 0;
            streams += z.Potok.Empty() ? 0 : 1;
        }
        // Tight: the groups teach nearly all their week limits (30 hours).
        const int limits = ras->GrCount * ras->NedCount * 30;
        // Integer percentages avoid rounding. With 6 groups and 3 weeks limits is 540, so the sum
        // must lie between 476 and 523 hours.
        EXPECT_GE(hours * 100, limits * 88) << c.Name;
        EXPECT_LE(hours * 100, limits * 97) << c.Name;
        EXPECT_GT(fixed, 0) << c.Name;
        EXPECT_GT(streams, 0) << c.Name;
    }
}

// With constraints planted, the timetable keeps every one of them, and about
// a fifth of every teacher's and room's cells are unavailable.
TEST(Planted, TheConstrainedTimetableKeepsItsConstraints) {
    auto ras = Generated(PlantedConstrainedInstance(3), true);
    const TConstraints& c = ras->Constraints;
    // The loop further down visits only entries present in the maps, so a missing teacher or room
    // would go unnoticed without these size checks.
    ASSERT_EQ(static_cast<int>(c.PrepOff.size()), ras->PrepCount);
    ASSERT_EQ(static_cast<int>(c.AudOff.size()), ras->AudCount);
    EXPECT_FALSE(c.GrOff.empty());
    EXPECT_EQ(static_cast<int>(c.PrepDayMax.size()), ras->PrepCount);
    int cells = 0;
    for (int w = 1; w <= ras->NedCount; ++w)
        for (int d = 1; d <= 7; ++d)
            cells += ras->Ned[w].Days[d].WH;
    for (const TOffMap* m : {&c.PrepOff, &c.AudOff})
        for (const auto& [key, off] : *m) {
            int n = 0;
            for (int w = 1; w <= ras->NedCount; ++w)
                for (int d = 1; d <= 7; ++d)
                    for (int h = 1; h <= ras->Ned[w].Days[d].WH; ++h)
                        n += off.Off(w, d, h);
            // With 200 cells in the grid, 38 to 42 unavailable ones pass for each teacher or room.
            EXPECT_GE(n * 100, cells * 19) << key;
            EXPECT_LE(n * 100, cells * 21) << key;
        }
    for (int k = 1; k <= ras->ZanCount(); ++k) {
        ASSERT_TRUE(ras->Zan[k].Time.Defined()) << k;
        EXPECT_EQ(OwnPlaceCheck(*ras, k), PcOk) << k;
        EXPECT_FALSE(LessonWithoutAud(*ras, k)) << k;
    }
}

TEST(Planted, TheLessonsAreThoseOfTheTimetableWithOnlyTheFixedOnesPlaced) {
    const TGenOptions g = SmallPlanted(3);
    auto planted = Generated(g, true);
    auto lessons = Generated(g, false);
    // The lists are compared position by position, so both runs must yield the same number of
    // lessons in the same order.
    ASSERT_EQ(planted->ZanCount(), lessons->ZanCount());
    for (int k = 1; k <= lessons->ZanCount(); ++k) {
        const TZanRec& a = planted->Zan[k];
        const TZanRec& b = lessons->Zan[k];
        EXPECT_TRUE(SameZanKey(a, b) && a.Hours == b.Hours && a.Prep == b.Prep) << k;
        EXPECT_EQ(a.Fix, b.Fix) << k;
        EXPECT_EQ(b.Time.Defined(), b.Fix) << k;
        if (b.Fix) {
            EXPECT_EQ(a.Time, b.Time) << k;
        }
    }
}

TEST(Planted, TheGreedyRunLeavesHoursAndTheImprovementPlacesThemKeepingEveryRule) {
    int before = 0, after = 0, noAudBefore = 0, noAudAfter = 0;
    for (const TPlantedCase& c : PlantedCases()) {
        auto ras = Generated(c.Opt, false);
        OptimRasGlobal(*ras);
        // The snapshot must come after the greedy run and before the improvement, or there would
        // be nothing to hold the improved timetable against.
        const TLessonsSeen was = SeeLessons(*ras);
        TImproveOptions opt;
        opt.Seconds = 2;
        const TImproveResult r = ImproveRas(*ras, opt);
        EXPECT_EQ(r.Before.UnplacedHours, was.Counts.UnplacedHours) << c.Name;
        EXPECT_EQ(r.After.UnplacedHours, ImproveCounts(*ras).UnplacedHours) << c.Name;
        ExpectRulesKept(*ras, was, c.Name);
        before += r.Before.UnplacedHours;
        after += r.After.UnplacedHours;
        noAudBefore += r.Before.NoAud;
        noAudAfter += r.After.NoAud;
    }
    EXPECT_GT(before, 0);
    // Strictly more than half of the left hours must be placed over all cases together: from 40
    // hours, 19 left passes and 20 fails.
    EXPECT_LT(after * 2, before) << "placed " << before - after << " of " << before << " hours";
    EXPECT_LT(noAudAfter * 2, noAudBefore) << noAudBefore << " -> " << noAudAfter;
}
