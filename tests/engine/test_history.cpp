/*
 * Tests HistoryMark, which changes the History mark of lessons that start within a range of
 * positions. Its last argument picks the action: 0 sets the mark, 1 clears it and 2 inverts it. An
 * empty group name selects lessons of all groups.
 */
#include "EngineFixture.h"

#include "engine/History.h"

class History : public EngineTest {};
ENGINE_TEST_SUITE(History);

TEST_P(History, LessonIsTakenByItsStart) {
    B.Place({.Gr = "ИС-11", .Time = P(1, 1, 3), .Hours = 2}); // starts at the end of the range
    B.Place({.Gr = "ИС-11", .Num = 2, .Time = P(1, 1, 4)});   // starts an hour later
    B.Place({.Gr = "ИС-11", .Num = 3});                       // unplaced
    B.Place({.Gr = "ИС-12", .Time = P(1, 1, 2)});
    // Both ends belong to the range. Lesson 1 starts at hour 3 and is marked although its second
    // hour, 4, lies outside.
    HistoryMark(R, Cp("ИС-11"), P(1, 1, 1), P(1, 1, 3), 0);
    EXPECT_TRUE(Stored("ИС-11", 1, 1).History);
    EXPECT_FALSE(Stored("ИС-11", 2, 1).History);
    EXPECT_FALSE(Stored("ИС-11", 3, 1).History);
    EXPECT_FALSE(Stored("ИС-12", 1, 1).History);
    HistoryMark(R, Cp("ИС-11"), P(1, 1, 1), P(1, 1, 3), 1);
    EXPECT_FALSE(Stored("ИС-11", 1, 1).History);
}

TEST_P(History, InvertingTwiceRestoresAllMarks) {
    B.Place({.Gr = "ИС-11", .Time = P(1, 1, 3)});
    B.Place({.Gr = "ИС-12", .Time = P(2, 6, 8)});
    B.Place({.Gr = "ИС-13"});
    TZanRec d;
    d.Gr = Cp("ИС-11");
    d.History = true;
    R.AddDopZan(d);
    // The range reaches far past the two-week grid, yet the unplaced lesson stays unmarked because
    // it has no start.
    HistoryMark(R, "", P(1, 1, 1), P(40, 7, 24), 2);
    EXPECT_TRUE(Stored("ИС-11", 1, 1).History);
    EXPECT_TRUE(Stored("ИС-12", 1, 1).History);
    EXPECT_FALSE(Stored("ИС-13", 1, 1).History);
    HistoryMark(R, "", P(1, 1, 1), P(40, 7, 24), 2);
    EXPECT_FALSE(Stored("ИС-11", 1, 1).History);
    EXPECT_FALSE(Stored("ИС-12", 1, 1).History);
    EXPECT_TRUE(R.DopZan[1].History);
}

TEST_P(History, ReversedRangeSelectsNothing) {
    B.Place({.Gr = "ИС-11", .Time = P(1, 2, 1)});
    // The lesson on day 2 lies between the two ends, so swapping them into order would mark it.
    HistoryMark(R, "", P(1, 3, 1), P(1, 1, 1), 0);
    EXPECT_FALSE(Stored("ИС-11", 1, 1).History);
}
