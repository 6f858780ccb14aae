// Extreme numbers a schedule file may hold: lesson numbers at the ends of the
// integer range must neither hang an optimization nor overflow its weights,
// and hour statistics must never wrap to negative figures.

#include "EngineFixture.h"

#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "support/ScriptedHost.h"

#include <climits>

namespace {

class OptimLimits : public EngineTest {
protected:
    TScriptedHost Host;
    void SetUp() override {
        EngineTest::SetUp();
        R.SetHost(&Host);
    }
};

// With weights (M div K) * Num, the lesson numbered M of a two-lesson subject
// weighs more than M and is never tried; the lesson 1 of a one-lesson subject
// weighs M and is tried in the very last round.
TEST_P(OptimLimits, GlobalRunWithAHugeLessonNumberEndsAfterTheLastRound) {
    for (const int last : {20000, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(last);
        R.Zan.Assign({});
        Host = TScriptedHost{};
        B.Place({.Gr = "ИС-11"});
        B.Place({.Gr = "ИС-11", .Num = last});
        B.Place({.Gr = "ИС-12"});
        OptimRasGlobal(R);
        EXPECT_EQ(R.Zan[1].Time, (TTimePos{1, 1, 1}));
        // Its weight is clamped to the largest integer, which is M only for M = INT_MAX.
        EXPECT_EQ(R.Zan[2].Time.Defined(), last == INT_MAX);
        EXPECT_EQ(R.Zan[3].Time, (TTimePos{1, 1, 1})); // the last round was reached
        // The bar is full at the end, and never longer than a bar can show.
        EXPECT_EQ(Host.ProgressSteps, Host.ProgressMax);
        EXPECT_LE(Host.ProgressMax, 10000);
        EXPECT_GT(Host.ProgressMax, 0);
        EXPECT_EQ(Host.BusyDepth, 0);
    }
}

TEST_P(OptimLimits, RoundsAreOneProgressStepEachUpToTheBarsLength) {
    B.Place({.Gr = "ИС-11"});
    B.Place({.Gr = "ИС-11", .Num = 700});
    OptimRasGlobal(R);
    EXPECT_EQ(Host.ProgressMax, 700);
    EXPECT_EQ(Host.ProgressSteps, 700);
    OptimRasGr(R, Cp("ИС-11"));
    EXPECT_EQ(Host.ProgressMax, 700);
    EXPECT_EQ(Host.ProgressSteps, 1400);
}

TEST_P(OptimLimits, LessonNumberIntMinStaysUnplacedWithoutOverflow) {
    B.Place({.Gr = "ИС-11", .Num = INT_MIN});
    B.Place({.Gr = "ИС-11", .Num = INT_MIN, .Pg = 2});
    B.Place({.Gr = "ИС-12"});
    OptimRasGlobal(R);
    EXPECT_FALSE(R.Zan[1].Time.Defined());
    EXPECT_EQ(R.Zan[3].Time, (TTimePos{1, 1, 1}));
    OptimRasGr(R, Cp("ИС-11"));
    OptimRasAll(R);
    EXPECT_FALSE(R.Zan[1].Time.Defined());
    EXPECT_FALSE(R.Zan[2].Time.Defined());
    EXPECT_EQ(R.Zan[3].Time, (TTimePos{1, 1, 1}));
}

TEST_P(OptimLimits, HourStatisticsStopAtTheLargestIntegerInsteadOfWrapping) {
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Aud = "101", .Time = {1, 1, 1}, .Hours = INT_MAX});
    B.Place(
        {.Gr = "ИС-11", .Num = 2, .Prep = "П1", .Aud = "101", .Time = {1, 2, 1}, .Hours = INT_MAX});
    B.Place({.Gr = "ИС-12", .Prep = "П1", .Aud = "101", .Time = {1, 3, 1}, .Hours = 5});
    const TZanStat p = PrepStat(R, Cp("П1"));
    EXPECT_EQ(p.Count, 3);
    EXPECT_EQ(p.Hours, INT_MAX);
    const TZanStat a = AudStat(R, "101");
    EXPECT_EQ(a.Hours, INT_MAX);
}

INSTANTIATE_TEST_SUITE_P(Scan, OptimLimits, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Plain" : "Indexed"; });

} // namespace
