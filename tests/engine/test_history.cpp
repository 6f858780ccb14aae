#include "EngineFixture.h"

#include "engine/History.h"
#include "model/DateTime.h"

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

TEST_P(History, MarksFollowTheChangesOfTheirDates) {
    B.StartDate(DateFromCivil(2027, 1, 11)); // week 1 day 1 is Monday 11.01.2027
    const int mon = DayNumber(DateFromCivil(2027, 1, 11));
    TChanges& ch = R.Constraints.Changes;
    // Lesson 1 planned for Monday is moved to Tuesday; lesson 2 planned for
    // Tuesday is moved to Monday's hour 6; lesson 3 is cancelled, lesson 4 is
    // moved to hour 7 of its own day.
    const TZanRec moved = B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-11", .Num = 2, .Time = P(1, 2, 1)});
    const TZanRec cancelled = B.Place({.Gr = "ИС-11", .Num = 3, .Time = P(1, 1, 2)});
    B.Place({.Gr = "ИС-11", .Num = 4, .Time = P(1, 1, 3)});
    ch.Set(KeyOfLesson(moved), mon, {.NewDate = mon + 1});
    ch.Set({Cp("ИС-11"), Cp("Мат"), 2, 1}, mon + 1, {.Hour = 6, .NewDate = mon});
    ch.Set(KeyOfLesson(cancelled), mon, {.Cancelled = true});
    ch.Set({Cp("ИС-11"), Cp("Мат"), 4, 1}, mon, {.Hour = 7});
    // Monday's hours 1..6.
    HistoryMark(R, "", P(1, 1, 1), P(1, 1, 6), 0);
    EXPECT_FALSE(Stored("ИС-11", 1, 1).History); // taught on Tuesday
    EXPECT_TRUE(Stored("ИС-11", 2, 1).History);  // taught on Monday
    EXPECT_FALSE(Stored("ИС-11", 3, 1).History); // cancelled
    EXPECT_FALSE(Stored("ИС-11", 4, 1).History); // taught at hour 7
    // Inverting never marks the cancelled lesson, and takes a mark off it.
    TZanRec marked = Stored("ИС-11", 3, 1);
    marked.History = true;
    R.SetZan(marked);
    HistoryMark(R, "", P(1, 1, 1), P(1, 2, 8), 2);
    EXPECT_TRUE(Stored("ИС-11", 1, 1).History);
    EXPECT_FALSE(Stored("ИС-11", 2, 1).History);
    EXPECT_FALSE(Stored("ИС-11", 3, 1).History);
    EXPECT_TRUE(Stored("ИС-11", 4, 1).History);
}
