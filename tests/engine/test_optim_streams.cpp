// Stream lessons in the optimizer: a stream lesson is searched once for all
// its groups, and the copies that earlier searches placed are released first,
// so that the stream ends at one time in every group (or unplaced in all).

#include "OptimFixture.h"

#include "Generator.h"
#include "engine/Optimizer.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace optimfix;

namespace {

const std::string G1 = "ИС-11", G2 = "ИС-12", S = "Поток1";

// Two groups sharing stream S for subject P (lessons 1 and 2), taught by T.
std::unique_ptr<TRaspisaniy> TwoGroupStream() {
    auto ras = MakeRas(3);
    AddGr(*ras, G1);
    AddGr(*ras, G2);
    AddPrep(*ras, "T");
    AddPrep(*ras, "T2");
    AddAud(*ras, "101");
    AddPotok(*ras, S, "T");
    return ras;
}

TZanRec X(int n) {
    return Lesson({.Gr = G1, .Pred = "P", .Num = n, .Prep = "T", .Potok = S});
}
TZanRec Y(int n) {
    return Lesson({.Gr = G2, .Pred = "P", .Num = n, .Prep = "T", .Potok = S});
}

void PutAll(TRaspisaniy& ras) {
    for (const TZanRec& z : {X(1), X(2), Y(1), Y(2)})
        ras.SetZan(z);
}

TOptimOptions WithoutRelease() {
    TOptimOptions o;
    o.ReleaseStreamCopies = false;
    return o;
}

TEST(OptimStreams, SequentialRunKeepsEveryStreamLessonTogether) {
    auto ras = TwoGroupStream();
    PutAll(*ras);
    OptimRasAll(*ras);
    EXPECT_EQ(Stored(*ras, X(1)).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, Y(1)).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, X(2)).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, Y(2)).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, X(1)).Aud, Stored(*ras, Y(1)).Aud);

    // Left in place, the copies of the first group's run block the second
    // group's search: the stream ends placed in one group only.
    auto plain = TwoGroupStream();
    PutAll(*plain);
    OptimRasAll(*plain, WithoutRelease());
    EXPECT_EQ(Stored(*plain, X(1)).Time, At(1, 1, 1));
    EXPECT_FALSE(Stored(*plain, Y(1)).Time.Defined());
    EXPECT_FALSE(Stored(*plain, Y(2)).Time.Defined());
}

TEST(OptimStreams, GlobalRunFindsTheStreamAgainWhereItsFirstCopyPutIt) {
    auto ras = TwoGroupStream();
    PutAll(*ras);
    OptimRasGlobal(*ras);
    EXPECT_EQ(Stored(*ras, X(1)).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, Y(1)).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, X(2)).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, Y(2)).Time, At(1, 1, 2));

    // Without the release every later copy pushes its stream further on.
    OptimRasGlobal(*ras, WithoutRelease());
    EXPECT_EQ(Stored(*ras, Y(1)).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, Y(2)).Time, At(1, 2, 1));
}

TEST(OptimStreams, SomethingPlacedInBetweenMovesTheStreamOn) {
    // One room is possible for the stream and for a lesson L of a third group.
    // X1 puts the stream at hour 1 into it; L, whose group is full at every
    // other hour, is placed there leniently and takes the busy room; Y1 then
    // finds hour 1 without a free room and the stream moves to hour 2.
    auto ras = TwoGroupStream();
    const std::string g3 = "ИС-13";
    AddGr(*ras, g3);
    AddPrep(*ras, "T3");
    AddAud(*ras, "102");
    AddPosAud(*ras, S, "P", 1, "101");
    AddPosAud(*ras, g3, "Q", 1, "101");
    ras->SetZan(X(1));
    const TZanRec l = Put(*ras, {.Gr = g3, .Pred = "Q", .Prep = "T3"});
    ras->SetZan(Y(1));
    const TTimePos full[] = {At(1, 1, 2), At(1, 1, 3), At(1, 2, 1), At(1, 2, 2), At(1, 2, 3)};
    for (int n = 1; n <= 5; ++n)
        Put(*ras, {.Gr = g3,
                   .Pred = "F",
                   .Num = n,
                   .Prep = "T3",
                   .Aud = "102",
                   .Time = full[n - 1],
                   .Fix = true});

    OptimRasGlobal(*ras);
    EXPECT_EQ(Stored(*ras, l).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, l).Aud, TStr<10>("101"));
    EXPECT_EQ(Stored(*ras, X(1)).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, Y(1)).Time, At(1, 1, 2));
}

