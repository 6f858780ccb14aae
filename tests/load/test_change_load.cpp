// The load with the day-to-day changes: substituted hours count for the
// teacher who taught them, the planned hours stay beside them.

#include "load/ChangeLoad.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One week from Monday 11.01.2027. P1 teaches ИСТ to the stream П (groups
// Г1 and Г2, two hours on Monday) and МАТ in Г1 (Tuesday); P2 teaches ФИЗ in
// Г2 (Wednesday, two hours) and has one unplaced lesson.
class ChangeLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.New().Grid(1, 5, 4, 4, 20).StartDate(DateFromCivil(2027, 1, 11));
        b.Group("Г1").Group("Г2");
        for (const char* kod : {"P1", "P2", "P3"})
            b.Teacher({.Kod = kod, .Fam = kod});
        b.Stream({.Name = "П", .Prep = "P1"});
        for (const char* gr : {"Г1", "Г2"})
            stream.push_back(b.Place({.Gr = gr,
                                      .Pred = "ИСТ",
                                      .Prep = "P1",
                                      .Time = {1, 1, 1},
                                      .Hours = 2,
                                      .Potok = "П"}));
        math = b.Place({.Gr = "Г1", .Pred = "МАТ", .Prep = "P1", .Time = {1, 2, 1}});
        phys = b.Place({.Gr = "Г2", .Pred = "ФИЗ", .Prep = "P2", .Time = {1, 3, 1}, .Hours = 2});
        b.Place({.Gr = "Г2", .Pred = "ФИЗ", .Num = 2, .Prep = "P2"});
    }
    void Change(const TZanRec& z, const TLessonChange& c) {
        ras->Constraints.Changes.Set(KeyOfLesson(z), PlannedDate(*ras, z), c);
    }
    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TRasBuilder b{*ras};
    std::vector<TZanRec> stream;
    TZanRec math, phys;
};

TEST_F(ChangeLoadTest, SubstitutionsAndCancellationsBesideThePlan) {
    struct TCase {
        const char* What;
        std::function<void()> Changes;
        TChangeLoad P1, P2, P3;
    };
    const TCase cases[] = {
        {"as planned", [] {}, {3, 0, 0, 0}, {2, 0, 0, 0}, {}},
        // The stream lesson counts once, for both its records' changes.
        {"stream substituted",
         [&] {
             for (const TZanRec& z : stream)
                 Change(z, {.Prep = "P3"});
         },
         {3, 0, 2, 0},
         {2, 0, 0, 0},
         {0, 2, 0, 0}},
        {"cancelled with a substitute given",
         [&] { Change(math, {.Cancelled = true, .Prep = "P2"}); },
         {3, 0, 0, 1},
         {2, 0, 0, 0},
         {}},
        {"exchange",
         [&] {
             Change(math, {.Prep = "P2"});
             Change(phys, {.Prep = "P1", .Aud = ""});
         },
         {3, 2, 1, 0},
         {2, 1, 2, 0},
         {}},
        {"room and time only",
         [&] { Change(math, {.Hour = 3, .Note = Cp("перенос")}); },
         {3, 0, 0, 0},
         {2, 0, 0, 0},
         {}},
    };
    for (const TCase& c : cases) {
        ras->Constraints.Changes = TChanges{};
        c.Changes();
        const TChangeLoads loads = ChangeLoads(*ras);
        EXPECT_EQ(ChangeLoadOf(loads, "P1"), c.P1) << c.What;
        EXPECT_EQ(ChangeLoadOf(loads, "P2"), c.P2) << c.What;
        EXPECT_EQ(ChangeLoadOf(loads, "P3"), c.P3) << c.What;
    }
}

TEST_F(ChangeLoadTest, StaleChangeDoesNotCount) {
    Change(math, {.Prep = "P3"});
    EXPECT_EQ(ChangeLoadOf(ChangeLoads(*ras), "P3").SubstituteIn, 1);
    // Planned anew for Thursday, the Tuesday change no longer applies.
    b.Place({.Gr = "Г1", .Pred = "МАТ", .Prep = "P1", .Time = {1, 4, 1}});
    const TChangeLoads loads = ChangeLoads(*ras);
    EXPECT_EQ(ChangeLoadOf(loads, "P3").SubstituteIn, 0);
    EXPECT_EQ(ChangeLoadOf(loads, "P1").Taught(), 3);
}

} // namespace
