// The quality measures (gaps of groups and teachers, long days, a subject
// twice on a day) and the improvement pass working on them: it closes gaps
// where a move exists, keeps every rule of the placement check while doing
// it, keeps groups without gaps when that is a hard rule, and does the same
// for the same seed and work limit.

#include "Generator.h"
#include "ImproveRules.h"
#include "OptimFixture.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"
#include "engine/Quality.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace optimfix;

namespace {

// Groups А and Б, teachers P1..P3, rooms 101..103; Monday and Tuesday with
// `hours` hours.
std::unique_ptr<TRaspisaniy> Small(int hours = 6) {
    auto ras = MakeRas(hours);
    AddGr(*ras, "А");
    AddGr(*ras, "Б");
    for (const char* p : {"P1", "P2", "P3"})
        AddPrep(*ras, p);
    for (const char* a : {"101", "102", "103"})
        AddAud(*ras, a);
    return ras;
}

// Limits the pass by a count of work and leaves the other options at their defaults. A clock would
// let the speed of the machine decide how far a run gets; a work count and a fixed seed give equal
// runs, which the test of equal schedules below needs.
TImproveOptions ByWork(long long work = 200000, uint32_t seed = 1) {
    TImproveOptions o;
    o.Seed = seed;
    o.Work = work;
    return o;
}

// One schedule and what it must measure. The cases fill the fields by position, so the four
// numbers that close a case are group gaps, teacher gaps, subjects twice on a day and long days,
// in that order.
struct TMeasureCase {
    const char* Name;
    std::vector<TLesson> Lessons;
    int GroupGaps, TeacherGaps, SameSubject, LongDays;
};

} // namespace

TEST(Quality, MeasuresCountEveryHourOnceAsTheDefinitionSays) {
    // A gap is an empty hour between the first and last covered hour of one day. Hours 1-2, 3 and
    // 5 leave just hour 4, so 1. With P2 at hour 2 in both groups and at 5 in Б, the teacher's gap
    // is hours 3 and 4, so 2 and not 4, and А with its single lesson adds none. Lessons that name
    // no teacher add no teacher gaps.
    const std::vector<TMeasureCase> cases = {
        {"no lessons", {}, 0, 0, 0, 0},
        {"a group's gap, and its teacher's",
         {{.Gr = "А", .Pred = "Мат", .Prep = "P1", .Time = {1, 1, 1}},
          {.Gr = "А", .Pred = "Физ", .Prep = "P1", .Time = {1, 1, 4}}},
         2,
         2,
         0,
         0},
        {"gaps of different days do not join",
         {{.Gr = "А", .Pred = "Мат", .Time = {1, 1, 6}},
          {.Gr = "А", .Pred = "Физ", .Time = {1, 2, 1}}},
         0,
         0,
         0,
         0},
        {"a subgroup's lesson fills the group's hour",
         {{.Gr = "А", .Pred = "Мат", .Time = {1, 1, 1}},
          {.Gr = "А", .Pred = "Инф", .Pg = 2, .Time = {1, 1, 2}},
          {.Gr = "А", .Pred = "Физ", .Time = {1, 1, 3}}},
         0,
         0,
         0,
         0},
        {"a two-hour lesson covers both hours",
         {{.Gr = "А", .Pred = "Мат", .Time = {1, 1, 1}, .Hours = 2},
          {.Gr = "А", .Pred = "Физ", .Time = {1, 1, 3}},
          {.Gr = "А", .Pred = "Хим", .Time = {1, 1, 5}}},
         1,
         0,
         0,
         0},
        {"a teacher's hour counts once for two groups at it",
         {{.Gr = "А", .Pred = "Мат", .Prep = "P2", .Time = {1, 1, 2}},
          {.Gr = "Б", .Pred = "Мат", .Prep = "P2", .Time = {1, 1, 2}},
          {.Gr = "Б", .Pred = "Физ", .Prep = "P2", .Time = {1, 1, 5}}},
         2,
         2,
         0,
         0},
        {"a subject twice, and its subgroups once",
         {{.Gr = "А", .Pred = "Мат", .Num = 1, .Time = {1, 1, 1}},
          {.Gr = "А", .Pred = "Мат", .Num = 2, .Time = {1, 1, 2}},
          {.Gr = "А", .Pred = "Инф", .Num = 1, .Pg = 1, .Time = {1, 1, 3}},
          {.Gr = "А", .Pred = "Инф", .Num = 1, .Pg = 2, .Time = {1, 1, 4}}},
         0,
         0,
         1,
         0},
        {"a day over the wished four hours",
         {{.Gr = "А", .Pred = "Мат", .Time = {1, 1, 1}, .Hours = 3},
          {.Gr = "А", .Pred = "Физ", .Time = {1, 1, 4}, .Hours = 2},
          {.Gr = "А", .Pred = "Хим", .Time = {1, 2, 1}, .Hours = 4}},
         0,
         0,
         0,
         1},
    };
    for (const TMeasureCase& c : cases) {
        auto ras = Small();
        for (const TLesson& l : c.Lessons)
            Put(*ras, l);
        TQualitySettings set;
        // Applies to each case, but just the last one goes over it: its Monday has 3 + 2 = 5 hours
        // and counts, its Tuesday has exactly 4 and does not. The days of the other cases cover
        // four hours at most.
        set.GroupDayHours = 4;
        const TQuality q = MeasureQuality(*ras, set);
        EXPECT_EQ(q.Totals.GroupGapHours, c.GroupGaps) << c.Name;
        EXPECT_EQ(q.Totals.TeacherGapHours, c.TeacherGaps) << c.Name;
        EXPECT_EQ(q.Totals.SameSubjectTwice, c.SameSubject) << c.Name;
        EXPECT_EQ(q.Totals.LongDays, c.LongDays) << c.Name;
        // The totals and the list by group must tell the same story: the groups' gap hours add up
        // to the total, and the number of groups with gaps is above zero exactly when the total
        // is.
        int perGroup = 0;
        for (const TObjectQuality& o : q.Groups)
            perGroup += o.GapHours;
        EXPECT_EQ(perGroup, c.GroupGaps) << c.Name;
        EXPECT_EQ(q.GroupsWithGaps > 0, c.GroupGaps > 0) << c.Name;
    }
}

