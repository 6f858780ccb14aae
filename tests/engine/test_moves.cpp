// Manual moves: the check at the exchanged positions against each threshold,
// the refusal message and the all-or-nothing restore, swaps, stream moves,
// subgroup gluing, unplacing by a drop on a header and cells without lessons.

#include "OptimFixture.h"

#include "engine/Moves.h"
#include "engine/Placement.h"
#include "model/ERasError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace optimfix;

namespace {

const std::string G = "ИС-11", H = "ИС-12";

// The single room 101 matters to the scenario that sets AudCount to 0: no other room is left to
// choose from.
std::unique_ptr<TRaspisaniy> TwoGroups() {
    auto ras = MakeRas(4);
    AddGr(*ras, G);
    AddGr(*ras, H);
    AddPrep(*ras, "T1");
    AddPrep(*ras, "T2");
    AddAud(*ras, "101");
    return ras;
}

// The group cell at pos, carrying the position to use (the start of the
// lesson in its highest subgroup, as the grid hands it over).
TCellGr Cell(const TRaspisaniy& ras, const std::string& gr, const TTimePos& pos,
             const TTimePos& use) {
    // The slots are read at pos, and only the position is replaced afterwards. The two differ when
    // a lesson is grabbed at a later hour than the one it starts at.
    TCellGr c = GetCellGr(ras, Cp(gr), pos);
    c.Ned = use.Ned;
    c.Day = use.Day;
    c.Hour = use.Hour;
    return c;
}
TCellGr Cell(const TRaspisaniy& ras, const std::string& gr, const TTimePos& pos) {
    return Cell(ras, gr, pos, pos);
}

// The cell in the message is the start of the lesson that could not move, as week, day, hour, and
// not the target: a refused drag from Tuesday hour 1 of week 1 ends in "1,2,1".
std::string Refusal(int code, const std::string& cell) {
    return "Так перемещать занятие нельзя: " + PlaceCheckText(code) + ", ячейка:" + cell;
}

// Compares keys and times only, not rooms or teachers. The store counts from 1 and the vector from
// 0, hence k against k - 1.
bool SameLessons(const TRaspisaniy& a, const std::vector<TZanRec>& before) {
    if (a.ZanCount() != static_cast<int>(before.size()))
        return false;
    for (int k = 1; k <= a.ZanCount(); ++k)
        if (!SameZanKey(a.Zan[k], before[k - 1]) || !(a.Zan[k].Time == before[k - 1].Time))
            return false;
    return true;
}

// The records are copied out, so later moves in the document cannot change the snapshot.
std::vector<TZanRec> Snapshot(const TRaspisaniy& ras) {
    std::vector<TZanRec> v;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        v.push_back(ras.Zan[k]);
    return v;
}

// Lesson L of group G starts on Tuesday, hour 1, and is dragged to Monday,
// hour 2 (or hour 4), where each scenario makes the check answer its code.
struct TScenario {
    // The answer the check has to give; it is also what the test compares with the level to decide
    // between refusal and success.
    int Code;
    int Hours = 1;
    int Num = 1;
    TTimePos Target = At(1, 1, 2);
    // Runs before the dragged lesson is stored, so it can add neighbours or tighten limits.
    std::function<void(TRaspisaniy&)> Prepare;
};

// Each entry adds just what its code needs. For the order code, lesson number 2 goes to hour 2
// while P already stands at hour 3 of that day. For the taken cell, a two-hour lesson dropped on
// the free hour 2 runs into Q at hour 3. In the last entry two hours starting at hour 4 would need
// an hour 5.
const TScenario Scenarios[] = {
    {PcOk, 1, 1, At(1, 1, 2), [](TRaspisaniy&) {}},
    {PcNoFreeAud, 1, 1, At(1, 1, 2), [](TRaspisaniy& r) { r.AudCount = 0; }},
    {PcPrepBusy, 1, 1, At(1, 1, 2),
     [](TRaspisaniy& r) { Put(r, {.Gr = H, .Pred = "Q", .Prep = "T1", .Time = At(1, 1, 2)}); }},
    {PcOrder, 1, 2, At(1, 1, 2),
     [](TRaspisaniy& r) { Put(r, {.Gr = G, .Pred = "P", .Prep = "T2", .Time = At(1, 1, 3)}); }},
    {PcDayLimit, 1, 1, At(1, 1, 2),
     [](TRaspisaniy& r) {
         r.Ned[1].Days[1].AH = 1;
         Put(r, {.Gr = G, .Pred = "Q", .Prep = "T2", .Time = At(1, 1, 1)});
     }},
    {PcWeekLimit, 1, 1, At(1, 1, 2),
     [](TRaspisaniy& r) {
         // Q stands where it stood in the day limit scenario, but here the value lowered belongs
         // to the week, so a different code must come out.
         r.Ned[1].AH = 1;
         Put(r, {.Gr = G, .Pred = "Q", .Prep = "T2", .Time = At(1, 1, 1)});
     }},
    {PcCellTaken, 2, 1, At(1, 1, 2),
     [](TRaspisaniy& r) { Put(r, {.Gr = G, .Pred = "Q", .Prep = "T2", .Time = At(1, 1, 3)}); }},
    {PcNoRoomInDay, 2, 1, At(1, 1, 4), [](TRaspisaniy&) {}},
};

// A code passes when it is strictly below the level. A busy teacher answers 2, so levels 1 and 2
// refuse it and level 4 lets it through. The 8 scenarios and 6 levels make 48 runs.
TEST(Moves, EachThresholdLetsThroughExactlyTheCodesBelowIt) {
    for (const TScenario& s : Scenarios)
        for (int level : {1, 2, 4, 8, 16, 32}) {
            // A passing move changes the timetable, so every combination starts from a fresh
            // document.
            auto ras = TwoGroups();
            s.Prepare(*ras);
            const TZanRec l = Put(*ras, {.Gr = G,
                                         .Pred = "P",
                                         .Num = s.Num,
                                         .Prep = "T1",
                                         .Time = At(1, 2, 1),
                                         .Hours = s.Hours});
            // Taken after both the neighbours and the dragged lesson are stored, so it is the
            // exact state a refused move has to leave behind.
            const auto before = Snapshot(*ras);
            const TCellGr a = Cell(*ras, G, At(1, 2, 1));
            const TCellGr b = Cell(*ras, G, s.Target);
            if (s.Code >= level) {
                try {
                    MoveZan(*ras, a, b, level);
                    // Reached only if the move did not throw, which means a code at or above the
                    // level slipped through.
                    ADD_FAILURE() << "code " << s.Code << " passed level " << level;
                } catch (const ERasError& e) {
                    EXPECT_EQ(e.what(), Refusal(s.Code, "1,2,1")) << s.Code << "/" << level;
                }
                EXPECT_TRUE(SameLessons(*ras, before)) << s.Code << "/" << level;
            } else {
                // A tolerated code is still returned, so the caller can learn which rule the
                // accepted move breaks.
                EXPECT_EQ(MoveZan(*ras, a, b, level), s.Code) << level;
                EXPECT_EQ(Stored(*ras, l).Time, s.Target) << s.Code << "/" << level;
                EXPECT_EQ(Stored(*ras, l).Aud, l.Aud); // a move does not choose rooms
            }
        }
}

TEST(Moves, TeacherBusyPassesLevel32AndIsRefusedAtLevel2) {
    auto ras = TwoGroups();
    Put(*ras, {.Gr = H, .Pred = "Q", .Prep = "T1", .Time = At(1, 1, 2)});
    const TZanRec l = Put(*ras, {.Gr = G, .Pred = "P", .Prep = "T1", .Time = At(1, 2, 1)});
    // The first refusal leaves the lesson in place, so the same drag can be repeated below for its
    // message and once more at level 32.
    EXPECT_THROW(MoveZan(*ras, Cell(*ras, G, At(1, 2, 1)), Cell(*ras, G, At(1, 1, 2)), 2),
                 ERasError);
    try {
        MoveZan(*ras, Cell(*ras, G, At(1, 2, 1)), Cell(*ras, G, At(1, 1, 2)), 2);
    } catch (const ERasError& e) {
        // The text is spelled out here instead of being built by Refusal, so a change in
        // PlaceCheckText shows up as a failure.
        EXPECT_EQ(std::string(e.what()), "Так перемещать занятие нельзя: преподаватель в данный "
                                         "момент не свободен, ячейка:1,2,1");
    }
    EXPECT_EQ(MoveZan(*ras, Cell(*ras, G, At(1, 2, 1)), Cell(*ras, G, At(1, 1, 2)), 32), 2);
    EXPECT_EQ(Stored(*ras, l).Time, At(1, 1, 2));
}

TEST(Moves, DraggingOntoAnotherLessonSwapsThem) {
    auto ras = TwoGroups();
    const TZanRec p =
        Put(*ras, {.Gr = G, .Pred = "P", .Prep = "T1", .Aud = "101", .Time = At(1, 1, 1)});
    const TZanRec q = Put(*ras, {.Gr = G, .Pred = "Q", .Prep = "T2", .Time = At(1, 1, 3)});
    // Both lessons take the other's start, hour 1 against hour 3. Only times are exchanged: P
    // keeps room 101 and no record is added.
    EXPECT_EQ(MoveZan(*ras, Cell(*ras, G, At(1, 1, 1)), Cell(*ras, G, At(1, 1, 3)), 32), 0);
    EXPECT_EQ(Stored(*ras, p).Time, At(1, 1, 3));
    EXPECT_EQ(Stored(*ras, q).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, p).Aud, TStr<10>("101"));
    EXPECT_EQ(ras->ZanCount(), 2);
}

