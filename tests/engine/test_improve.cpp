// The improvement pass: its rules on every output of generated institutions,
// determinism, the multi-hour room rule, ejection, fixed and conducted
// lessons, streams, and the stop.

#include "Generator.h"
#include "ImproveRules.h"
#include "OptimFixture.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace optimfix;

namespace {

TImproveOptions Quick(uint32_t seed = 1) {
    TImproveOptions o;
    o.Seed = seed;
    o.Seconds = 2;
    return o;
}

std::unique_ptr<TRaspisaniy> Greedy(const TGenOptions& g) {
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, g);
    OptimRasGlobal(*ras);
    return ras;
}

struct TGenCase {
    const char* Name;
    TGenOptions Opt;
};

std::vector<TGenCase> GenCases() {
    TGenOptions over = TightMediumInstance(2);
    over.LessonsPerSubject = 23; // more lessons than some weeks hold
    over.Rooms = 11;
    TGenOptions random = MediumInstance(4);
    random.LessonsPerSubject = 20;
    random.PlacedShare = 10; // random positions: some overlap, fixed ones too
    TGenOptions typical = TightMediumInstance(5);
    typical.Typical = true;
    return {{"tight1", TightMediumInstance(1)},
            {"tight3", TightMediumInstance(3)},
            {"over", over},
            {"random", random},
            {"typical", typical}};
}

// Groups А and Б, teachers P1 and P2, rooms 101 and 102.
void TwoOfEach(TRaspisaniy& ras) {
    AddGr(ras, "А");
    AddGr(ras, "Б");
    AddPrep(ras, "P1");
    AddPrep(ras, "P2");
    AddAud(ras, "101");
    AddAud(ras, "102");
}

} // namespace

TEST(Improve, KeepsEveryRuleOnGeneratedInstitutions) {
    for (const TGenCase& c : GenCases()) {
        auto ras = Greedy(c.Opt);
        const TLessonsSeen was = SeeLessons(*ras);
        const TImproveResult r = ImproveRas(*ras, Quick());
        EXPECT_EQ(r.Before.UnplacedHours, was.Counts.UnplacedHours) << c.Name;
        EXPECT_EQ(r.After.UnplacedHours, ImproveCounts(*ras).UnplacedHours) << c.Name;
        EXPECT_EQ(r.After.NoAud, ImproveCounts(*ras).NoAud) << c.Name;
        ExpectRulesKept(*ras, was, c.Name);
        // Something is improved on each of them.
        EXPECT_TRUE(r.After.UnplacedHours < r.Before.UnplacedHours ||
                    r.After.NoAud < r.Before.NoAud)
            << c.Name;
    }
}

TEST(Improve, SameSeedAndLimitGiveTheSameSchedule) {
    TGenOptions g = TightMediumInstance(2);
    g.LessonsPerSubject = 23;
    g.Rooms = 11;
    auto a = Greedy(g);
    auto b = Greedy(g);
    // Only a run the clock ended (a machine too slow for the limit's work)
    // may differ.
    if (ImproveRas(*a, Quick(7)).TimedOut || ImproveRas(*b, Quick(7)).TimedOut)
        GTEST_SKIP() << "the clock ended a run before its work was done";
    ASSERT_EQ(a->ZanCount(), b->ZanCount());
    for (int k = 1; k <= a->ZanCount(); ++k) {
        EXPECT_EQ(a->Zan[k].Time, b->Zan[k].Time) << k;
        EXPECT_TRUE(a->Zan[k].Aud == b->Zan[k].Aud) << k;
    }
}