TEST(Quality, ATeachersAllowedGapsDoNotCount) {
    auto ras = Small();
    Put(*ras, {.Gr = "А", .Pred = "Мат", .Prep = "P1", .Time = {1, 1, 1}});
    Put(*ras, {.Gr = "Б", .Pred = "Мат", .Prep = "P1", .Time = {1, 1, 4}});
    Put(*ras, {.Gr = "А", .Pred = "Физ", .Prep = "P1", .Time = {1, 2, 1}});
    Put(*ras, {.Gr = "Б", .Pred = "Физ", .Prep = "P1", .Time = {1, 2, 3}});
    TQualitySettings set;
    // The allowance is taken off each day, not off the whole period. Monday 1 and 4 leave two
    // empty hours, one over the allowance; Tuesday 1 and 3 leave one, which is allowed. So 3 gap
    // hours in all and 1 over; a single allowance for both days would give 2 over.
    set.TeacherAllowedGaps = 1;
    const TQuality q = MeasureQuality(*ras, set);
    EXPECT_EQ(q.Totals.TeacherGapHours, 3);
    EXPECT_EQ(q.Totals.TeacherGapsOver, 1);
    ASSERT_EQ(q.Teachers.front().Days.size(), 2u);
    // Hours taught, not the span of the day: Monday runs from hour 1 to hour 4 but holds two
    // lessons of one hour.
    EXPECT_EQ(q.Teachers.front().Days[0].Hours, 2);
    EXPECT_EQ(q.TeachersWithGaps, 1);
}

