// The day-to-day changes: dates of the grid, a date as changed, the file
// section, and what deletions take with them.

#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "support/FileBytes.h"
#include "support/RasBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the parser from a table in which near misses sit beside the two accepted spellings, then
// formats the same day number back, which yields the dotted form.
TEST(DayText, ReadsBothFormsOfRealDatesOnly) {
    const int jan11 = DayNumber(DateFromCivil(2027, 1, 11));
    struct TCase {
        const char* Text;
        bool Ok;
    };
    // 31.02.2027 and 2027-13-01 have the right shape but name no real day. 1.1.2027 lacks the
    // leading zeros, and 11.01.2027x has a character left over after a full date.
    for (const TCase& c :
         {TCase{"11.01.2027", true}, TCase{"2027-01-11", true}, TCase{"31.02.2027", false},
          TCase{"2027-13-01", false}, TCase{"1.1.2027", false}, TCase{"11.01.2027x", false},
          TCase{"", false}, TCase{"aa.bb.cccc", false}}) {
        int date = 0;
        EXPECT_EQ(ParseDayText(c.Text, date), c.Ok) << c.Text;
        // The parsed number is compared only on success, so the test fixes nothing about what a
        // failed parse leaves in date.
        if (c.Ok) {
            EXPECT_EQ(date, jan11) << c.Text;
        }
    }
    EXPECT_EQ(DayText(jan11), "11.01.2027");
}

// Two weeks from Monday 11.01.2027, five days of four hours; two groups,
// teachers P1 and P2, rooms 101 and 102.
class ChangedDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.New().Grid(2, 5, 4, 4, 20).StartDate(DateFromCivil(2027, 1, 11));
        b.Group("Г1").Group("Г2");
        b.Teacher({.Kod = "P1", .Fam = "Первый"}).Teacher({.Kod = "P2", .Fam = "Второй"});
        b.Room({.Kod = "101"}).Room({.Kod = "102"});
        // Time is week, day, hour: {1, 2, 1} is Tuesday 12.01.2027, first hour. The order of these
        // three calls matters, since the tests index the day's lessons in list order.
        b.Place(
            {.Gr = "Г1", .Pred = "МАТ", .Num = 1, .Prep = "P1", .Aud = "101", .Time = {1, 2, 1}});
        b.Place(
            {.Gr = "Г1", .Pred = "МАТ", .Num = 2, .Prep = "P1", .Aud = "101", .Time = {1, 2, 3}});
        b.Place(
            {.Gr = "Г2", .Pred = "ФИЗ", .Num = 1, .Prep = "P2", .Aud = "102", .Time = {1, 3, 2}});
    }
    // Builds the key under which a change is stored, always for subgroup 1, with the texts
    // converted to the document's encoding.
    TLessonKey Key(const char* gr, const char* pred, int num) { return {Cp(gr), Cp(pred), num, 1}; }
    TChanges& Changes() { return ras->Constraints.Changes; }
    // Must stay declared before b, which binds a reference to *ras while the members are
    // initialised.
    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TRasBuilder b{*ras};
    // Dates are whole day numbers, so adding 7 gives the same weekday a week later.
    const int tue = DayNumber(DateFromCivil(2027, 1, 12));
    const int wed = tue + 1;
};

TEST_F(ChangedDayTest, DatesOfTheGrid) {
    EXPECT_EQ(GridDate(*ras, 1, 2), tue);
    const TGridDay d = FindGridDay(*ras, tue + 7);
    EXPECT_EQ(d.Ned, 2);
    EXPECT_EQ(d.Day, 2);
    // The grid holds two weeks, so tue + 14, Tuesday 26.01.2027, falls just past its end.
    EXPECT_FALSE(FindGridDay(*ras, tue + 14).InGrid());
    EXPECT_FALSE(FindGridDay(*ras, tue - 2).InGrid()); // the Sunday before
}

TEST_F(ChangedDayTest, AsPlannedWithoutChanges) {
    const auto day = ChangedDay(*ras, tue);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].Prep, "P1");
    EXPECT_EQ(day[0].Hour, 1);
    EXPECT_FALSE(day[0].Affected());
    EXPECT_TRUE(ChangedDay(*ras, tue + 7).empty());
}