TEST(Improve, AnUnplacedLessonGetsTheCellAnotherLessonMovesOutOf) {
    // Monday and Tuesday, two hours each. Teacher P1 is busy in every cell but
    // Monday 1 with fixed lessons of another group; Monday 1 of group A holds
    // a lesson of P3 that can move.
    auto ras = MakeRas(2);
    AddGr(*ras, "А");
    AddGr(*ras, "Б");
    for (const char* p : {"P1", "P3"})
        AddPrep(*ras, p);
    for (const char* a : {"101", "102", "103"})
        AddAud(*ras, a);
    ras->SetZan(Lesson({.Gr = "А", .Pred = "Мат", .Prep = "P3", .Aud = "101", .Time = {1, 1, 1}}));
    ras->SetZan(Lesson({.Gr = "А", .Pred = "Физ", .Prep = "P1"}));
    ras->SetZan(Lesson(
        {.Gr = "Б", .Pred = "Хим", .Prep = "P1", .Aud = "102", .Time = {1, 1, 2}, .Fix = true}));
    ras->SetZan(Lesson({.Gr = "Б",
                        .Pred = "Хим",
                        .Num = 2,
                        .Prep = "P1",
                        .Aud = "102",
                        .Time = {1, 2, 1},
                        .Fix = true}));
    ras->SetZan(Lesson({.Gr = "Б",
                        .Pred = "Хим",
                        .Num = 3,
                        .Prep = "P1",
                        .Aud = "102",
                        .Time = {1, 2, 2},
                        .Fix = true}));
    const TLessonsSeen was = SeeLessons(*ras);
    const TImproveResult r = ImproveRas(*ras, Quick());
    EXPECT_EQ(r.Before.Unplaced, 1);
    EXPECT_EQ(r.After.Unplaced, 0);
    EXPECT_EQ(ras->Zan[2].Time, (TTimePos{1, 1, 1}));
    EXPECT_TRUE(ras->Zan[1].Time.Defined());
    EXPECT_FALSE(ras->Zan[1].Time == (TTimePos{1, 1, 1}));
    ExpectRulesKept(*ras, was, "ejection");
}

TEST(Improve, FixedAndConductedLessonsAreNeverMovedOutOfTheWay) {
    for (const bool conducted : {false, true}) {
        auto ras = MakeRas(1);
        AddGr(*ras, "А");
        AddPrep(*ras, "P1");
        AddAud(*ras, "101");
        TZanRec held = Lesson({.Gr = "А",
                               .Pred = "Мат",
                               .Prep = "P1",
                               .Aud = "101",
                               .Time = {1, 1, 1},
                               .Fix = !conducted});
        held.History = conducted;
        ras->SetZan(held);
        ras->SetZan(Lesson({.Gr = "А",
                            .Pred = "Мат",
                            .Num = 2,
                            .Prep = "P1",
                            .Aud = "101",
                            .Time = {1, 2, 1},
                            .Fix = !conducted}));
        ras->SetZan(Lesson({.Gr = "А", .Pred = "Физ", .Prep = "P1"}));
        const TLessonsSeen was = SeeLessons(*ras);
        const TImproveResult r = ImproveRas(*ras, Quick());
        EXPECT_EQ(r.After.Unplaced, 1) << conducted;
        ExpectRulesKept(*ras, was, conducted ? "conducted" : "fixed");
    }
}

