/*
 * Checks what a group, teacher or room cell answers at a given position, and the statistics built
 * over whole groups, teachers and rooms. The tests store a few lessons and then compare the
 * answers with values worked out by hand. Fields left out of a Place call take defaults, among
 * them lesson number 1, subgroup 1 and one hour. Store positions, cell entries and subgroup slots
 * count from 1. Being parameterized, every test runs once for each parameter the suite is
 * instantiated with.
 */
#include "EngineFixture.h"

#include "engine/Occupancy.h"

#include <type_traits>

// The store's indexes refer to its own items, so a store is never copied.
static_assert(!std::is_copy_constructible_v<TZanList> && !std::is_copy_assignable_v<TZanList>);

// Adds nothing to EngineTest; it exists to give the parameterized tests below their suite name.
class Occupancy : public EngineTest {};
ENGINE_TEST_SUITE(Occupancy);

TEST_P(Occupancy, TwoSubgroupsOfOneLessonFillTwoSlots) {
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 2)});
    B.Place({.Gr = "ИС-11", .Pg = 2, .Prep = "П2", .Aud = "102", .Time = P(1, 1, 2)});
    const TCellGr c = GetCellGr(R, Cp("ИС-11"), P(1, 1, 2));
    // MaxPg is the highest subgroup found, and the subgroup number is itself the slot index, so
    // slot 1 holds the first lesson and slot 2 the second.
    EXPECT_EQ(c.MaxPg, 2);
    EXPECT_EQ(c.Num, 1);
    EXPECT_EQ(U8(c.Pred.View()), "Мат");
    EXPECT_EQ(U8(c.PredAlias.View()), "Матем");
    EXPECT_EQ(U8(c.PredName.View()), "Математика");
    EXPECT_EQ(c.ZanIndex[1], 1);
    EXPECT_EQ(c.ZanIndex[2], 2);
    EXPECT_EQ(U8(c.Prep[1].View()), "П1");
    EXPECT_EQ(U8(c.PrepFIO[2]), "ПетровИ.И.");
    EXPECT_EQ(U8(c.PrepAlias[2].View()), "Пет");
    EXPECT_EQ(c.Aud[2].View(), "102");
    EXPECT_EQ(c.AudAlias[1].View(), "A1");
    EXPECT_EQ(c.Ned, 1);
    EXPECT_EQ(c.Hour, 2);
}

TEST_P(Occupancy, TwoHourLessonCoversExactlyItsHours) {
    B.Place({.Gr = "ИС-11", .Time = P(1, 2, 3), .Hours = 2});
    // Start 3 with 2 hours covers hours 3 and 4. An empty cell is recognized by Num 0, and the
    // same hour of another week or another group stays empty.
    EXPECT_EQ(GetCellGr(R, Cp("ИС-11"), P(1, 2, 2)).Num, 0);
    EXPECT_EQ(GetCellGr(R, Cp("ИС-11"), P(1, 2, 3)).Num, 1);
    EXPECT_EQ(GetCellGr(R, Cp("ИС-11"), P(1, 2, 4)).Num, 1);
    EXPECT_EQ(GetCellGr(R, Cp("ИС-11"), P(1, 2, 5)).Num, 0);
    EXPECT_EQ(GetCellGr(R, Cp("ИС-11"), P(2, 2, 3)).Num, 0);
    EXPECT_EQ(GetCellGr(R, Cp("ИС-12"), P(1, 2, 3)).Num, 0);
}

TEST_P(Occupancy, UnplacedLessonCoversNothing) {
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Aud = "101"});
    // The lesson's time and the question are both undefined and so compare equal; the cell queries
    // must still not treat that as covering.
    const TCellGr c = GetCellGr(R, Cp("ИС-11"), UndefinedTime);
    EXPECT_EQ(c.Num, 0);
    EXPECT_EQ(c.MaxPg, 0);
    EXPECT_EQ(GetCellPrep(R, Cp("П1"), UndefinedTime).Count, 0);
    EXPECT_EQ(GetCellAud(R, "101", UndefinedTime).Count, 0);
}