TEST(Moves, AStreamLessonMovesInEveryGroupOrInNone) {
    auto ras = TwoGroups();
    AddPotok(*ras, "Поток1", "T1");
    // A stream is stored as one record per group, tied by the stream name. Dragging the cell of
    // the first group must therefore carry the record of the second along.
    const TZanRec x =
        Put(*ras, {.Gr = G, .Pred = "P", .Prep = "T1", .Time = At(1, 1, 1), .Potok = "Поток1"});
    const TZanRec y =
        Put(*ras, {.Gr = H, .Pred = "P", .Prep = "T1", .Time = At(1, 1, 1), .Potok = "Поток1"});
    EXPECT_EQ(MoveZan(*ras, Cell(*ras, G, At(1, 1, 1)), Cell(*ras, G, At(1, 1, 2)), 32), 0);
    EXPECT_EQ(Stored(*ras, x).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, y).Time, At(1, 1, 2));

    // The other group's cell at hour 3 is taken: the stream check refuses,
    // and both copies stay where they were.
    Put(*ras, {.Gr = H, .Pred = "Q", .Prep = "T2", .Time = At(1, 1, 3)});
    try {
        MoveZan(*ras, Cell(*ras, G, At(1, 1, 2)), Cell(*ras, G, At(1, 1, 3)), 32);
        ADD_FAILURE();
    } catch (const ERasError& e) {
        // Hour 3 is free for the dragged group, so the refusal can come only from the other
        // group's Q. The cell named is 1,1,2, where the first move left the stream.
        EXPECT_EQ(e.what(), Refusal(PcCellTaken, "1,1,2"));
    }
    EXPECT_EQ(Stored(*ras, x).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, y).Time, At(1, 1, 2));
}

