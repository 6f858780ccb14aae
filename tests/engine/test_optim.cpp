// The optimizer on small schedules built by hand: weights and the order of
// treatment, fixed lessons, the predecessor rule, the lenient pass, subgroup
// gluing, the deletion of unusable lessons, progress and the busy cursor.

#include "OptimFixture.h"

#include "engine/Optimizer.h"
#include "model/ERasError.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

using namespace optimfix;

namespace {

const std::string G = "ИС-11";

// One group, two teachers, one room; Monday and Tuesday with three hours.
std::unique_ptr<TRaspisaniy> OneGroup(int rooms = 1) {
    auto ras = MakeRas(3);
    AddGr(*ras, G);
    AddPrep(*ras, "T1");
    AddPrep(*ras, "T2");
    for (int i = 1; i <= rooms; ++i)
        AddAud(*ras, std::to_string(100 + i));
    return ras;
}

TEST(Optim, WeightsAndListOrderWithinARound) {
    // A has two lessons (rounds 1 and 2), B one (round 2). Within round 2 the
    // lesson standing first in the list takes the earlier cell.
    struct TCase {
        bool bBeforeA2;
        TTimePos a2, b1;
    } cases[] = {{false, At(1, 1, 2), At(1, 1, 3)}, {true, At(1, 1, 3), At(1, 1, 2)}};
    for (const auto& c : cases) {
        auto ras = OneGroup();
        const TZanRec a1 = Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1"});
        const TZanRec b1 =
            c.bBeforeA2 ? Put(*ras, {.Gr = G, .Pred = "B", .Prep = "T2"}) : TZanRec{};
        const TZanRec a2 = Put(*ras, {.Gr = G, .Pred = "A", .Num = 2, .Prep = "T1"});
        const TZanRec b = c.bBeforeA2 ? b1 : Put(*ras, {.Gr = G, .Pred = "B", .Prep = "T2"});

        OptimRasGr(*ras, Cp(G));
        EXPECT_EQ(Stored(*ras, a1).Mark, 1);
        EXPECT_EQ(Stored(*ras, a2).Mark, 2);
        EXPECT_EQ(Stored(*ras, b).Mark, 2);
        EXPECT_EQ(Stored(*ras, a1).Time, At(1, 1, 1));
        EXPECT_EQ(Stored(*ras, a2).Time, c.a2);
        EXPECT_EQ(Stored(*ras, b).Time, c.b1);
        EXPECT_EQ(Stored(*ras, b).Aud, TStr<10>("101"));
    }
}

TEST(Optim, WeightsSpreadSubjectsOverTheRounds) {
    auto ras = OneGroup();
    for (int n = 1; n <= 10; ++n)
        Put(*ras, {.Gr = G, .Pred = "TEN", .Num = n, .Prep = "T1"});
    for (int n = 1; n <= 5; ++n)
        Put(*ras, {.Gr = G, .Pred = "FIVE", .Num = n, .Prep = "T1"});
    for (int n = 1; n <= 3; ++n)
        Put(*ras, {.Gr = G, .Pred = "THREE", .Num = n, .Prep = "T1"});
    Put(*ras, {.Gr = G, .Pred = "SUB", .Pg = 2, .Prep = "T1"}); // no subgroup-1 lesson: weight 1
    OptimRasGr(*ras, Cp(G));
    auto mark = [&](const char* pred, int n, int pg = 1) {
        return Stored(*ras, Lesson({.Gr = G, .Pred = pred, .Num = n, .Pg = pg})).Mark;
    };
    EXPECT_EQ(mark("TEN", 7), 7);
    EXPECT_EQ(mark("FIVE", 1), 2);
    EXPECT_EQ(mark("FIVE", 5), 10);
    EXPECT_EQ(mark("THREE", 3), 9);
    EXPECT_EQ(mark("SUB", 1, 2), 1);
}

TEST(Optim, FixedLessonsAndTheStartAtThePredecessor) {
    auto ras = OneGroup();
    // Lesson 1 fixed on Tuesday, hour 2, without a room; lesson 2 must not go
    // before it although Monday is free.
    const TZanRec a1 =
        Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1", .Time = At(1, 2, 2), .Fix = true});
    const TZanRec a2 = Put(*ras, {.Gr = G, .Pred = "A", .Num = 2, .Prep = "T1"});
    // A fixed lesson without a time loses its mark and is searched like any other.
    const TZanRec c1 = Put(*ras, {.Gr = G, .Pred = "C", .Prep = "T2", .Fix = true});

    OptimRasGr(*ras, Cp(G));
    EXPECT_EQ(Stored(*ras, a1).Time, At(1, 2, 2));
    EXPECT_TRUE(Stored(*ras, a1).Fix);
    EXPECT_EQ(Stored(*ras, a1).Aud, TStr<10>("101")); // a fixed lesson without a room gets one
    EXPECT_EQ(Stored(*ras, a2).Time, At(1, 2, 3));
    EXPECT_FALSE(Stored(*ras, c1).Fix);
    EXPECT_EQ(Stored(*ras, c1).Time, At(1, 1, 1));

    // The fixed lesson keeps its time through the other entry points too.
    OptimRasGlobal(*ras);
    OptimRasAll(*ras);
    EXPECT_EQ(Stored(*ras, a1).Time, At(1, 2, 2));
    EXPECT_TRUE(Stored(*ras, a1).Fix);
}

TEST(Optim, AnUnplacedPredecessorKeepsTheLaterLessonsUnplaced) {
    auto ras = OneGroup();
    const TZanRec a1 =
        Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1", .Hours = 4}); // longer than any day
    const TZanRec a2 = Put(*ras, {.Gr = G, .Pred = "A", .Num = 2, .Prep = "T1"});
    TOptimStats stats;
    TOptimOptions opt;
    opt.Stats = &stats;
    OptimRasGr(*ras, Cp(G), opt);
    EXPECT_FALSE(Stored(*ras, a1).Time.Defined());
    EXPECT_FALSE(Stored(*ras, a2).Time.Defined());
    EXPECT_EQ(stats.Unplaced, 2);
    // Lesson 1 tried every hour twice (6 hours, strict and lenient); lesson 2
    // had no start at all.
    EXPECT_EQ(stats.Tries, 12);
}

TEST(Optim, TheLenientPassOfASubgroupLessonStartsAtTheFirstHour) {
    // Lesson 1 fits no day and stays unplaced, so lesson 2 has no start for
    // its strict pass. The lenient pass of a subgroup lesson starts at the
    // first hour all the same; that of a whole-group lesson has no start.
    struct TCase {
        int pg;
        TTimePos second;
    } cases[] = {{1, UndefinedTime}, {2, At(1, 1, 1)}};
    for (const auto& c : cases) {
        auto ras = OneGroup();
        ras->PlusPgAuto = false;
        const TZanRec a1 = Put(*ras, {.Gr = G, .Pred = "A", .Pg = c.pg, .Prep = "T1", .Hours = 4});
        const TZanRec a2 = Put(*ras, {.Gr = G, .Pred = "A", .Num = 2, .Pg = c.pg, .Prep = "T1"});
        OptimRasGr(*ras, Cp(G));
        EXPECT_FALSE(Stored(*ras, a1).Time.Defined()) << c.pg;
        EXPECT_EQ(Stored(*ras, a2).Time, c.second) << c.pg;
        EXPECT_EQ(Stored(*ras, a2).Aud.Empty(), !c.second.Defined()) << c.pg;
    }
}

TEST(Optim, WithoutAnyRoomTheLenientPassPlacesInOrder) {
    auto ras = OneGroup(0);
    const TZanRec a1 = Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1"});
    const TZanRec a2 = Put(*ras, {.Gr = G, .Pred = "A", .Num = 2, .Prep = "T1"});
    TOptimStats stats;
    TOptimOptions opt;
    opt.Stats = &stats;
    OptimRasGr(*ras, Cp(G), opt);
    EXPECT_EQ(Stored(*ras, a1).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, a2).Time, At(1, 1, 2));
    EXPECT_TRUE(Stored(*ras, a2).Aud.Empty());
    EXPECT_EQ(stats.Strict, 0);
    EXPECT_EQ(stats.Lenient, 2);
}