TEST_P(Occupancy, StreamCountsOnceForItsTeacher) {
    for (const char* g : {"ИС-11", "ИС-12", "ИС-13"})
        B.Place({.Gr = g, .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1), .Potok = "Поток1"});
    const TCellPrep c = GetCellPrep(R, Cp("П1"), P(1, 1, 1));
    // The three records share teacher, time and stream, so they collapse into one entry labelled
    // with the stream instead of a group.
    ASSERT_EQ(c.Count, 1);
    EXPECT_EQ(U8(c.Entry[1].GrOrPotok.View()), "Поток1");
    EXPECT_EQ(c.Entry[1].AudAlias.View(), "A1");
    const TCellAud a = GetCellAud(R, "101", P(1, 1, 1));
    ASSERT_EQ(a.Count, 1);
    EXPECT_EQ(U8(a.Entry[1].GrOrPotok.View()), "Поток1"); // cut to 7 characters
    EXPECT_EQ(U8(a.Entry[1].PrepFIO), "ИвановИ.И.");
}

TEST_P(Occupancy, TwoGroupsWithoutStreamCountTwice) {
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-12", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1)});
    const TCellPrep c = GetCellPrep(R, Cp("П1"), P(1, 1, 1));
    // Without a stream the same arrangement is a double booking, and both lessons show up, in the
    // order they were stored.
    ASSERT_EQ(c.Count, 2);
    EXPECT_EQ(U8(c.Entry[1].GrOrPotok.View()), "ИС-11");
    EXPECT_EQ(U8(c.Entry[2].GrOrPotok.View()), "ИС-12");
    EXPECT_EQ(U8(c.Entry[2].PredAlias.View()), "Матем");
    EXPECT_EQ(GetCellAud(R, "101", P(1, 1, 1)).Count, 2);
}

TEST_P(Occupancy, SixthCoveringLessonIsNotReported) {
    for (int num = 1; num <= 6; ++num)
        for (const char* g : {"ИС-11"})
            B.Place({.Gr = g, .Num = num, .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1)});
    const TCellPrep c = GetCellPrep(R, Cp("П1"), P(1, 1, 1));
    EXPECT_EQ(c.Count, 5);
    // Of the six lessons in this cell the first five stored are kept, and number 6 is dropped.
    EXPECT_EQ(c.Entry[5].Num, 5);
    EXPECT_EQ(GetCellAud(R, "101", P(1, 1, 1)).Count, 5);
    // The last argument caps the count: the answer is 2 although six lessons cover the cell.
    EXPECT_EQ(CellPrepCount(R, Cp("П1"), P(1, 1, 1), 2), 2);
}

TEST_P(Occupancy, EmptyNamesAnswerNoEntries) {
    B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1)});
    EXPECT_EQ(GetCellPrep(R, "", P(1, 1, 1)).Count, 0);
    EXPECT_EQ(GetCellAud(R, "", P(1, 1, 1)).Count, 0);
    // The lessons without a teacher or room are still found by name "".
    B.Place({.Gr = "ИС-12", .Hours = 3});
    B.Place({.Gr = "ИС-13", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 2)});
    const TZanStat p = PrepStat(R, "");
    EXPECT_EQ(p.Count, 2);
    // One hour of the placed lesson plus three of the unplaced one. Each of the two lacks a room,
    // and the one that also lacks a time still counts as one error.
    EXPECT_EQ(p.Hours, 4);
    EXPECT_EQ(p.Errors, 2); // no room (and one unplaced)
    const TZanStat a = AudStat(R, "");
    EXPECT_EQ(a.Count, 2);
    // Only the unplaced lesson is an error here: in the statistics of the room name "", the
    // missing room itself is not counted.
    EXPECT_EQ(a.Errors, 1);
    // Giving a room moves a lesson out of the "" lessons; taking it away back.
    TZanRec z = Stored("ИС-11", 1, 1);
    z.Aud = "102";
    R.SetZan(z);
    EXPECT_EQ(AudStat(R, "").Count, 1);
    EXPECT_EQ(AudStat(R, "102").Count, 1);
    z.Aud.Clear();
    R.SetZan(z);
    EXPECT_EQ(AudStat(R, "").Count, 2);
    EXPECT_EQ(AudStat(R, "102").Count, 0);
}