TEST(Quality, SettingsAreReadAndABadValueIsRefused) {
    TQualitySettings set;
    // The order of the names is kept as the order of the measures, and a space after the comma is
    // accepted.
    EXPECT_TRUE(SetQualitySetting(set, "Order", "teacher_gaps, group_gaps"));
    ASSERT_EQ(set.Order.size(), 2u);
    EXPECT_EQ(set.Order[0], TQualityMeasure::TeacherGaps);
    EXPECT_TRUE(SetQualitySetting(set, "TeacherGapsPerDay", "2"));
    EXPECT_EQ(set.TeacherAllowedGaps, 2);
    EXPECT_TRUE(SetQualitySetting(set, "GroupsNoGaps", "true"));
    EXPECT_TRUE(set.GroupsNoGaps);
    // True means that nothing was refused, not that the key was known: a key of some other part of
    // the settings passes whatever its value is.
    EXPECT_TRUE(SetQualitySetting(set, "Seconds", "anything")); // not a quality key
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"Order", "group_gaps,nonsense"},
                                                          {"Order", "group_gaps,group_gaps"},
                                                          {"TeacherGapsPerDay", "-1"},
                                                          {"TeacherGapsPerDay", "2x"},
                                                          {"GroupDayHours", "99"},
                                                          {"GroupsNoGaps", "yes please"}}) {
        // A refused value must leave the settings as they were, with no half-read result.
        // "group_gaps,nonsense" begins with a good name, yet Order must still hold the two
        // measures set above; "2x" begins with a good number, yet the allowance stays 2.
        const TQualitySettings was = set;
        EXPECT_FALSE(SetQualitySetting(set, key, value)) << key << "=" << value;
        EXPECT_EQ(set.Order, was.Order);
        EXPECT_EQ(set.TeacherAllowedGaps, was.TeacherAllowedGaps);
        EXPECT_EQ(set.GroupDayHours, was.GroupDayHours);
    }
}

