// The optimizer gives the same document whether the occupancy queries use the
// lesson store's indexes or plain scans of the whole list: every lesson field,
// the room choice (random ones included) and the lessons deleted.

#include "Generator.h"

#include "engine/Moves.h"
#include "engine/Optimizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum class TMode { Global, All, Group };

struct TDiffCase {
    const char* Name;
    bool Typical;
    bool PossibleRooms;
    int Streams;
    int FixedShare;
    int PlacedShare;
    int SubgroupShare;
    bool Glue;
};

const TDiffCase Cases[] = {
    {"through", false, true, 2, 5, 0, 20, true},
    {"typical", true, true, 2, 5, 0, 20, true},
    {"no-possible-rooms", false, false, 3, 10, 30, 30, true},
    {"no-glue", false, true, 3, 10, 30, 40, false},
    {"typical-no-rooms-list", true, false, 2, 15, 50, 30, false},
    {"no-streams", false, true, 0, 5, 20, 30, true},
};

TGenOptions Options(const TDiffCase& c, uint32_t seed) {
    TGenOptions o;
    o.Seed = seed;
    o.Groups = 6;
    o.Weeks = 2;
    o.Typical = c.Typical;
    o.Teachers = 8; // few teachers and rooms, so that the checks refuse often
    o.Rooms = 5;
    o.SubjectsPerGroup = 4;
    o.LessonsPerSubject = 12;
    o.Streams = c.Streams;
    o.SubgroupShare = c.SubgroupShare;
    o.PossibleRooms = c.PossibleRooms;
    o.FixedShare = c.FixedShare;
    o.PlacedShare = c.PlacedShare;
    return o;
}

std::unique_ptr<TRaspisaniy> Make(const TDiffCase& c, uint32_t seed, bool plain) {
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, Options(c, seed));
    ras->PlusPgAuto = c.Glue;
    ras->PlainScan = plain;
    ras->Rng.seed(seed * 7919u);
    return ras;
}

void RunMode(TRaspisaniy& ras, TMode mode, TOptimStats& stats, TOptimOptions opt = {}) {
    opt.Stats = &stats;
    switch (mode) {
    case TMode::Global:
        return OptimRasGlobal(ras, opt);
    case TMode::All:
        return OptimRasAll(ras, opt);
    case TMode::Group:
        // A stream group, then another one: the second run meets the copies
        // the first one placed.
        OptimRasGr(ras, ras.Gr[1].Name, opt);
        OptimRasGr(ras, ras.Gr[ras.GrCount].Name, opt);
        OptimRasGr(ras, ras.Gr[2].Name, opt);
        return;
    }
}

void ExpectSameLessons(const TRaspisaniy& a, const TRaspisaniy& b, const std::string& what) {
    ASSERT_EQ(a.ZanCount(), b.ZanCount()) << what;
    for (int k = 1; k <= a.ZanCount(); ++k) {
        const TZanRec &x = a.Zan[k], &y = b.Zan[k];
        const bool same = x.Gr == y.Gr && x.Pred == y.Pred && x.Num == y.Num &&
                          x.Hours == y.Hours && x.TZ == y.TZ && x.Prep == y.Prep &&
                          x.Potok == y.Potok && x.Pg == y.Pg && x.Time == y.Time &&
                          x.Aud == y.Aud && x.Fix == y.Fix && x.History == y.History &&
                          x.Mark == y.Mark;
        ASSERT_TRUE(same) << what << ": lesson " << k << " differs";
    }
    ASSERT_EQ(a.PosAudCount, b.PosAudCount) << what;
}

TEST(OptimDiff, IndexedAndPlainRunsGiveTheSameDocument) {
    const TMode modes[] = {TMode::Global, TMode::All, TMode::Group};
    const char* modeNames[] = {"global", "all", "group"};
    for (const TDiffCase& c : Cases)
        for (uint32_t seed : {1u, 2u})
            for (int m = 0; m < 3; ++m) {
                const std::string what =
                    std::string(c.Name) + "/" + modeNames[m] + "/seed " + std::to_string(seed);
                auto indexed = Make(c, seed, false);
                auto plain = Make(c, seed, true);
                TOptimStats si, sp;
                RunMode(*indexed, modes[m], si);
                RunMode(*plain, modes[m], sp);
                ExpectSameLessons(*indexed, *plain, what);
                EXPECT_EQ(si.Tries, sp.Tries) << what;
                EXPECT_EQ(si.Lenient, sp.Lenient) << what;
                // The instance is not trivial: both passes and refusals happen.
                EXPECT_GT(si.Strict, 0) << what;
                EXPECT_GT(si.Tries, si.Searched) << what;
                // The random room choice drew the same numbers.
                EXPECT_EQ(indexed->Rng(), plain->Rng()) << what;
            }
}