TEST(OptimStreams, ReleasingLeavesFixedCopiesAndOtherNumbersAlone) {
    auto ras = TwoGroupStream();
    TZanRec x1 = X(1);
    x1.Time = At(1, 2, 1);
    x1.Fix = true;
    x1.Aud = "101";
    ras->SetZan(x1);
    TZanRec y1 = Y(1);
    y1.Hours = 9; // fits no day: the stream cannot be placed anywhere
    ras->SetZan(y1);
    OptimRasGlobal(*ras);
    EXPECT_EQ(Stored(*ras, X(1)).Time, At(1, 2, 1));
    EXPECT_TRUE(Stored(*ras, X(1)).Fix);
    EXPECT_EQ(Stored(*ras, X(1)).Aud, TStr<10>("101"));
    EXPECT_FALSE(Stored(*ras, Y(1)).Time.Defined());

    // In the second group's run, releasing stream lesson 1 leaves lesson 2 of
    // the first group where the first run put it until lesson 2 is searched.
    struct TWatch : TScriptedHost {
        TRaspisaniy* Ras = nullptr;
        std::vector<TTimePos> X2;
        void ProgressStep() override {
            TScriptedHost::ProgressStep();
            X2.push_back(Stored(*Ras, X(2)).Time);
        }
    } host;
    auto two = TwoGroupStream();
    PutAll(*two);
    host.Ras = two.get();
    two->SetHost(&host);
    OptimRasAll(*two);
    // Steps: G1 rounds 1, 2; outer step; G2 rounds 1, 2; outer step.
    ASSERT_EQ(host.X2.size(), 6u);
    EXPECT_EQ(host.X2[3], At(1, 1, 2)); // after G2's round 1
    EXPECT_EQ(host.X2[5], At(1, 1, 2));
}

TEST(OptimStreams, ALenientlyPlacedStreamGetsOneRoomInEveryGroup) {
    // The stream's only possible room is taken at every hour by fixed lessons
    // of a third group: the stream goes to the first hour without a free room,
    // and the stream room rule gives that busy room to both copies.
    auto ras = TwoGroupStream();
    const std::string g3 = "ИС-13";
    AddGr(*ras, g3);
    AddPrep(*ras, "T3");
    AddPosAud(*ras, S, "P", 1, "101");
    ras->SetZan(X(1));
    ras->SetZan(Y(1));
    const TTimePos all[] = {At(1, 1, 1), At(1, 1, 2), At(1, 1, 3),
                            At(1, 2, 1), At(1, 2, 2), At(1, 2, 3)};
    for (int n = 1; n <= 6; ++n)
        Put(*ras, {.Gr = g3,
                   .Pred = "F" + std::to_string(n),
                   .Prep = "T3",
                   .Aud = "101",
                   .Time = all[n - 1],
                   .Fix = true});
    OptimRasGlobal(*ras);
    for (const TZanRec& z : {X(1), Y(1)}) {
        EXPECT_EQ(Stored(*ras, z).Time, At(1, 1, 1));
        EXPECT_EQ(Stored(*ras, z).Aud, TStr<10>("101"));
    }
}

TEST(OptimStreams, AFixedStreamLessonWithoutARoomGetsOneForItselfOnly) {
    // A fixed lesson is given a room by the rule for one lesson, also when it
    // belongs to a stream: its copy in the other group keeps having none.
    auto ras = TwoGroupStream();
    for (TZanRec z : {X(1), Y(1)}) {
        z.Time = At(1, 2, 1);
        z.Fix = true;
        ras->SetZan(z);
    }
    OptimRasGr(*ras, Cp(G1));
    EXPECT_EQ(Stored(*ras, X(1)).Aud, TStr<10>("101"));
    EXPECT_EQ(Stored(*ras, X(1)).Time, At(1, 2, 1));
    EXPECT_TRUE(Stored(*ras, Y(1)).Aud.Empty());
}

// Whether every stream lesson (stream, number) has one time in all its
// groups; answers the share of consistent ones in percent.
int ConsistentStreamShare(const TRaspisaniy& ras) {
    std::map<std::pair<std::string, int>, std::vector<TTimePos>> times;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (!ras.Zan[k].Potok.Empty())
            times[{ras.Zan[k].Potok.Str(), ras.Zan[k].Num}].push_back(ras.Zan[k].Time);
    int same = 0;
    for (const auto& [key, ts] : times) {
        bool ok = true;
        for (const TTimePos& t : ts)
            ok = ok && t == ts.front();
        same += ok ? 1 : 0;
    }
    return times.empty() ? 100 : same * 100 / static_cast<int>(times.size());
}

TEST(OptimStreams, GeneratedInstitutionEndsWithConsistentStreams) {
    for (bool typical : {false, true}) {
        TGenOptions o = MediumInstance(7);
        o.Groups = 6;
        o.Weeks = 3;
        o.LessonsPerSubject = 10;
        o.FixedShare = 0; // a fixed copy may hold a stream that finds no other place
        o.Typical = typical;
        auto ras = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*ras, o);
        OptimRasAll(*ras);
        EXPECT_EQ(ConsistentStreamShare(*ras), 100) << typical;
        OptimRasGlobal(*ras);
        EXPECT_EQ(ConsistentStreamShare(*ras), 100) << typical;
    }
}

TEST(OptimStreams, ReleasingChangesNothingWithoutStreams) {
    TGenOptions o = MediumInstance(3);
    o.Groups = 5;
    o.Weeks = 2;
    o.LessonsPerSubject = 8;
    o.Streams = 0;
    auto a = std::make_unique<TRaspisaniy>();
    auto b = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*a, o);
    GenerateInstitution(*b, o);
    OptimRasAll(*a);
    OptimRasAll(*b, WithoutRelease());
    ASSERT_EQ(a->ZanCount(), b->ZanCount());
    for (int k = 1; k <= a->ZanCount(); ++k) {
        EXPECT_EQ(a->Zan[k].Time, b->Zan[k].Time) << k;
        EXPECT_EQ(a->Zan[k].Aud, b->Zan[k].Aud) << k;
    }
}

} // namespace
