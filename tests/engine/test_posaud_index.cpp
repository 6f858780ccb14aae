// The possible-room index a run installs answers the room queries exactly as
// the scan of the whole list does, and is used only while it is installed and
// matches the list.

#include "Generator.h"

#include "engine/Placement.h"
#include "engine/PosAudIndex.h"
#include "engine/Rooms.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

std::unique_ptr<TRaspisaniy> Make(uint32_t seed) {
    TGenOptions o = TinyInstance(seed);
    o.Weeks = 1;
    o.Groups = 5;
    o.Rooms = 2; // few rooms, so that candidates are often busy
    o.LessonsPerSubject = 8;
    o.Streams = 2;
    o.PlacedShare = 90;
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, o);
    // A few odd entries: a key listed twice, an owner that is no group.
    if (ras->PosAudCount >= 1 && ras->PosAudCount + 2 <= MaxPosAud) {
        ras->PosAud[static_cast<size_t>(++ras->PosAudCount)] = ras->PosAud[1];
        TPosAudRec odd = ras->PosAud[1];
        odd.Owner = "NOBODY";
        ras->PosAud[static_cast<size_t>(++ras->PosAudCount)] = odd;
    }
    ras->Rng.seed(seed);
    return ras;
}

// A lesson of the document at a random cell (or its own time).
TZanRec Probe(const TRaspisaniy& ras, std::mt19937& rng) {
    TZanRec z = ras.Zan[1 + static_cast<int>(rng() % static_cast<unsigned>(ras.ZanCount()))];
    if (rng() % 4 != 0)
        z.Time = TTimePos{1, 1 + static_cast<int>(rng() % 6), 1 + static_cast<int>(rng() % 8)};
    return z;
}

TEST(PosAudIndex, QueriesAgreeWithTheScan) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        auto ras = Make(seed);
        ASSERT_GT(ras->PosAudCount, 0);
        std::mt19937 rng(seed);
        int busy = 0, free = 0;
        for (int q = 0; q < 300; ++q) {
            const TZanRec z = Probe(*ras, rng);
            const int scanned = HasNoFreeAud(*ras, z);
            int indexed = 0;
            {
                const TPosAudScope scope(*ras);
                indexed = HasNoFreeAud(*ras, z);
            }
            ASSERT_EQ(indexed, scanned) << seed << "/" << q;
            (scanned == 1 ? busy : free)++;
        }
        EXPECT_GT(busy, 0);
        EXPECT_GT(free, 0);
    }
}

// Room assignment on two copies of the same document, one with the index
// installed: the same rooms are chosen and the same random numbers drawn.
TEST(PosAudIndex, AssignmentAgreesWithTheScan) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        auto scanned = Make(seed);
        auto indexed = Make(seed);
        const TPosAudScope scope(*indexed);
        std::mt19937 rng(seed);
        for (int q = 0; q < 200; ++q) {
            const TZanRec z = Probe(*scanned, rng);
            const bool stream = !z.Potok.Empty() && rng() % 2 == 0;
            const int a = stream ? AssignAudPotok(*scanned, z) : AssignAud(*scanned, z);
            const int b = stream ? AssignAudPotok(*indexed, z) : AssignAud(*indexed, z);
            ASSERT_EQ(a, b) << seed << "/" << q;
            for (int k = 1; k <= scanned->ZanCount(); ++k)
                ASSERT_TRUE(scanned->Zan[k].Aud == indexed->Zan[k].Aud) << seed << "/" << q;
        }
        EXPECT_EQ(scanned->Rng(), indexed->Rng());
    }
}

TEST(PosAudIndex, InstalledOnlyForTheScopeAndOnlyWhileTheListMatches) {
    auto ras = Make(2);
    EXPECT_EQ(ras->PosAudIdx, nullptr);
    {
        const TPosAudScope outer(*ras);
        const TPosAudIndex* installed = ras->PosAudIdx;
        ASSERT_NE(installed, nullptr);
        {
            const TPosAudScope inner(*ras);
            EXPECT_NE(ras->PosAudIdx, installed);
        }
        EXPECT_EQ(ras->PosAudIdx, installed);

        // An entry appended behind the index's back: its key is answered from
        // the list, not from the stale index.
        TZanRec z = ras->Zan[1];
        z.Time = TTimePos{1, 1, 1};
        const TPosAudCands before = PosAudOfKey(*ras, z.Gr, z.Pred, z.Num);
        EXPECT_FALSE(before.Scan);
        TPosAudRec e;
        e.Owner = z.Gr.View();
        e.Pred = z.Pred;
        e.Num = z.Num;
        e.Aud = "ZZZ";
        ras->PosAud[static_cast<size_t>(++ras->PosAudCount)] = e;
        EXPECT_TRUE(PosAudOfKey(*ras, z.Gr, z.Pred, z.Num).Scan);
        ras->PlainScan = true;
        --ras->PosAudCount;
        EXPECT_TRUE(PosAudOfOwner(*ras, z.Gr).Scan);
    }
    EXPECT_EQ(ras->PosAudIdx, nullptr);
}

} // namespace