TEST(Moves, SubgroupsOfOneLessonGlueOrExchange) {
    for (bool glue : {true, false}) {
        auto ras = TwoGroups();
        // PlusPg decides what a drop of subgroup 1 on subgroup 2 of the same lesson does. When
        // set, both end at hour 3; when clear, they trade places and subgroup 2 goes to hour 1.
        ras->PlusPg = glue;
        const TZanRec pg1 = Put(*ras, {.Gr = G, .Pred = "P", .Prep = "T1", .Time = At(1, 1, 1)});
        const TZanRec pg2 =
            Put(*ras, {.Gr = G, .Pred = "P", .Pg = 2, .Prep = "T2", .Time = At(1, 1, 3)});
        EXPECT_EQ(MoveZan(*ras, Cell(*ras, G, At(1, 1, 1)), Cell(*ras, G, At(1, 1, 3)), 32), 0);
        EXPECT_EQ(Stored(*ras, pg1).Time, At(1, 1, 3));
        EXPECT_EQ(Stored(*ras, pg2).Time, glue ? At(1, 1, 3) : At(1, 1, 1));
    }
}

TEST(Moves, TheCulpritIsTheLessonThatRaisedTheCode) {
    // Both subgroups cover Tuesday hour 2; subgroup 2 (starting there) meets
    // its busy teacher at the target, subgroup 1 (starting at hour 1) does not.
    auto ras = TwoGroups();
    AddAud(*ras, "102");
    Put(*ras, {.Gr = H, .Pred = "Q", .Prep = "T2", .Time = At(1, 1, 2)});
    const TZanRec pg1 =
        Put(*ras, {.Gr = G, .Pred = "P", .Prep = "T1", .Time = At(1, 2, 1), .Hours = 2});
    const TZanRec pg2 =
        Put(*ras, {.Gr = G, .Pred = "P", .Pg = 2, .Prep = "T2", .Time = At(1, 2, 2)});
    const TCellGr a = Cell(*ras, G, At(1, 2, 2));
    // The scenario depends on hour 2 showing both subgroups: the two-hour one in its second hour
    // and the other at its start.
    ASSERT_EQ(a.MaxPg, 2);
    try {
        MoveZan(*ras, a, Cell(*ras, G, At(1, 1, 2)), 2);
        ADD_FAILURE();
    } catch (const ERasError& e) {
        // The message must give the start of subgroup 2, whose teacher T2 holds Q at the target.
        // Naming 1,2,1 would blame subgroup 1, whose teacher is free.
        EXPECT_EQ(e.what(), Refusal(PcPrepBusy, "1,2,2"));
    }
    EXPECT_EQ(Stored(*ras, pg1).Time, At(1, 2, 1));
    EXPECT_EQ(Stored(*ras, pg2).Time, At(1, 2, 2));
    // Let through, both subgroups start at the target.
    EXPECT_EQ(MoveZan(*ras, a, Cell(*ras, G, At(1, 1, 2)), 4), PcPrepBusy);
    // Subgroup 1 began an hour before the grabbed cell, yet it lands on the target hour itself;
    // the one-hour offset between the subgroups is not kept.
    EXPECT_EQ(Stored(*ras, pg1).Time, At(1, 1, 2));
    EXPECT_EQ(Stored(*ras, pg2).Time, At(1, 1, 2));
}