TEST(Improve, ARoomIsGivenOnlyWhenFreeInEveryHourOfTheLesson) {
    // A two-hour lesson whose first possible room is taken in its second hour:
    // the placement check (start hour only) answers 0 for both rooms, the pass
    // must give the second.
    auto ras = MakeRas(4);
    TwoOfEach(*ras);
    AddPosAud(*ras, "А", "Мат", 1, "101");
    AddPosAud(*ras, "А", "Мат", 1, "102");
    ras->SetZan(Lesson(
        {.Gr = "Б", .Pred = "Хим", .Prep = "P2", .Aud = "101", .Time = {1, 1, 2}, .Fix = true}));
    // Placed where the greedy room choice put it: in 101, taken at hour 2.
    ras->SetZan(Lesson(
        {.Gr = "А", .Pred = "Мат", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}, .Hours = 2}));
    // And one more two-hour lesson to place, with the same rooms.
    AddPosAud(*ras, "А", "Мат", 2, "101");
    AddPosAud(*ras, "А", "Мат", 2, "102");
    ras->SetZan(Lesson({.Gr = "А", .Pred = "Мат", .Num = 2, .Prep = "P1", .Hours = 2}));
    const TLessonsSeen was = SeeLessons(*ras);
    EXPECT_EQ(was.Code[2], PcOk);
    EXPECT_TRUE(was.NoAud[2]);
    const TImproveResult r = ImproveRas(*ras, Quick());
    // Both lessons in room 101 at hour 2 are without a usable room.
    EXPECT_EQ(r.Before.NoAud, 2);
    EXPECT_EQ(r.After.NoAud, 0);
    EXPECT_TRUE(ras->Zan[2].Aud == Cp("102"));
    EXPECT_EQ(r.After.Unplaced, 0);
    for (int k = 2; k <= 3; ++k)
        EXPECT_TRUE(AudFreeOver(*ras, ras->Zan[k].Aud, ras->Zan[k].Time, 2, {k})) << k;
    ExpectRulesKept(*ras, was, "two hours");
}