TEST(ImproveQuality, AGapIsClosedWhereAMoveExists) {
    // Group А has Monday 1 and 4; every cell is free for its teachers and
    // rooms, so a lesson moves next to the other.
    auto ras = Small();
    Put(*ras, {.Gr = "А", .Pred = "Мат", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    Put(*ras, {.Gr = "А", .Pred = "Физ", .Prep = "P2", .Aud = "101", .Time = {1, 1, 4}});
    // Taken before the pass, since ImproveRas changes the schedule in place and ExpectRulesKept
    // needs the earlier state to compare with.
    const TLessonsSeen was = SeeLessons(*ras);
    const TImproveResult r = ImproveRas(*ras, ByWork());
    EXPECT_EQ(r.QualityBefore.GroupGapHours, 2);
    EXPECT_EQ(r.QualityAfter.GroupGapHours, 0);
    // Measured afresh from the schedule, so that the figure the pass reports is checked against
    // the lessons it really left behind.
    EXPECT_EQ(MeasureQuality(*ras).Totals.GroupGapHours, 0);
    EXPECT_EQ(r.Stop, TImproveStop::Done);
    ExpectRulesKept(*ras, was, "gap");
}

TEST(ImproveQuality, AGapWhoseHourTheTeacherTeachesClosesByTheDayMovingPastIt) {
    // А has Monday 1 and 3 with P1, who teaches fixed lessons of Б at Monday
    // 2 and all of Tuesday: neither lesson can go into the gap, but the two
    // can take Monday 3 and 4.
    auto ras = Small(4);
    Put(*ras, {.Gr = "А", .Pred = "Мат", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    Put(*ras, {.Gr = "А", .Pred = "Физ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 3}});
    // The five lessons of Б share group and subject, so each gets its own number. They lie at
    // Monday 2 and Tuesday 1-4 without a gap, which leaves the one gap hour of А as the whole
    // total.
    int num = 0;
    for (const TTimePos t : {TTimePos{1, 1, 2}, TTimePos{1, 2, 1}, TTimePos{1, 2, 2},
                             TTimePos{1, 2, 3}, TTimePos{1, 2, 4}})
        Put(*ras, {.Gr = "Б",
                   .Pred = "Хим",
                   .Num = ++num,
                   .Prep = "P1",
                   .Aud = "102",
                   .Time = t,
                   .Fix = true});
    const TLessonsSeen was = SeeLessons(*ras);
    const TImproveResult r = ImproveRas(*ras, ByWork(50000));
    EXPECT_EQ(r.QualityBefore.GroupGapHours, 1);
    EXPECT_EQ(r.QualityAfter.GroupGapHours, 0);
    // Bit h of the mask stands for hour h, so 0b11000 is hours 3 and 4. P1 is free for А at Monday
    // 1, 3 and 4 alone, and of these just 3 and 4 are neighbours. Joining the two masks leaves
    // open which lesson takes which hour.
    EXPECT_EQ(CoveredHours(ras->Zan[1], 1, 1) | CoveredHours(ras->Zan[2], 1, 1), 0b11000u);
    ExpectRulesKept(*ras, was, "past the last");
}

TEST(ImproveQuality, AGapStaysWhenClosingItWouldBreakARule) {
    // The lessons of А at Monday 1 and 4 are fixed or conducted, or the
    // cells between are where their teacher teaches fixed lessons of Б: the
    // gap stays and nothing is moved.
    for (int variant = 0; variant < 3; ++variant) {
        // Variant 0 fixes both lessons of А, variant 1 marks them as conducted, and variant 2
        // leaves them movable but takes away every other hour of their teacher.
        auto ras = Small(4);
        Put(*ras, {.Gr = "А",
                   .Pred = "Мат",
                   .Prep = "P1",
                   .Aud = "101",
                   .Time = {1, 1, 1},
                   .Fix = variant == 0,
                   .History = variant == 1});
        Put(*ras, {.Gr = "А",
                   .Pred = "Физ",
                   .Prep = "P1",
                   .Aud = "101",
                   .Time = {1, 1, 4},
                   .Fix = variant == 0,
                   .History = variant == 1});
        // The test of the variant sits in the loop condition, so variants 0 and 1 add nothing
        // here. Variant 2 fills Monday 2-3 and Tuesday 1-4, six lessons numbered 12, 13 and 21 to
        // 24; Б has no gap of its own, so the total of 2 below belongs to А.
        for (int h = 1; h <= 4 && variant == 2; ++h)
            for (const int day : {1, 2})
                if (!(day == 1 && (h == 1 || h == 4)))
                    Put(*ras, {.Gr = "Б",
                               .Pred = "Хим",
                               .Num = day * 10 + h,
                               .Prep = "P1",
                               .Aud = "102",
                               .Time = {1, day, h},
                               .Fix = true});
        const TLessonsSeen was = SeeLessons(*ras);
        const TImproveResult r = ImproveRas(*ras, ByWork(50000));
        EXPECT_EQ(r.QualityAfter.GroupGapHours, 2) << variant;
        EXPECT_EQ(ras->Zan[1].Time, (TTimePos{1, 1, 1})) << variant;
        EXPECT_EQ(ras->Zan[2].Time, (TTimePos{1, 1, 4})) << variant;
        ExpectRulesKept(*ras, was, "variant " + std::to_string(variant));
    }
}

TEST(ImproveQuality, GroupsWithoutGapsAsAHardRuleLeaveALessonUnplacedRatherThanOpenAGap) {
    // А has Monday 1 and 2; its unplaced lesson's teacher P2 is free only at
    // Monday 4 (fixed lessons of Б elsewhere). Placing it opens a gap at 3.
    auto make = [] {
        // Called once for each run, so both start from equal schedules and differ in the hard rule
        // alone. The two placed lessons of А are fixed because otherwise they could move towards
        // hour 4 and close the gap.
        auto ras = Small(4);
        Put(*ras,
            {.Gr = "А", .Pred = "Мат", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}, .Fix = true});
        Put(*ras,
            {.Gr = "А", .Pred = "Физ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 2}, .Fix = true});
        // No time is given, so this lesson starts out unplaced.
        Put(*ras, {.Gr = "А", .Pred = "Хим", .Prep = "P2"});
        int num = 0;
        for (const int day : {1, 2})
            for (int h = 1; h <= 4; ++h)
                if (!(day == 1 && h == 4))
                    Put(*ras, {.Gr = "Б",
                               .Pred = "Био",
                               .Num = ++num,
                               .Prep = "P2",
                               .Aud = "102",
                               .Time = {1, day, h},
                               .Fix = true});
        return ras;
    };
    auto soft = make();
    const TImproveResult a = ImproveRas(*soft, ByWork(50000));
    // Without the hard rule a placed lesson outweighs a gap: the lesson goes to Monday 4, the one
    // hour P2 has left, and the empty hour 3 is accepted as a gap of 1.
    EXPECT_EQ(a.After.Unplaced, 0);
    EXPECT_EQ(soft->Zan[3].Time, (TTimePos{1, 1, 4}));
    EXPECT_EQ(a.QualityAfter.GroupGapHours, 1);

    auto hard = make();
    TImproveOptions opt = ByWork(50000);
    opt.Quality.GroupsNoGaps = true;
    const TImproveResult b = ImproveRas(*hard, opt);
    // With the rule the order turns round: the same hour is refused, the lesson keeps no time and
    // А stays at hours 1 and 2 without a gap.
    EXPECT_EQ(b.After.Unplaced, 1);
    EXPECT_FALSE(hard->Zan[3].Time.Defined());
    EXPECT_EQ(b.QualityAfter.GroupGapHours, 0);
}

TEST(ImproveQuality, OnACompactPlantedInstitutionGapsGoDownAndNothingEarlierGetsWorse) {
    TGenOptions g = PlantedCompactInstance(3);
    g.Groups = 6;
    g.Weeks = 2;
    g.Teachers = 4;
    g.Rooms = 4;
    g.SubjectsPerGroup = 6;
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, g);
    OptimRasGlobal(*ras);
    const TLessonsSeen was = SeeLessons(*ras);
    // Must be measured after OptimRasGlobal has placed the lessons and before ImproveRas moves
    // them; the pass has to report this same state as its starting point.
    const TQualityTotals before = MeasureQuality(*ras).Totals;
    const TImproveResult r = ImproveRas(*ras, ByWork(3000000));
    const TQualityTotals after = MeasureQuality(*ras).Totals;
    ExpectRulesKept(*ras, was, "compact");
    EXPECT_EQ(r.QualityBefore.GroupGapHours, before.GroupGapHours);
    EXPECT_EQ(r.QualityAfter.GroupGapHours, after.GroupGapHours);
    EXPECT_EQ(r.QualityAfter.TeacherGapHours, after.TeacherGapHours);
    // Makes the halving below mean something: from 11 gap hours the pass must come down to 5 or
    // fewer, since 6 * 2 = 12 is not below 11. With hardly any gaps at the start, the comparison
    // would say little.
    ASSERT_GT(before.GroupGapHours, 10);
    // Counted as the objective counts it: group gaps first, then teacher gaps.
    EXPECT_LT(after.GroupGapHours * 2, before.GroupGapHours)
        << before.GroupGapHours << " -> " << after.GroupGapHours;
    EXPECT_FALSE(r.TimedOut);
}

TEST(ImproveQuality, TheSameSeedAndWorkLimitGiveTheSameSchedule) {
    TGenOptions g = PlantedCompactInstance(2);
    g.Groups = 5;
    g.Weeks = 2;
    g.Teachers = 4;
    g.Rooms = 4;
    g.SubjectsPerGroup = 5;
    std::vector<std::vector<TZanRec>> runs;
    // Each run generates and places its own schedule from the beginning, so the generator and
    // OptimRasGlobal have to repeat themselves as well, not just the improvement pass.
    for (int i = 0; i < 2; ++i) {
        auto ras = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*ras, g);
        OptimRasGlobal(*ras);
        const TImproveResult r = ImproveRas(*ras, ByWork(400000, 9));
        // The work may run out or the pass may end earlier by itself; each of these endings can be
        // repeated. Running out of time cannot, hence the check of TimedOut.
        EXPECT_EQ(r.Stop == TImproveStop::Limit || r.Stop == TImproveStop::Done ||
                      r.Stop == TImproveStop::Stalled,
                  true);
        EXPECT_FALSE(r.TimedOut);
        // Copies of the records, because the schedule is destroyed at the end of each turn of the
        // loop. Zan counts from 1 and the copy from 0, so index k in a failure message means
        // lesson k + 1.
        std::vector<TZanRec> lessons;
        for (int k = 1; k <= ras->ZanCount(); ++k)
            lessons.push_back(ras->Zan[k]);
        runs.push_back(lessons);
    }
    // Stops the test if the counts differ, as the loop below indexes both runs by the size of the
    // first.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t k = 0; k < runs[0].size(); ++k) {
        EXPECT_EQ(runs[0][k].Time, runs[1][k].Time) << k;
        EXPECT_TRUE(runs[0][k].Aud == runs[1][k].Aud) << k;
    }
}