TEST(Optim, SubgroupGluing) {
    struct TCase {
        bool glue;
        bool pg1Fits;
        bool hasPg1;
        TTimePos pg2;
    } cases[] = {
        // Glued onto subgroup 1 although the shared teacher is busy there.
        {true, true, true, At(1, 1, 1)},
        // Searched on its own: the teacher is busy at hour 1.
        {false, true, true, At(1, 1, 2)},
        // Subgroup 1 stays unplaced, so does its glued subgroup 2.
        {true, false, true, UndefinedTime},
        // Nothing to glue to: searched on its own.
        {true, true, false, At(1, 1, 1)},
    };
    for (const auto& c : cases) {
        auto ras = OneGroup(2);
        ras->PlusPgAuto = c.glue;
        if (c.hasPg1)
            Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1", .Hours = c.pg1Fits ? 1 : 4});
        const TZanRec pg2 = Put(*ras, {.Gr = G, .Pred = "A", .Pg = 2, .Prep = "T1"});
        OptimRasGr(*ras, Cp(G));
        EXPECT_EQ(Stored(*ras, pg2).Time, c.pg2) << c.glue << c.pg1Fits << c.hasPg1;
        if (c.glue && c.hasPg1) {
            EXPECT_TRUE(Stored(*ras, pg2).Aud.Empty());
        } else if (c.pg2.Defined()) {
            EXPECT_FALSE(Stored(*ras, pg2).Aud.Empty());
        }
    }
}