// The hour mask has its lowest bit for hour 1, so 0b1100 covers hours 3 and 4: the lesson at hour
// 3 is hit and the one at hour 1 is not.
TEST_F(ChangedDayTest, AbsenceMarksTheTeachersLessonsOfItsHours) {
    // Away on Tuesday's hours 3 and 4 only.
    Changes().Absences.push_back({"P1", tue, tue, 0b1100, ""});
    const auto day = ChangedDay(*ras, tue);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_FALSE(day[0].TeacherAway);
    EXPECT_TRUE(day[1].TeacherAway);
    // A substitute takes it off the list of lessons that need one.
    Changes().Set(Key("Г1", "МАТ", 2), tue, {.Prep = "P2"});
    const auto changed = ChangedDay(*ras, tue);
    EXPECT_FALSE(changed[1].TeacherAway);
    EXPECT_EQ(changed[1].Prep, "P2");
    EXPECT_TRUE(changed[1].Affected());
    EXPECT_EQ(ras->Zan[ras->FindZan(b.Record({.Gr = "Г1", .Pred = "МАТ", .Num = 2}))].Prep,
              "P1"); // the plan stays
}

TEST_F(ChangedDayTest, MovedLessonShowsOnBothDates) {
    // The move keeps the lesson in its planned day's list, so Tuesday still has two entries, and
    // adds it to Wednesday's.
    Changes().Set(Key("Г1", "МАТ", 1), tue, {.Hour = 2, .NewDate = wed});
    const auto from = ChangedDay(*ras, tue);
    ASSERT_EQ(from.size(), 2u);
    EXPECT_TRUE(from[0].MovedAway(tue));
    const auto to = ChangedDay(*ras, wed);
    ASSERT_EQ(to.size(), 2u); // its own Физ and the moved МАТ, in list order
    EXPECT_TRUE(to[0].MovedIn(wed));
    EXPECT_EQ(to[0].Hour, 2);
    EXPECT_FALSE(to[1].MovedIn(wed));
}

TEST_F(ChangedDayTest, ChangeOfARePlannedLessonIsStale) {
    Changes().Set(Key("Г1", "МАТ", 1), tue, {.Cancelled = true});
    EXPECT_TRUE(StaleChanges(*ras).empty());
    // Placing the same key again moves the plan to Thursday, while the stored change still carries
    // Tuesday's date and so no longer matches.
    b.Place({.Gr = "Г1", .Pred = "МАТ", .Num = 1, .Prep = "P1", .Time = {1, 4, 1}});
    ASSERT_EQ(StaleChanges(*ras).size(), 1u);
    // It no longer cancels the lesson on its new date.
    const auto thu = ChangedDay(*ras, tue + 2);
    ASSERT_EQ(thu.size(), 1u);
    EXPECT_FALSE(thu[0].Cancelled);
}

TEST_F(ChangedDayTest, SectionReadsBackAndDeletionsForgetTheirChanges) {
    Changes().Absences.push_back({"P1", tue, tue + 2, 0, Cp("болен")});
    Changes().Set(Key("Г1", "МАТ", 1), tue, {.Prep = "P2", .Aud = "102", .Note = Cp("замена")});
    Changes().Set(Key("Г2", "ФИЗ", 1), wed, {.Cancelled = true});
    TTempDir tmp;
    ras->FileName = tmp.File("c.rsp");
    ras->SaveRas(0);
    auto back = std::make_unique<TRaspisaniy>();
    back->LoadRas(ras->FileName, false);
    EXPECT_EQ(back->LoadedVersion, 17);
    // Compares the whole set of changes, so the absence with its reason and both lesson changes
    // must survive the file.
    EXPECT_TRUE(back->Constraints.Changes == Changes());

    // From here the change of МАТ loses one field at a time: first the room, then the substitute,
    // until only the note is left. Find's result is dereferenced directly, so the change must
    // still be stored at each step.
    ForgetRoomChanges(Changes(), "102");
    EXPECT_EQ(Changes().Find(Key("Г1", "МАТ", 1), tue)->Aud, "");
    ForgetTeacherChanges(Changes(), "P2");
    EXPECT_EQ(Changes().Find(Key("Г1", "МАТ", 1), tue)->Prep, "");
    ForgetTeacherChanges(Changes(), "P1");
    EXPECT_TRUE(Changes().Absences.empty());
    // Removes the cancellation of ФИЗ, the only change of Г2, which brings the stored lesson
    // changes from two to one.
    ForgetGroupChanges(Changes(), Cp("Г2"));
    EXPECT_EQ(Changes().Lessons.size(), 1u); // the note keeps Г1's change
    ForgetSubjectChanges(Changes(), Cp("Г1"), Cp("МАТ"));
    EXPECT_TRUE(Changes().Empty());
}

} // namespace