TEST(Moves, ADropOnTheHeaderUnplacesTheLesson) {
    auto ras = TwoGroups();
    const TZanRec l = Put(*ras, {.Gr = G, .Pred = "P", .Prep = "T1", .Time = At(1, 1, 1)});
    TCellGr header;
    header.Gr = Cp(G);
    // A header has a group but no position, which is expressed by -1 in all three coordinates.
    header.Ned = header.Day = header.Hour = -1;
    // Unplacing is reported as PcUndefined by the return value and does not throw, even at level
    // 1, which refuses every scenario code above except PcOk.
    EXPECT_EQ(MoveZan(*ras, Cell(*ras, G, At(1, 1, 1)), header, 1), PcUndefined);
    EXPECT_FALSE(Stored(*ras, l).Time.Defined());
}

TEST(Moves, CellsWithoutStoredLessonsStoreNothingNew) {
    auto ras = TwoGroups();
    const TZanRec l = Put(*ras, {.Gr = G, .Pred = "P", .Prep = "T1", .Time = At(1, 1, 3)});
    // An empty source cell: the target's lesson moves into it.
    EXPECT_EQ(MoveZan(*ras, Cell(*ras, G, At(1, 1, 1)), Cell(*ras, G, At(1, 1, 3)), 32), 0);
    EXPECT_EQ(Stored(*ras, l).Time, At(1, 1, 1));
    // A stale cell whose slots name no lesson of its group.
    TCellGr stale = Cell(*ras, G, At(1, 1, 1));
    // Slot 1 still points at the stored lesson, but that belongs to the other group, and slot 2
    // points past the single record in the store. Neither may be moved or turned into a new
    // lesson.
    stale.Gr = Cp(H);
    stale.MaxPg = 2;
    stale.ZanIndex[2] = 7;
    EXPECT_EQ(MoveZan(*ras, stale, Cell(*ras, H, At(1, 1, 2)), 32), PcUndefined);
    EXPECT_EQ(ras->ZanCount(), 1);
    EXPECT_EQ(Stored(*ras, l).Time, At(1, 1, 1));
}

} // namespace