TEST(Optim, GroupRunDeletesUnusableLessonsOfEveryGroup) {
    auto ras = OneGroup();
    AddGr(*ras, "ЭС-12");
    Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1"});
    Put(*ras, {.Gr = "ЭС-12", .Pred = "", .Prep = "T1"});               // no subject
    Put(*ras, {.Gr = "ЭС-12", .Pred = "B", .Num = 4001, .Prep = "T1"}); // numbered above 4000
    Put(*ras, {.Gr = "ЭС-12", .Pred = "B", .Num = 4000, .Prep = "T1"}); // kept
    AddPosAud(*ras, "ЭС-12", "B", 4001, "101");
    AddPosAud(*ras, "ЭС-12", "B", 4000, "101");

    OptimRasGlobal(*ras); // the global run deletes nothing
    EXPECT_EQ(ras->ZanCount(), 4);
    OptimRasGr(*ras, Cp(G));
    ASSERT_EQ(ras->ZanCount(), 2);
    EXPECT_EQ(ras->Zan[2].Num, 4000);
    ASSERT_EQ(ras->PosAudCount, 1);
    EXPECT_EQ(ras->PosAud[1].Num, 4000);
}

TEST(Optim, EmptyGroupTriesNothingAndStillRebuilds) {
    auto ras = OneGroup();
    TScriptedHost host;
    ras->SetHost(&host);
    EXPECT_EQ(OptimRasGr(*ras, Cp(G)), 0);
    EXPECT_EQ(host.Rebuilds, 1);
    EXPECT_EQ(host.ProgressMax, 0);
    EXPECT_EQ(host.ProgressSteps, 0);
    EXPECT_EQ(host.ProgressFinishes, 1);
    EXPECT_EQ(host.BusyBegins, 1);
    EXPECT_EQ(host.BusyDepth, 0);

    OptimRasGlobal(*ras); // M = 0: no progress bar at all
    EXPECT_EQ(host.Rebuilds, 2);
    EXPECT_EQ(host.ProgressFinishes, 1);
    EXPECT_EQ(host.BusyDepth, 0);
}

