// The read-only own-position and move checks against the checks that take
// the lesson's unit out of the store and put it back (and the read-only check
// of a manual move against the move itself): on a generated schedule
// roughed up so that every kind of conflict occurs (overlaps, streams placed
// together and apart, tight limits, long lessons, subgroups), both give the
// same code for every placed lesson and every probed position, by the index
// and by the plain scan.

#include "Generator.h"

#include "engine/LeftOut.h"
#include "engine/LessonScan.h"
#include "engine/Moves.h"
#include "engine/Occupancy.h"
#include "engine/OwnCheck.h"
#include "engine/OwnCheckReadOnly.h"
#include "engine/Placement.h"
#include "model/ERasError.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

TTimePos RandomPos(std::mt19937& rng, const TRaspisaniy& r) {
    return TTimePos{std::uniform_int_distribution<int>(1, r.NedCount)(rng),
                    std::uniform_int_distribution<int>(1, 6)(rng),
                    std::uniform_int_distribution<int>(1, 8)(rng)};
}

// A medium institution roughed up so that every rule of the check decides
// somewhere. Consistent: a clean placement (8 rooms, no possible-room lists,
// so rooms run short) with a share of lessons then moved at random and given
// other teachers; otherwise most lessons at random, overlapping positions,
// with tight week and day limits in the first week. Either way some lessons
// get longer or another subgroup, a few lose their teacher or room, and every
// stream lesson is placed, mostly with its copies together.
std::unique_ptr<TRaspisaniy> RoughSchedule(uint32_t seed, bool consistent) {
    TGenOptions o = MediumInstance(seed);
    o.PlacedShare = consistent ? 85 : 70;
    o.Consistent = consistent;
    if (consistent) {
        o.Rooms = 8;
        o.PossibleRooms = false;
    }
    auto r = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*r, o);
    std::mt19937 rng(seed);
    auto percent = [&] { return std::uniform_int_distribution<int>(0, 99)(rng); };
    if (!consistent) {
        r->Ned[1].AH = 12;
        for (int d = 1; d <= 7; ++d)
            r->Ned[1].Days[d].AH = 3;
    }
    std::set<std::pair<std::string, int>> streams;
    for (int k = 1; k <= r->ZanCount(); ++k) {
        TZanRec z = r->Zan[k];
        if (!z.Potok.Empty()) {
            streams.insert({z.Potok.Str(), z.Num});
            continue;
        }
        const int roll = percent();
        if (roll < 8)
            z.Hours = 2 + roll % 2;
        else if (roll < 12)
            z.Pg = roll % 3;
        else if (roll < 14)
            z.Prep = TStr<14>{};
        else if (roll < 16)
            z.Aud = TStr<10>{};
        else if (roll < 24)
            z.Prep = r->Prep[std::uniform_int_distribution<int>(1, r->PrepCount)(rng)].Kod;
        else if (roll < 32 && z.Time.Defined())
            z.Time = RandomPos(rng, *r);
        r->Zan.Set(k, z);
    }
    for (const auto& [potok, num] : streams) {
        const TTimePos at = RandomPos(rng, *r);
        const bool apart = percent() < 25;
        for (const int k : StreamLessons(*r, TStr<10>(potok), num)) {
            TZanRec z = r->Zan[k];
            z.Time = apart ? RandomPos(rng, *r) : at;
            r->Zan.Set(k, z);
        }
    }
    return r;
}

class OwnCheckReadOnlyTest : public ::testing::TestWithParam<bool> {};

TEST_P(OwnCheckReadOnlyTest, SameCodesAsTakingTheUnitOut) {
    std::map<int, int> ownCodes, movedCodes;
    for (const bool consistent : {true, false}) {
        const uint32_t seed = consistent ? 5 : 17;
        auto r = RoughSchedule(seed, consistent);
        r->PlainScan = GetParam();
        std::mt19937 rng(seed);
        for (int k = 1; k <= r->ZanCount(); ++k) {
            const int own = OwnPlaceCheckReadOnly(*r, k);
            const int takenOut = OwnPlaceCheck(*r, k);
            ASSERT_EQ(own, takenOut) << "lesson " << k << " seed " << seed;
            ASSERT_EQ(PlaceCheckText(own), PlaceCheckText(takenOut));
            ++ownCodes[own];
            // A few moves: a random cell, one hour on, and a week past the grid.
            const TTimePos here = r->Zan[k].Time;
            std::vector<TTimePos> moves = {RandomPos(rng, *r), RandomPos(rng, *r),
                                           TTimePos{r->NedCount + 1, 1, 1}, UndefinedTime};
            if (here.Defined())
                moves.push_back(TTimePos{here.Ned, here.Day, here.Hour + 1});
            for (const TTimePos& to : moves) {
                const int moved = MovedPlaceCheckReadOnly(*r, k, to);
                ASSERT_EQ(moved, MovedPlaceCheck(*r, k, to))
                    << "lesson " << k << " to " << to.Ned << "-" << to.Day << "-" << to.Hour;
                ++movedCodes[moved];
            }
        }
        // The read-only checks never write the store.
        const unsigned long long before = r->Zan.Version();
        for (int k = 1; k <= r->ZanCount(); ++k)
            MovedPlaceCheckReadOnly(*r, k, RandomPos(rng, *r)), OwnPlaceCheckReadOnly(*r, k);
        EXPECT_EQ(r->Zan.Version(), before);
    }
    // The two schedules meet every verdict, so the comparison covers each rule.
    for (const int code : {PcUndefined, PcOk, PcNoFreeAud, PcPrepBusy, PcOrder, PcDayLimit,
                           PcWeekLimit, PcCellTaken, PcNoRoomInDay}) {
        EXPECT_GT(ownCodes[code], 0) << "own-position code " << code;
        EXPECT_GT(movedCodes[code], 0) << "move code " << code;
    }
}

