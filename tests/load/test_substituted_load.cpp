// The hours the day-to-day changes move between teachers: a substitute takes
// them from the planned teacher, a cancellation takes them from the planned
// teacher alone, a stream lesson moves once, and changes that move no
// teacher's hours, or no longer apply, count for nobody.

#include "load/SubstitutedLoad.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

namespace {

// Two weeks from Monday 07.09.2026, three hours a day. ИС-11: Математика
// (P1, two hours, Monday 1st hour of week 1), Физика (P1, Tuesday 1st
// hour), Химия (P1, Monday 1st hour of week 2); История of the stream П1
// (ИС-11 and БУ-12, stream teacher P3) on Wednesday, 1st hour.
class SubstitutedLoad : public ::testing::Test {
protected:
    TRaspisaniy Ras;
    TRasBuilder B{Ras};
    int Monday = DayNumber(DateFromCivil(2026, 9, 7));

    void SetUp() override {
        B.New().RepeatWeek(2).DayHours(1, {3, 3, 3, 3, 3}).DayHours(2, {3, 3, 3, 3, 3});
        B.StartDate(DateFromCivil(2026, 9, 7));
        B.Group({.Name = "ИС-11"}).Group({.Name = "БУ-12"});
        for (const char* kod : {"P1", "P2", "P3"})
            B.Teacher({.Kod = kod, .Fam = kod});
        for (const char* pred : {"МАТ", "ФИЗ", "ХИМ", "ИСТ"})
            B.Subject({.Gr = "ИС-11", .Kod = pred, .Name = pred, .Ned = 2});
        B.Subject({.Gr = "БУ-12", .Kod = "ИСТ", .Name = "ИСТ", .Ned = 2});
        B.Stream({.Name = "П1", .Alias = "П1", .Prep = "P3"});
        B.Place({.Gr = "ИС-11", .Pred = "МАТ", .Prep = "P1", .Time = {1, 1, 1}, .Hours = 2});
        B.Place({.Gr = "ИС-11", .Pred = "ФИЗ", .Prep = "P1", .Time = {1, 2, 1}});
        B.Place({.Gr = "ИС-11", .Pred = "ХИМ", .Prep = "P1", .Time = {2, 1, 1}});
        for (const char* gr : {"ИС-11", "БУ-12"})
            B.Place({.Gr = gr, .Pred = "ИСТ", .Prep = "P3", .Time = {1, 3, 1}, .Potok = "П1"});
    }
    void Change(const char* gr, const char* pred, int date, const TLessonChange& c) {
        Ras.Constraints.Changes.Set({Cp(gr), Cp(pred), 1, 1}, date, c);
    }
    TSubstitutedHours Of(const std::map<std::string, TSubstitutedHours>& m, const char* kod) {
        const auto it = m.find(kod);
        return it == m.end() ? TSubstitutedHours{} : it->second;
    }
};

TEST_F(SubstitutedLoad, EachChangeMovesItsLessonsHoursOnce) {
    Change("ИС-11", "МАТ", Monday, {.Prep = Cp("P2")});
    Change("ИС-11", "ФИЗ", Monday + 1, {.Cancelled = true, .Prep = Cp("P2")});
    // The stream's change is given to both of its groups: it moves one hour.
    for (const char* gr : {"ИС-11", "БУ-12"})
        Change(gr, "ИСТ", Monday + 2, {.Prep = Cp("P1")});
    const auto hours = SubstitutedHours(Ras);
    const struct {
        const char* Kod;
        int Given, Taken, Cancelled, Net;
    } cases[] = {{"P1", 2, 1, 1, -2}, {"P2", 0, 2, 0, 2}, {"P3", 1, 0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kod);
        const TSubstitutedHours h = Of(hours, c.Kod);
        EXPECT_EQ(h.Given, c.Given);
        EXPECT_EQ(h.Taken, c.Taken);
        EXPECT_EQ(h.Cancelled, c.Cancelled);
        EXPECT_EQ(h.Net(), c.Net);
    }
}

TEST_F(SubstitutedLoad, ChangesThatMoveNoTeachersHoursCountForNobody) {
    // Another room, another hour, the planned teacher named again, and a
    // change for a date the lesson is no longer planned for.
    Change("ИС-11", "МАТ", Monday, {.Aud = Cp("101"), .Hour = 2});
    Change("ИС-11", "ФИЗ", Monday + 1, {.Prep = Cp("P1")});
    Change("ИС-11", "ХИМ", Monday, {.Prep = Cp("P2")});
    EXPECT_TRUE(SubstitutedHours(Ras).empty());
}

TEST_F(SubstitutedLoad, OnlyTheDatesUpToTheLimitCount) {
    Change("ИС-11", "МАТ", Monday, {.Prep = Cp("P2")});
    Change("ИС-11", "ХИМ", Monday + 7, {.Prep = Cp("P2")});
    EXPECT_EQ(Of(SubstitutedHours(Ras), "P2").Taken, 3);
    EXPECT_EQ(Of(SubstitutedHours(Ras, Monday + 6), "P2").Taken, 2);
    EXPECT_EQ(Of(SubstitutedHours(Ras, Monday - 1), "P2").Taken, 0);
}

} // namespace
