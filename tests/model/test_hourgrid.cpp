// Hour grid: adding, editing and deleting weeks, dating, row numbering and the
// next-hour step.

#include "RefFixture.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <gtest/gtest.h>
#include <limits>

#include <functional>
#include <memory>
#include <string>

namespace {

TNedRec DefaultWeek() {
    TNedRec w;
    w.AH = 30;
    for (int d = 1; d <= 6; ++d) {
        w.Days[d].WH = 8;
        w.Days[d].AH = 5;
    }
    return w;
}

// A two-hour lesson without a type, in room 101.
TZanRec PlacedLesson(int num, TTimePos t) {
    return LessonRecord(
        {.Gr = "ИС-11", .Pred = "Мат", .Num = num, .Aud = "101", .Time = t, .Hours = 2, .TZ = ""});
}

using reftest::Message;

class HourGrid : public ::testing::Test {
protected:
    std::unique_ptr<TRaspisaniy> R = std::make_unique<TRaspisaniy>();
    TScriptedHost Host;
    void SetUp() override { R->SetHost(&Host); }
};

TEST_F(HourGrid, AddNedAppendsRecomputesAndDates) {
    TNedRec w = DefaultWeek();
    w.AH = 100;             // above the week's hours: lowered to them
    w.Days[3].AH = 12;      // above the day's hours: lowered to them
    w.Days[3].Date = 12345; // dates are recomputed from the start date
    R->AddNed(w);
    EXPECT_EQ(R->NedCount, 2);
    EXPECT_EQ(R->Ned[2].WH, 48);
    EXPECT_EQ(R->Ned[2].AH, 48);
    EXPECT_EQ(R->Ned[2].Days[3].AH, 8);
    EXPECT_EQ(R->AllWH, 96);
    EXPECT_EQ(R->AllAH, 78);
    EXPECT_EQ(R->Ned[2].Days[1].Date, R->StartDate + 7);
    EXPECT_EQ(R->Ned[2].Days[3].Date, R->StartDate + 9);
    EXPECT_GE(Host.Rebuilds, 1);
}

TEST_F(HourGrid, AddNedRefusesTheFiftyFourthWeek) {
    for (int i = 2; i <= MaxNed; ++i)
        R->AddNed(DefaultWeek());
    ASSERT_EQ(R->NedCount, 53);
    const int allWH = R->AllWH;
    EXPECT_EQ(Message([&] { R->AddNed(DefaultWeek()); }),
              "Время не резина! Количество недель НЕ может превышать 53");
    EXPECT_EQ(R->NedCount, 53);
    EXPECT_EQ(R->AllWH, allWH);
}

TEST_F(HourGrid, EditNedRefusesWeeksThatDoNotExist) {
    R->AddNed(DefaultWeek());
    for (int number : {0, -3, 3}) {
        EXPECT_EQ(Message([&] { R->EditNed(TNedRec{}, number); }),
                  "Очень смешно! У Вас в расписании и недель-то таких нет " +
                      std::to_string(number));
    }
    EXPECT_EQ(R->Ned[1].WH, 48);
    EXPECT_EQ(R->Ned[2].WH, 48);
}

TEST_F(HourGrid, ShorteningADayUnplacesOnlyLessonsStartingAtRemovedHours) {
    R->AddNed(DefaultWeek());
    R->AddNed(DefaultWeek());
    const TTimePos kept[] = {{2, 3, 6}, {2, 3, 1}, {1, 3, 8}, {3, 3, 7}, {2, 4, 8}};
    const TTimePos lost[] = {{2, 3, 7}, {2, 3, 8}};
    int num = 1;
    for (auto t : kept)
        R->SetZan(PlacedLesson(num++, t));
    for (auto t : lost)
        R->SetZan(PlacedLesson(num++, t));
    TZanRec dop = PlacedLesson(1, {2, 3, 8});
    R->SetDopZan(dop);
    R->DopZan.Set(1, dop);

    TNedRec w = R->Ned[2];
    w.Days[3].WH = 6;
    w.Days[3].AH = 4;
    w.AH = 20;
    R->EditNed(w, 2);

    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(R->Zan[k].Time, kept[k - 1]) << k;
    for (int k = 6; k <= 7; ++k) {
        EXPECT_EQ(R->Zan[k].Time, R->NoTime) << k;
        EXPECT_EQ(R->Zan[k].Aud.Str(), Cp("101")) << "only the time is taken away";
    }
    EXPECT_EQ(R->DopZan[1].Time, (TTimePos{2, 3, 8})) << "additional lessons are never touched";
    EXPECT_EQ(R->Ned[2].Days[3].WH, 6);
    EXPECT_EQ(R->Ned[2].Days[3].AH, 4);
    EXPECT_EQ(R->Ned[2].WH, 46);
    EXPECT_EQ(R->Ned[2].AH, 20);
    EXPECT_EQ(R->AllWH, 48 + 46 + 48);
}

TEST_F(HourGrid, EditNedKeepsALongLessonThatStartsInTime) {
    R->SetZan(PlacedLesson(1, {1, 1, 7})); // two hours: now reaches past the day
    TNedRec w = R->Ned[1];
    w.Days[1].WH = 7;
    R->EditNed(w, 1);
    EXPECT_EQ(R->Zan[1].Time, (TTimePos{1, 1, 7}));
}

TEST_F(HourGrid, EditNedLimitsAndRaisedHours) {
    R->SetZan(PlacedLesson(1, {1, 2, 8}));
    struct Case {
        int wh, ah, weekAH;
        int wantWH, wantAH, wantWeekAH;
    } cases[] = {
        {10, 9, 30, 10, 9, 30},   // raised hours take the given limit
        {10, 12, 30, 10, 10, 30}, // a day limit above the hours is lowered
        {8, 3, 500, 8, 3, 48},    // a week limit above the hours is lowered
        {0, 5, 30, 0, 0, 30},     // a day without hours has no limit either
    };
    for (const Case& c : cases) {
        R->EditNed(DefaultWeek(), 1);
        TNedRec w = DefaultWeek();
        w.Days[5].WH = c.wh;
        w.Days[5].AH = c.ah;
        w.AH = c.weekAH;
        R->EditNed(w, 1);
        EXPECT_EQ(R->Ned[1].Days[5].WH, c.wantWH);
        EXPECT_EQ(R->Ned[1].Days[5].AH, c.wantAH);
        EXPECT_EQ(R->Ned[1].AH, c.wantWeekAH);
        EXPECT_EQ(R->Ned[1].WH, 40 + c.wantWH);
    }
    EXPECT_EQ(R->Zan[1].Time, (TTimePos{1, 2, 8})) << "other days unplace nothing";
}

TEST_F(HourGrid, EditNedRedatesTheGrid) {
    R->Ned[1].Days[4].Date = 0;
    R->SetkaLinkDate = false;
    R->EditNed(DefaultWeek(), 1);
    EXPECT_EQ(R->Ned[1].Days[4].Date, R->StartDate + 3);
    EXPECT_TRUE(R->SetkaLinkDate);
}

TEST_F(HourGrid, DelNed) {
    EXPECT_EQ(Message([&] { R->DelNed(); }),
              "В 5-том измерении учить детей будете? Нельзя удалять последнюю неделю");
    EXPECT_EQ(R->NedCount, 1);

    R->AddNed(DefaultWeek());
    TNedRec small = DefaultWeek();
    small.Days[1].WH = 2;
    R->AddNed(small);
    R->SetZan(PlacedLesson(1, {3, 1, 1}));
    R->SetZan(PlacedLesson(2, {2, 1, 1}));
    R->SetZan(PlacedLesson(3, {3, 6, 8}));
    R->SetZan(PlacedLesson(4, {1, 1, 1}));
    R->DelNed();
    EXPECT_EQ(R->NedCount, 2);
    EXPECT_EQ(R->Zan[1].Time, R->NoTime);
    EXPECT_EQ(R->Zan[2].Time, (TTimePos{2, 1, 1}));
    EXPECT_EQ(R->Zan[3].Time, R->NoTime);
    EXPECT_EQ(R->Zan[4].Time, (TTimePos{1, 1, 1}));
    EXPECT_EQ(R->AllWH, 96);
}

TEST_F(HourGrid, SetStartDateGoesBackToMonday) {
    R->AddNed(DefaultWeek());
    const double monday = DateFromCivil(2001, 9, 3);
    ASSERT_EQ(DayOfWeek(monday), 1);
    for (int back = 0; back <= 6; ++back) {
        R->SetkaLinkDate = false;
        R->SetStartDate(monday + back);
        EXPECT_EQ(R->StartDate, monday) << back;
        EXPECT_TRUE(R->SetkaLinkDate);
    }
    for (int n = 1; n <= 2; ++n)
        for (int d = 1; d <= 7; ++d)
            EXPECT_EQ(R->Ned[n].Days[d].Date, monday + (n - 1) * 7 + (d - 1));
    R->SetStartDate(DateFromCivil(2001, 9, 9)); // a Sunday
    EXPECT_EQ(R->StartDate, DateFromCivil(2001, 9, 3));
    R->SetStartDate(DateFromCivil(2001, 9, 9) + 0.75); // the time of day is kept
    EXPECT_EQ(R->StartDate, DateFromCivil(2001, 9, 3) + 0.75);
}

// A damaged file can hold any finite day number; dating the grid from one
// whose days a step of one cannot reach (or that no integer holds) must end.
TEST_F(HourGrid, SetStartDateEndsForHugeDates) {
    for (const double date : {1e17, 1e17 + 16, 1e17 + 32, 1e17 + 48, 1e300, -1e300}) {
        R->SetStartDate(date);
        EXPECT_LE(R->StartDate, date);
        EXPECT_GE(DayOfWeek(R->StartDate), 1);
        EXPECT_LE(DayOfWeek(R->StartDate), 7);
    }
}

TEST_F(HourGrid, RowToTimeDefaultWeek) {
    struct Case {
        int row;
        TTimePos want;
    } cases[] = {
        {1, {1, 1, 0}},      {2, {1, 1, 1}},     {9, {1, 1, 8}},
        {10, {1, 2, 0}},     {54, {1, 6, 8}},    {55, {1, 7, 0}},
        {56, UndefinedTime}, {0, UndefinedTime}, {-1, UndefinedTime},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R->RowToTime(c.row), c.want) << c.row;
}

TEST_F(HourGrid, RowToTimeAcrossWeeks) {
    R->AddNed(DefaultWeek());
    TNedRec w = DefaultWeek();
    w.Days[1].WH = 0;
    w.Days[2].WH = 3;
    R->AddNed(w);
    struct Case {
        int row;
        TTimePos want;
    } cases[] = {
        {56, {2, 1, 0}},
        {57, {2, 1, 1}},
        {110, {2, 7, 0}},
        {111, {3, 1, 0}},
        {112, {3, 2, 0}},
        {115, {3, 2, 3}},
        {116, {3, 3, 0}},
        {111 + 1 + 4 + 4 * 9 + 1 - 1, {3, 7, 0}},
        {111 + 1 + 4 + 4 * 9 + 1, UndefinedTime},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R->RowToTime(c.row), c.want) << c.row;
}

TEST_F(HourGrid, RowToTimeFollowsEveryChangeOfTheGrid) {
    EXPECT_EQ(R->RowToTime(56), UndefinedTime);
    R->AddNed(DefaultWeek());
    EXPECT_EQ(R->RowToTime(56), (TTimePos{2, 1, 0}));
    TNedRec w = DefaultWeek();
    w.Days[1].WH = 2;
    R->EditNed(w, 1);
    EXPECT_EQ(R->RowToTime(50), (TTimePos{2, 1, 0}));
    R->DelNed();
    EXPECT_EQ(R->RowToTime(50), UndefinedTime);
    R->Ned[1].Days[1].WH = 8; // direct edits (as a file load makes) count too
    EXPECT_EQ(R->RowToTime(55), (TTimePos{1, 7, 0}));
}

TEST_F(HourGrid, NextTime) {
    R->AddNed(DefaultWeek());
    struct Case {
        TTimePos from, want;
    } cases[] = {
        {{1, 1, 1}, {1, 1, 2}},
        {{1, 1, 8}, {1, 2, 1}},
        {{1, 6, 8}, {2, 1, 1}}, // Sunday has no hours
        {{1, 7, 0}, {2, 1, 1}},
        {{1, 1, 0}, {1, 1, 1}}, // a header row steps to its day's first hour
        {{2, 6, 7}, {2, 6, 8}},
        {{2, 6, 8}, UndefinedTime},
        {{3, 1, 1}, UndefinedTime},
        {UndefinedTime, UndefinedTime},
        {{0, 0, 0}, UndefinedTime},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R->NextTime(c.from), c.want)
            << c.from.Ned << "," << c.from.Day << "," << c.from.Hour;
}

TEST_F(HourGrid, NextTimeVisitsEveryHourOnce) {
    R->AddNed(DefaultWeek());
    TNedRec w = DefaultWeek();
    w.Days[2].WH = 0;
    w.Days[7].WH = 2;
    R->AddNed(w);
    int hours = 0;
    TTimePos prev{1, 1, 0};
    for (TTimePos t = R->NextTime(prev); t.Defined(); t = R->NextTime(t)) {
        ASSERT_LE(t.Hour, R->Ned[t.Ned].Days[t.Day].WH);
        ++hours;
    }
    EXPECT_EQ(hours, R->AllWH);
}

TEST_F(HourGrid, StrayPositionsStayInsideTheGrid) {
    const int big = std::numeric_limits<int>::max();
    const TTimePos stray[] = {{1, 9, 3},   {1, -4, 2},  {-1, 2, 3},  {1, 1, -7},
                              {40, 7, 99}, {1, 1, big}, {1, big, 1}, {1, big, big}};
    for (auto p : stray) {
        const TTimePos t = R->NextTime(p);
        EXPECT_TRUE(t == UndefinedTime ||
                    (t.Ned == 1 && t.Day >= 1 && t.Day <= 6 && t.Hour >= 1 && t.Hour <= 8))
            << p.Ned << "," << p.Day << "," << p.Hour;
    }
    // An hour past the end of its day steps to the next day's first hour.
    EXPECT_EQ(R->NextTime(TTimePos{1, 1, big}), (TTimePos{1, 2, 1}));
    EXPECT_EQ(R->NextTime(TTimePos{1, big, 1}), UndefinedTime);
    R->Ned[1].Days[1].WH = big; // as a damaged file may give it
    EXPECT_EQ(R->NextTime(TTimePos{1, 1, big}), (TTimePos{1, 2, 1}));
    EXPECT_EQ(R->NextTime(TTimePos{1, 1, big - 1}), (TTimePos{1, 1, big}));
}

} // namespace