TEST_P(Occupancy, LongNamesAreCutToTheirFields) {
    B.Place({.Gr = "ИСП-111", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1)});
    // The group field holds 7 characters, so the three extra letters fall off and the lesson is
    // found.
    const TCellGr c = GetCellGr(R, Cp("ИСП-111ABC"), P(1, 1, 1));
    EXPECT_EQ(c.Num, 1);
    EXPECT_EQ(U8(c.Gr.View()), "ИСП-111");
    EXPECT_TRUE(c.PredName.Empty()); // a group without curriculum: names stay empty
    EXPECT_EQ(GetCellAud(R, "101ABCDEFGH", P(1, 1, 1)).Count, 0); // "101ABCDEFG" is another room
}

TEST_P(Occupancy, FindZanAtFindsTheStartingLessonOnly) {
    B.Place({.Gr = "ИС-11", .Time = P(1, 1, 3), .Hours = 2});
    B.Place({.Gr = "ИС-11", .Pg = 2, .Time = P(1, 1, 3), .Hours = 2});
    EXPECT_EQ(FindZanAt(R, Cp("ИС-11"), 2, P(1, 1, 3)).Pg, 2);
    EXPECT_EQ(FindZanAt(R, Cp("ИС-11"), 1, P(1, 1, 3)).Num, 1);
    // Hour 4 is covered by the lesson but is not its start. A miss returns a record filled with
    // the group, subgroup and time asked for; the empty Pred is what marks it as not found.
    const TZanRec none = FindZanAt(R, Cp("ИС-11"), 1, P(1, 1, 4));
    EXPECT_TRUE(none.Pred.Empty());
    EXPECT_EQ(U8(none.Gr.View()), "ИС-11");
    EXPECT_EQ(none.Pg, 1);
    EXPECT_EQ(none.Time, P(1, 1, 4));
    // Equality of undefined positions: the first unplaced lesson is found.
    B.Place({.Gr = "ИС-11", .Num = 2});
    EXPECT_EQ(FindZanAt(R, Cp("ИС-11"), 1, UndefinedTime).Num, 2);
}

TEST_P(Occupancy, GroupStatisticsCountProblems) {
    // A group without lessons answers 0 percent; with a total of 0 the formula at the end of this
    // test would divide by zero.
    EXPECT_EQ(GrStat(R, Cp("ИС-11")).Ready, 0);
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1)}); // fine
    B.Place({.Gr = "ИС-11", .Num = 2}); // unplaced: three problems
    B.Place({.Gr = "ИС-11", .Num = 3, .Aud = "102", .Time = P(1, 1, 2)}); // no teacher
    B.Place({.Gr = "ИС-12",
             .Prep = "П2",
             .Aud = "102",
             .Time = P(1, 1, 2)}); // shares room 102 with the lesson above
    const TGrStat s = GrStat(R, Cp("ИС-11"));
    EXPECT_EQ(s.Total, 3);
    EXPECT_EQ(s.TimeErr, 1);
    // The unplaced lesson 2 and lesson 3, which has no teacher.
    EXPECT_EQ(s.PrepErr, 2);
    // Lesson 2 again, and lesson 3 because its room 102 is shared at that hour.
    EXPECT_EQ(s.AudErr, 2);
    // Three lessons with three checks each make 9; 1 + 2 + 2 = 5 of them fail, and 400 / 9 is cut
    // to 44.
    EXPECT_EQ(s.Ready, (9 - 5) * 100 / 9);
}

TEST_P(Occupancy, TeacherAndRoomStatistics) {
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1), .Hours = 2});
    B.Place(
        {.Gr = "ИС-12", .Prep = "П1", .Aud = "102", .Time = P(1, 1, 1)}); // teacher booked twice
    B.Place({.Gr = "ИС-13", .Prep = "П1"});
    B.Place({.Gr = "ИС-13", .Num = 2, .Prep = "П2", .Time = P(1, 2, 1)}); // no room
    const TZanStat p1 = PrepStat(R, Cp("П1"));
    EXPECT_EQ(p1.Count, 3);
    EXPECT_EQ(p1.Hours, 4);
    // The first two overlap at hour 1 and both count, and the third has no time.
    EXPECT_EQ(p1.Errors, 3);
    EXPECT_EQ(PrepStat(R, Cp("П2")).Errors, 1);
    const TZanStat a = AudStat(R, "101");
    EXPECT_EQ(a.Count, 1);
    EXPECT_EQ(a.Hours, 2);
    // The teacher's clash at this hour is not held against the room: room 101 has just one lesson
    // there.
    EXPECT_EQ(a.Errors, 0);
}