// The checks with any set of lessons left out, against the same checks with
// those lessons really taken out of the store: the lesson's own, an earlier
// and a later lesson of its subject (the order rule), and one at random.
TEST_P(OwnCheckReadOnlyTest, AnyLeftOutSetReadsAsTakenOut) {
    for (const bool consistent : {true, false}) {
        auto r = RoughSchedule(9, consistent);
        r->PlainScan = GetParam();
        std::mt19937 rng(9);
        auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        int differs = 0;
        for (int k = 1; k <= r->ZanCount(); k += 3) {
            const TZanRec z = r->Zan[k];
            const std::vector<int> subject =
                CollectZan(*r, ZanOfSubject(*r, z.Gr, z.Pred),
                           [&](const TZanRec& o) { return o.Gr == z.Gr && o.Pred == z.Pred; });
            std::vector<int> out = {k, subject[static_cast<size_t>(any(int(subject.size())))],
                                    subject[static_cast<size_t>(any(int(subject.size())))],
                                    1 + any(r->ZanCount())};
            const TTimePos to = z.Time.Defined() && any(2) == 0 ? z.Time : RandomPos(rng, *r);
            const TLeftOut leftOut(out);
            const int single = CheckPlaceLeavingOut(*r, z, to, leftOut);
            const int stream = CheckPlacePotokLeavingOut(*r, z, to, leftOut);
            differs += single != CheckPlace(*r, z, to);
            std::vector<TZanRec> kept;
            for (const int m : leftOut.List()) {
                kept.push_back(r->Zan[m]);
                TZanRec o = r->Zan[m];
                o.Time = UndefinedTime;
                r->Zan.Set(m, o);
            }
            EXPECT_EQ(single, CheckPlace(*r, z, to)) << "lesson " << k;
            EXPECT_EQ(stream, CheckPlacePotok(*r, z, to)) << "lesson " << k;
            for (size_t i = 0; i < kept.size(); ++i)
                r->Zan.Set(leftOut.List()[i], kept[i]);
        }
        // Leaving lessons out changed the verdict often enough to matter.
        EXPECT_GT(differs, 50);
    }
}

// Out of range lessons and positions answer -1 without reading past the list.
TEST_P(OwnCheckReadOnlyTest, MovedCheckOfNoLessonIsUndefined) {
    auto r = RoughSchedule(3, false);
    r->PlainScan = GetParam();
    const TTimePos cell{1, 1, 1};
    EXPECT_EQ(MovedPlaceCheckReadOnly(*r, 0, cell), PcUndefined);
    EXPECT_EQ(MovedPlaceCheckReadOnly(*r, r->ZanCount() + 1, cell), PcUndefined);
    EXPECT_EQ(MovedPlaceCheckReadOnly(*r, 1, TTimePos{1, 0, 1}), PcUndefined);
}

// The read-only check of a move against the move itself, over a walk of
// moves of lessons onto random cells of their group (onto other lessons
// mostly: swaps), each at a random threshold: the move refuses exactly when
// the check's code reaches the threshold, and else answers that code.
TEST_P(OwnCheckReadOnlyTest, MoveCheckAnswersWhatTheMoveDoes) {
    int swaps = 0, refused = 0, done = 0;
    for (const bool consistent : {true, false}) {
        auto r = RoughSchedule(consistent ? 21 : 23, consistent);
        r->PlainScan = GetParam();
        std::mt19937 rng(consistent ? 21 : 23);
        const int levels[] = {PcNoFreeAud, PcPrepBusy,  PcOrder, PcDayLimit,
                              PcWeekLimit, PcCellTaken, 1000};
        for (int step = 0; step < 400; ++step) {
            const int k = std::uniform_int_distribution<int>(1, r->ZanCount())(rng);
            const TZanRec z = r->Zan[k];
            if (!z.Time.Defined())
                continue;
            r->PlusPg = step % 3 == 0;
            // Another lesson of the group as the target, or a random cell.
            TTimePos to = RandomPos(rng, *r);
            if (step % 4 != 0) {
                const int m = std::uniform_int_distribution<int>(1, r->ZanCount())(rng);
                if (r->Zan[m].Gr == z.Gr && r->Zan[m].Time.Defined())
                    to = r->Zan[m].Time;
            }
            const TCellGr a = DropCellGr(*r, z.Gr.View(), z.Time),
                          b = DropCellGr(*r, z.Gr.View(), to);
            const unsigned long long version = r->Zan.Version();
            const TMoveCheck check = MoveCheckReadOnly(*r, a, b);
            ASSERT_EQ(r->Zan.Version(), version);
            const int level = levels[std::uniform_int_distribution<int>(0, 6)(rng)];
            swaps += check.Swap;
            try {
                const int code = MoveZan(*r, a, b, level);
                ASSERT_LT(check.Code, level) << "lesson " << k << " step " << step;
                ASSERT_EQ(code, check.Code) << "lesson " << k << " step " << step;
                ++done;
            } catch (const ERasError&) {
                ASSERT_GE(check.Code, level) << "lesson " << k << " step " << step;
                ++refused;
            }
        }
    }
    // The walk met swaps, refusals and moves that went through.
    EXPECT_GT(swaps, 100);
    EXPECT_GT(refused, 50);
    EXPECT_GT(done, 50);
}

INSTANTIATE_TEST_SUITE_P(IndexAndScan, OwnCheckReadOnlyTest, ::testing::Bool());

} // namespace