TEST(Improve, AStreamLessonIsPlacedInAllItsGroupsAtOnce) {
    auto ras = MakeRas(2);
    TwoOfEach(*ras);
    AddPotok(*ras, "Поток", "P2");
    // Group Б is busy on Monday 1 (P1): the stream must go elsewhere, together.
    ras->SetZan(Lesson(
        {.Gr = "Б", .Pred = "Физ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}, .Fix = true}));
    ras->SetZan(Lesson({.Gr = "А", .Pred = "Мат", .Potok = "Поток"}));
    ras->SetZan(Lesson({.Gr = "Б", .Pred = "Мат", .Potok = "Поток"}));
    const TLessonsSeen was = SeeLessons(*ras);
    const TImproveResult r = ImproveRas(*ras, Quick());
    EXPECT_EQ(r.After.Unplaced, 0);
    EXPECT_EQ(ras->Zan[2].Time, ras->Zan[3].Time);
    EXPECT_FALSE(ras->Zan[2].Time == (TTimePos{1, 1, 1}));
    EXPECT_EQ(ras->Zan[2].Prep.Str(), Cp("P2"));
    EXPECT_FALSE(ras->Zan[2].Aud.Empty());
    EXPECT_TRUE(ras->Zan[2].Aud == ras->Zan[3].Aud);
    EXPECT_EQ(OwnPlaceCheck(*ras, 2), PcOk);
    EXPECT_EQ(OwnPlaceCheck(*ras, 3), PcOk);
    ExpectRulesKept(*ras, was, "stream");
}

TEST(Improve, AStopKeepsWhatWasFoundAndReportsProgress) {
    struct TStopHost : TRaspHost {
        int Asked = 0, Steps = 0, Started = 0, Finished = 0;
        bool StopRequested() override { return ++Asked >= 3; }
        void ProgressStart(int) override { ++Started; }
        void ProgressStep() override { ++Steps; }
        void ProgressFinish() override { ++Finished; }
    } host;
    TGenOptions g = TightMediumInstance(2);
    g.LessonsPerSubject = 23;
    g.Rooms = 11;
    auto ras = Greedy(g);
    ras->SetHost(&host);
    const TLessonsSeen was = SeeLessons(*ras);
    const TImproveResult r = ImproveRas(*ras, Quick());
    EXPECT_TRUE(r.Stopped);
    EXPECT_EQ(host.Asked, 3);
    EXPECT_EQ(host.Started, 1);
    EXPECT_EQ(host.Finished, 1);
    ExpectRulesKept(*ras, was, "stopped");
}

TEST(Improve, ALongChainThroughFullWeeksEndsInTheWeekWithRoomLeft) {
    // Five weeks of one four-hour day, two teaching hours a week. Week w holds
    // the movable first lesson of subject Сw and the fixed second lesson of
    // С(w-1) (so С(w-1) #1 must come before it); week 5 has an hour left.
    // Subject С0's first lesson fits only into the full week 1: every lesson
    // С1..С4 #1 must move one week on, a chain longer than the bounded ones.
    auto ras = MakeRas(4, 5);
    for (int w = 1; w <= 5; ++w) {
        ras->Ned[w].Days[2] = TDayRec{};
        ras->Ned[w].AH = 2;
    }
    ras->RecalcSetka();
    AddGr(*ras, "А");
    AddAud(*ras, "101");
    auto subject = [](int i) { return "С" + std::to_string(i); };
    for (int w = 1; w <= 5; ++w)
        ras->SetZan(Lesson({.Gr = "А",
                            .Pred = subject(w - 1),
                            .Num = 2,
                            .Aud = "101",
                            .Time = {w, 1, 4},
                            .Fix = true}));
    for (int w = 1; w <= 4; ++w)
        ras->SetZan(Lesson({.Gr = "А", .Pred = subject(w), .Aud = "101", .Time = {w, 1, 1}}));
    ras->SetZan(Lesson({.Gr = "А", .Pred = subject(0)}));
    const TLessonsSeen was = SeeLessons(*ras);
    const TImproveResult r = ImproveRas(*ras, Quick());
    EXPECT_EQ(r.Before.Unplaced, 1);
    EXPECT_EQ(r.After.Unplaced, 0);
    EXPECT_EQ(Stored(*ras, Lesson({.Gr = "А", .Pred = subject(0)})).Time.Ned, 1);
    for (int w = 1; w <= 4; ++w)
        EXPECT_EQ(Stored(*ras, Lesson({.Gr = "А", .Pred = subject(w)})).Time.Ned, w + 1) << w;
    ExpectRulesKept(*ras, was, "chain");
}

TEST(Improve, AStreamWhoseCopiesDifferInLengthGetsARoomFreeOverTheLongestCopy) {
    // Nothing is placed but two fixed lessons of group В in room 101 at hour 2
    // of both days. The stream lesson lasts one hour in group А and two in
    // group Б: it can only start at hour 1, and room 101 is taken in its
    // second hour there, so the stream must get room 102.
    auto ras = MakeRas(2);
    TwoOfEach(*ras);
    AddGr(*ras, "В");
    AddPotok(*ras, "Поток", "P2");
    for (int day = 1; day <= 2; ++day)
        ras->SetZan(Lesson({.Gr = "В",
                            .Pred = "Хим",
                            .Num = day,
                            .Prep = "P1",
                            .Aud = "101",
                            .Time = {1, day, 2},
                            .Fix = true}));
    ras->SetZan(Lesson({.Gr = "А", .Pred = "Мат", .Potok = "Поток"}));
    ras->SetZan(Lesson({.Gr = "Б", .Pred = "Мат", .Hours = 2, .Potok = "Поток"}));
    ras->SetZan(Lesson({.Gr = "А", .Pred = "Физ", .Prep = "P1"}));
    const TLessonsSeen was = SeeLessons(*ras);
    const TImproveResult r = ImproveRas(*ras, Quick());
    EXPECT_EQ(r.Before.Unplaced, 3);
    EXPECT_EQ(r.After.Unplaced, 0);
    EXPECT_EQ(r.After.NoAud, 0);
    const TZanRec& longer = Stored(*ras, Lesson({.Gr = "Б", .Pred = "Мат", .Potok = "Поток"}));
    EXPECT_EQ(longer.Time.Hour, 1);
    EXPECT_TRUE(longer.Aud == Cp("102"));
    EXPECT_TRUE(AudFreeOver(*ras, longer.Aud, longer.Time, 2, LessonUnit(*ras, 4)));
    ExpectRulesKept(*ras, was, "stream of two lengths");
}