TEST(Optim, ProgressOnePerRoundAndOnePerGroup) {
    auto ras = OneGroup();
    AddGr(*ras, "ЭС-12");
    Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1"});
    Put(*ras, {.Gr = G, .Pred = "A", .Num = 2, .Prep = "T1"});
    Put(*ras, {.Gr = "ЭС-12", .Pred = "B", .Prep = "T2"});
    TScriptedHost host;
    ras->SetHost(&host);

    EXPECT_EQ(OptimRasGr(*ras, Cp(G)), 100);
    EXPECT_EQ(host.ProgressMax, 2);
    EXPECT_EQ(host.ProgressSteps, 2);

    host = TScriptedHost{};
    OptimRasAll(*ras);
    EXPECT_EQ(host.ProgressSteps, 2 + 1 + 2); // rounds of both groups, then one per group
    EXPECT_EQ(host.ProgressFinishes, 3);
    EXPECT_EQ(host.Rebuilds, 1); // one step, one report for the whole run
    EXPECT_EQ(host.BusyDepth, 0);

    host = TScriptedHost{};
    OptimRasGlobal(*ras);
    EXPECT_EQ(host.ProgressMax, 2);
    EXPECT_EQ(host.ProgressSteps, 2);
    EXPECT_EQ(host.ProgressFinishes, 1);
}

// A host whose progress bar fails at the first step.
class TFailingHost : public TScriptedHost {
public:
    void ProgressStep() override { throw ERasError("сбой"); }
};

TEST(Optim, AFailingRunStillRemovesTheBarRebuildsAndRestoresTheCursor) {
    using TRun = void (*)(TRaspisaniy&);
    const TRun runs[] = {[](TRaspisaniy& r) { OptimRasGr(r, Cp(G)); },
                         [](TRaspisaniy& r) { OptimRasAll(r); },
                         [](TRaspisaniy& r) { OptimRasGlobal(r); }};
    for (TRun run : runs) {
        auto ras = OneGroup();
        Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1"});
        TFailingHost host;
        ras->SetHost(&host);
        EXPECT_THROW(run(*ras), ERasError);
        EXPECT_GE(host.ProgressFinishes, 1);
        EXPECT_GE(host.Rebuilds, 1);
        EXPECT_EQ(host.BusyDepth, 0);
    }
}

TEST(Optim, ClearingReleasesUnfixedAndTimelessFixedLessons) {
    auto ras = OneGroup();
    AddGr(*ras, "ЭС-12");
    const TZanRec free =
        Put(*ras, {.Gr = G, .Pred = "A", .Prep = "T1", .Aud = "101", .Time = At(1, 1, 1)});
    const TZanRec kept = Put(*ras, {.Gr = G,
                                    .Pred = "A",
                                    .Num = 2,
                                    .Prep = "T1",
                                    .Aud = "101",
                                    .Time = At(1, 1, 2),
                                    .Fix = true});
    const TZanRec lost =
        Put(*ras, {.Gr = G, .Pred = "A", .Num = 3, .Prep = "T1", .Aud = "101", .Fix = true});
    const TZanRec other =
        Put(*ras, {.Gr = "ЭС-12", .Pred = "B", .Prep = "T2", .Aud = "101", .Time = At(1, 1, 1)});

    ClearRasGr(*ras, Cp(G));
    EXPECT_FALSE(Stored(*ras, free).Time.Defined());
    EXPECT_TRUE(Stored(*ras, free).Aud.Empty());
    EXPECT_EQ(Stored(*ras, kept).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, kept).Aud, TStr<10>("101"));
    EXPECT_FALSE(Stored(*ras, lost).Fix);
    EXPECT_TRUE(Stored(*ras, lost).Aud.Empty());
    EXPECT_EQ(Stored(*ras, other).Time, At(1, 1, 1));

    ClearRasAll(*ras);
    EXPECT_FALSE(Stored(*ras, other).Time.Defined());
    EXPECT_EQ(Stored(*ras, kept).Time, At(1, 1, 2));
}

} // namespace