// Ending a walk where every further cell breaks the order of the subject only
// saves placement checks: the document is the same as with every cell tried.
TEST(OptimDiff, EndingHopelessWalksChangesNothingButTheChecks) {
    const TMode modes[] = {TMode::Global, TMode::All, TMode::Group};
    for (const TDiffCase& c : Cases)
        for (int m = 0; m < 3; ++m) {
            const std::string what = std::string(c.Name) + "/" + std::to_string(m);
            auto ended = Make(c, 3, false);
            auto full = Make(c, 3, false);
            TOptimStats se, sf;
            TOptimOptions every;
            every.EndHopelessWalks = false;
            every.Stats = &sf;
            TOptimOptions ending;
            ending.Stats = &se;
            switch (modes[m]) {
            case TMode::Global:
                OptimRasGlobal(*ended, ending);
                OptimRasGlobal(*full, every);
                break;
            case TMode::All:
                OptimRasAll(*ended, ending);
                OptimRasAll(*full, every);
                break;
            case TMode::Group:
                OptimRasGr(*ended, ended->Gr[1].Name, ending);
                OptimRasGr(*full, full->Gr[1].Name, every);
                break;
            }
            ExpectSameLessons(*ended, *full, what);
            EXPECT_EQ(ended->Rng(), full->Rng()) << what;
            EXPECT_LE(se.Tries, sf.Tries) << what;
        }
}

// The order check's tree of starts and the walk passing over the rest of a day
// or week after a refusal that holds for all of it only save work: the
// document, the room choice and the counted tries are those of the
// number-by-number series walk trying every hour, and the refusals really
// were passed over.
TEST(OptimDiff, StartTreesAndSkippedDaysChangeNothingButTheWork) {
    const TMode modes[] = {TMode::Global, TMode::All, TMode::Group};
    long long skipped = 0;
    for (const TDiffCase& c : Cases)
        for (int m = 0; m < 3; ++m) {
            const std::string what = std::string(c.Name) + "/" + std::to_string(m);
            auto fast = Make(c, 5, false);
            auto every = Make(c, 5, false);
            every->WalkSeries = true;
            TOptimOptions hourByHour;
            hourByHour.SkipRefusedDays = false;
            TOptimStats sf, se;
            RunMode(*fast, modes[m], sf);
            RunMode(*every, modes[m], se, hourByHour);
            ExpectSameLessons(*fast, *every, what);
            EXPECT_EQ(fast->Rng(), every->Rng()) << what;
            EXPECT_EQ(sf.Tries, se.Tries) << what;
            EXPECT_EQ(sf.Checks, se.Checks) << what;
            EXPECT_EQ(se.Skipped, 0) << what;
            skipped += sf.Skipped;
        }
    EXPECT_GT(skipped, 0);
}

// Moves on an optimized document: the same sequence of drags, accepted or
// refused, gives the same document with indexes and with plain scans.
TEST(OptimDiff, MovesAgreeWithPlainScans) {
    const TDiffCase& c = Cases[2];
    auto indexed = Make(c, 5, false);
    auto plain = Make(c, 5, true);
    OptimRasGlobal(*indexed);
    OptimRasGlobal(*plain);
    int refused = 0, accepted = 0;
    for (int step = 0; step < 60; ++step) {
        TRaspisaniy* docs[] = {indexed.get(), plain.get()};
        std::string results[2];
        for (int d = 0; d < 2; ++d) {
            TRaspisaniy& ras = *docs[d];
            const int k = 1 + (step * 37) % ras.ZanCount();
            const TZanRec z = ras.Zan[k];
            const TTimePos to{1 + step % ras.NedCount, 1 + step % 6, 1 + step % 8};
            TCellGr a = GetCellGr(ras, z.Gr, z.Time);
            TCellGr b = GetCellGr(ras, z.Gr, to);
            a.Ned = z.Time.Ned, a.Day = z.Time.Day, a.Hour = z.Time.Hour;
            try {
                results[d] = std::to_string(MoveZan(ras, a, b, 1 << (step % 6)));
            } catch (const std::exception& e) {
                results[d] = e.what();
            }
        }
        ASSERT_EQ(results[0], results[1]) << step;
        (results[0].size() > 3 ? refused : accepted)++;
        ExpectSameLessons(*indexed, *plain, "move " + std::to_string(step));
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
}

} // namespace
