// The substitutes and rooms suggested for a lesson of a date, with the other
// changes of that date laid over the plan.

#include "engine/Substitutes.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>

namespace {

// Two weeks from Monday 11.01.2027, five days of six hours. P1 teaches МАТ
// in Г1 on Tuesday's hours 1-2 and is absent that day; the other teachers
// are the candidates.
class Substitutes : public ::testing::Test {
protected:
    void SetUp() override {
        b.New().Grid(2, 5, 6, 6, 30).StartDate(DateFromCivil(2027, 1, 11));
        b.Group("Г1").Group("Г2").Group("Г3");
        for (const char* kod : {"P1", "P2", "P3", "P4", "P5", "P6", "P7"})
            b.Teacher({.Kod = kod,
                       .Fam = std::string("Фам") + kod,
                       .Kat = std::string(kod) == "P4" ? "первая" : "высшая"});
        b.Subject({.Gr = "Г1", .Kod = "МАТ", .Name = "Математика", .Alias = "Мат"});
        b.Subject({.Gr = "Г2", .Kod = "М2", .Name = "Математика"});
        b.Subject({.Gr = "Г3", .Kod = "МАТ", .Name = "Математика"});
        b.Room({.Kod = "101", .V = 30}).Room({.Kod = "102", .V = 20}).Room({.Kod = "103", .V = 40});
        b.Room({.Kod = "104", .V = 25});
        lesson = b.Place(
            {.Gr = "Г1", .Pred = "МАТ", .Prep = "P1", .Aud = "101", .Time = {1, 2, 1}, .Hours = 2});
        // P2 teaches the same subject code in Г3, P3 the same subject name
        // under another code in Г2; both on another day.
        b.Place({.Gr = "Г3", .Pred = "МАТ", .Prep = "P2", .Time = {1, 1, 1}});
        b.Place({.Gr = "Г2", .Pred = "М2", .Prep = "P3", .Time = {1, 1, 2}});
        // P5 is busy on Tuesday's hour 2 in room 102.
        b.Place({.Gr = "Г2", .Pred = "ФИЗ", .Prep = "P5", .Aud = "102", .Time = {1, 2, 2}});
        // P6 teaches МАТ in Г3 too, but has two more hours that Tuesday.
        b.Place({.Gr = "Г3", .Pred = "МАТ", .Num = 2, .Prep = "P6", .Time = {1, 2, 4}, .Hours = 2});
        ras->Constraints.Changes.Absences.push_back({"P1", tue, tue, 0, ""});
    }
    TChangedLesson Affected() const { return ChangedLesson(*ras, ras->FindZan(lesson)); }
    static std::vector<std::string> Codes(const std::vector<TSubstitute>& s) {
        std::vector<std::string> codes;
        for (const TSubstitute& x : s)
            codes.push_back(x.Prep);
        return codes;
    }
    static std::vector<std::string> Codes(const std::vector<TRoomOption>& s) {
        std::vector<std::string> codes;
        for (const TRoomOption& x : s)
            codes.push_back(x.Aud);
        return codes;
    }
    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TRasBuilder b{*ras};
    TZanRec lesson;
    const int tue = DayNumber(DateFromCivil(2027, 1, 12));
};

TEST_F(Substitutes, FreeTeachersBestFirstWithTheirReasons) {
    const TChangedLesson c = Affected();
    ASSERT_TRUE(c.TeacherAway);
    const auto s = SuggestTeachers(*ras, c);
    // The same subject first (fewer hours that day first), then the same
    // category, then the rest; P1 is absent, P5 busy.
    EXPECT_EQ(Codes(s), (std::vector<std::string>{"P2", "P3", "P6", "P7", "P4"}));
    EXPECT_TRUE(s[0].SameSubject);
    EXPECT_TRUE(s[0].SameCategory);
    EXPECT_EQ(s[0].Reason, "ведёт Мат в Г3, та же категория, свободен; в этот день 0 ч, "
                           "за период 1 ч");
    EXPECT_TRUE(s[1].SameSubject); // by the subject's name
    EXPECT_EQ(s[2].DayHours, 2);
    EXPECT_EQ(s[2].PeriodHours, 2);
    EXPECT_FALSE(s[4].SameCategory);
    EXPECT_EQ(Codes(SuggestTeachers(*ras, c, 2)), (std::vector<std::string>{"P2", "P3"}));
}

TEST_F(Substitutes, ConstraintsAndDayMaximumLeaveTeachersOut) {
    // P2 is unavailable at Tuesday's hour 2 of every week; P6 may teach
    // three hours a day and already has two.
    ras->Constraints.PrepOff["P2"].Set(0, 2, 2, true);
    ras->Constraints.PrepDayMax["P6"] = 3;
    ras->Constraints.PrepDayMax["P3"] = 2; // two hours exactly fit
    EXPECT_EQ(Codes(SuggestTeachers(*ras, Affected())),
              (std::vector<std::string>{"P3", "P7", "P4"}));
}

TEST_F(Substitutes, OtherChangesOfTheDateCount) {
    TChanges& ch = ras->Constraints.Changes;
    // P5's lesson is cancelled: P5 is free. P7 substitutes elsewhere at hour
    // 1: busy. P4 is absent at hour 2 only: away. P3's Monday lesson moved
    // to Tuesday's hour 2: busy.
    ch.Set({Cp("Г2"), Cp("ФИЗ"), 1, 1}, tue, {.Cancelled = true});
    b.Place({.Gr = "Г3", .Pred = "ХИМ", .Prep = "P6", .Time = {1, 2, 1}});
    ch.Set({Cp("Г3"), Cp("ХИМ"), 1, 1}, tue, {.Prep = "P7"});
    ch.Absences.push_back({"P4", tue, tue, 0b10, ""});
    ch.Set({Cp("Г2"), Cp("М2"), 1, 1}, tue - 1, {.Hour = 2, .NewDate = tue});
    EXPECT_EQ(Codes(SuggestTeachers(*ras, Affected())),
              (std::vector<std::string>{"P2", "P6", "P5"}));
}

TEST_F(Substitutes, ChangedHourIsTheOneAsked) {
    // Moved to hours 3-4 of the same day, P6 (hours 4-5) is busy, P5 (hour
    // 2) free, after P7 for its hour that day.
    ras->Constraints.Changes.Set(KeyOfLesson(lesson), tue, {.Hour = 3});
    EXPECT_EQ(Codes(SuggestTeachers(*ras, Affected())),
              (std::vector<std::string>{"P2", "P3", "P7", "P5", "P4"}));
}

TEST_F(Substitutes, StreamRecordsAreOneLesson) {
    b.Stream({.Name = "П", .Prep = "P7"});
    b.Place(
        {.Gr = "Г2", .Pred = "ИСТ", .Prep = "P7", .Aud = "103", .Time = {1, 3, 1}, .Potok = "П"});
    const TZanRec other = b.Place(
        {.Gr = "Г3", .Pred = "ИСТ", .Prep = "P7", .Aud = "103", .Time = {1, 3, 1}, .Potok = "П"});
    const TChangedLesson c = ChangedLesson(*ras, ras->FindZan(other));
    // The stream's other group's record does not make its teacher or room busy.
    EXPECT_FALSE(TeacherBusyOn(*ras, "P7", tue + 1, 1, 1, &c));
    EXPECT_TRUE(TeacherBusyOn(*ras, "P7", tue + 1, 1, 1, nullptr));
    const TChangedDayIndex day(*ras, tue + 1);
    EXPECT_FALSE(day.RoomBusy("103", 1, &c));
    EXPECT_TRUE(day.RoomBusy("103", 1, nullptr));
    EXPECT_EQ(std::popcount(day.TeacherHours("P7")), 1);
}

TEST_F(Substitutes, RoomsPossibleFirstThenTightestThatSeats) {
    ras->Gr[ras->FindGr(Cp("Г1"))].PeapCount = 22;
    b.PosAud("Г1", "МАТ", 1, {"103", "102"});
    // 102 is busy at hour 2, 101 is the lesson's own; of the other rooms 104
    // seats 22 most tightly.
    EXPECT_EQ(Codes(SuggestRooms(*ras, Affected())), (std::vector<std::string>{"103", "104"}));
    // With P5's lesson cancelled 102 is free again, but seats too few.
    ras->Constraints.Changes.Set({Cp("Г2"), Cp("ФИЗ"), 1, 1}, tue, {.Cancelled = true});
    const auto rooms = SuggestRooms(*ras, Affected());
    EXPECT_EQ(Codes(rooms), (std::vector<std::string>{"103", "102", "104"}));
    EXPECT_EQ(rooms[0].Reason, "возможная аудитория занятия, 40 мест, свободна");
    EXPECT_EQ(rooms[1].Reason, "возможная аудитория занятия, 20 мест, меньше, чем студентов, "
                               "свободна");
    // Unavailable rooms are passed over.
    ras->Constraints.AudOff["103"].Set(0, 2, 1, true);
    EXPECT_EQ(Codes(SuggestRooms(*ras, Affected(), 1)), (std::vector<std::string>{"102"}));
}

TEST_F(Substitutes, FinderAnswersAsTheSingleCalls) {
    TSubstituteFinder finder(*ras);
    const TChangedDayIndex& day = finder.Day(tue);
    for (const TChangedLesson& c : day.Lessons()) {
        EXPECT_EQ(Codes(finder.Teachers(c)), Codes(SuggestTeachers(*ras, c)));
        EXPECT_EQ(Codes(finder.Rooms(c)), Codes(SuggestRooms(*ras, c)));
    }
    EXPECT_EQ(&finder.Day(tue), &day); // made once
    EXPECT_EQ(finder.PeriodHours("P6"), 2);
}

} // namespace
