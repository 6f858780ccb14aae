// The edit commands of the day-to-day changes: what they store, that each is
// one undo step, and that bad input is refused with a message and changes
// nothing.

#include "edit/Commands.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/StepNames.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// One week from Monday 11.01.2027: Monday..Friday of four hours, Saturday of
// two. P1 teaches МАТ in Г1 on Tuesday's hour 1 and, in stream П with Г2,
// ИСТ on Wednesday's hour 2; P2 teaches Г2 on Tuesday's hour 2.
class ChangeCommands : public ::testing::Test {
protected:
    // Every test starts from this plan, so the cases below depend on its exact hours: on Tuesday
    // P1 and room 101 are taken at hour 1, P2 and room 102 at hour 2.
    void SetUp() override {
        b.New().Grid(1, 6, 4, 4, 24).StartDate(DateFromCivil(2027, 1, 11));
        // Grid gives all six days four hours; this cuts Saturday to two, which puts hour 3 past
        // the end of that day while it is still valid on the others.
        b.DayHours(1, {4, 4, 4, 4, 4, 2});
        b.Group("Г1").Group("Г2");
        // P3 teaches nothing in the plan, so as a substitute this teacher can be refused only for
        // an absence.
        for (const auto& [kod, fam] :
             {std::pair{"P1", "Первый"}, std::pair{"P2", "Второй"}, std::pair{"P3", "Третий"}})
            b.Teacher({.Kod = kod, .Fam = fam, .Imya = "Анна", .Otch = "Юрьевна"});
        b.Room({.Kod = "101"}).Room({.Kod = "102"});
        b.Stream({.Name = "П", .Prep = "P1"});
        math = b.Place({.Gr = "Г1", .Pred = "МАТ", .Prep = "P1", .Aud = "101", .Time = {1, 2, 1}});
        b.Place({.Gr = "Г2", .Pred = "ФИЗ", .Prep = "P2", .Aud = "102", .Time = {1, 2, 2}});
        // One stream lesson is stored as two records, one for each group, with the same stream,
        // teacher and hour. Neither has a room.
        stream1 =
            b.Place({.Gr = "Г1", .Pred = "ИСТ", .Prep = "P1", .Time = {1, 3, 2}, .Potok = "П"});
        stream2 =
            b.Place({.Gr = "Г2", .Pred = "ИСТ", .Prep = "P1", .Time = {1, 3, 2}, .Potok = "П"});
        // Drops whatever steps the building left, so CanUndo and UndoName speak only of the
        // commands a test runs.
        ras->UndoHistory().Clear();
    }
    // Looks the lesson up by its key at the moment of the call. The TZanRec members are copies
    // from SetUp, so current fields must be read through ras->Zan[K(z)].
    int K(const TZanRec& z) const { return ras->FindZan(z); }
    const TChanges& Changes() const { return ras->Constraints.Changes; }
    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    // Bound to *ras, so it must stay declared after ras: members are initialised in order of
    // declaration.
    TRasBuilder b{*ras};
    TZanRec math, stream1, stream2;
    // Day numbers run on by one per date, so mon + 7 is 18.01.2027, the first date past the grid,
    // and mon - 1 is 10.01.2027, the last before it.
    const int mon = DayNumber(DateFromCivil(2027, 1, 11));
    const int tue = mon + 1, wed = mon + 2, sat = mon + 5;
};

TEST_F(ChangeCommands, BadInputIsRefusedWithAMessageAndChangesNothing) {
    // Written straight into the constraints, not by a command, so no undo step arises. It makes P3
    // unavailable on Tuesday for the absent substitute case, and as the only entry, at index 0, it
    // leaves index 1 invalid.
    ras->Constraints.Changes.Absences.push_back({"P3", tue, tue, 0, ""});
    struct TCase {
        const char* What;
        std::function<void()> Run;
        const char* Message; // a part of it
    };
    // Each case breaks one rule against the same unchanged plan. For example, moving math to hour
    // 2 on Wednesday meets P1's own stream lesson there, while giving it to P2 at hour 2 on
    // Tuesday meets P2's lesson with Г2.
    const TCase cases[] = {
        {"unknown teacher",
         [&] {
             Command::AddAbsence(*ras, {"P9", tue, tue, 0, ""});
         },
         "Преподаватель с кодом «P9» не найден."},
        {"date before the grid",
         [&] {
             Command::AddAbsence(*ras, {"P1", mon - 1, tue, 0, ""});
         },
         "Дата начала 10.01.2027 не входит в сетку часов (с 11.01.2027 по 17.01.2027)."},
        {"date after the grid",
         [&] {
             Command::AddAbsence(*ras, {"P1", tue, mon + 7, 0, ""});
         },
         "Дата окончания 18.01.2027 не входит в сетку часов (с 11.01.2027 по 17.01.2027)."},
        {"backwards range",
         [&] {
             Command::AddAbsence(*ras, {"P1", wed, tue, 0, ""});
         },
         "Дата окончания 12.01.2027 раньше даты начала 13.01.2027."},
        {"hour past the days",
         [&] {
             // The hours are a bit mask with bit 0 for hour 1, so 0b100 is hour 3, and Saturday
             // has two.
             Command::AddAbsence(*ras, {"P1", sat, sat, 0b100, ""});
         },
         "Час 3 выходит за рабочие часы дней отсутствия"},
        {"no such absence", [&] { Command::RemoveAbsence(*ras, 1); },
         "Нет такой записи об отсутствии преподавателя."},
        {"no such lesson", [&] { Command::ChangeLesson(*ras, 99, {.Cancelled = true}); },
         "Занятие не найдено."},
        {"unknown substitute", [&] { Command::ChangeLesson(*ras, K(math), {.Prep = "P9"}); },
         "Преподаватель с кодом «P9» не найден."},
        {"unknown room", [&] { Command::ChangeLesson(*ras, K(math), {.Aud = "999"}); },
         "Аудитория «999» не найдена."},
        {"move outside the grid",
         [&] { Command::ChangeLesson(*ras, K(math), {.NewDate = mon + 7}); },
         "Дата переноса 18.01.2027 не входит в сетку часов (с 11.01.2027 по 17.01.2027)."},
        {"hour outside the day", [&] { Command::ChangeLesson(*ras, K(math), {.Hour = 5}); },
         "Занятие с 5-го часа (часов: 1) не укладывается в рабочие часы дня 12.01.2027"},
        {"hour outside the new day",
         [&] { Command::ChangeLesson(*ras, K(math), {.Hour = 3, .NewDate = sat}); },
         "рабочие часы дня 16.01.2027 (часов в дне: 2)"},
        {"busy substitute",
         [&] { Command::ChangeLesson(*ras, K(math), {.Prep = "P2", .Hour = 2}); },
         "Преподаватель ВторойА.Ю. занят 12.01.2027 в 2-й час."},
        {"own teacher busy at the new hour",
         [&] { Command::ChangeLesson(*ras, K(math), {.Hour = 2, .NewDate = wed}); },
         "Преподаватель ПервыйА.Ю. занят 13.01.2027 в 2-й час."},
        {"absent substitute", [&] { Command::ChangeLesson(*ras, K(math), {.Prep = "P3"}); },
         "Преподаватель ТретийА.Ю. отсутствует 12.01.2027 в 1-й час."},
        {"room taken at the new hour",
         [&] { Command::ChangeLesson(*ras, K(math), {.Aud = "102", .Hour = 2}); },
         "Аудитория 102 занята 12.01.2027 в 2-й час."},
        {"group in another lesson then",
         [&] { Command::ChangeLesson(*ras, K(b.Stored("Г2", "ФИЗ", 1, 1)), {.NewDate = wed}); },
         "У группы Г2 уже есть занятие 13.01.2027 в 2-й час."},
    };
    // Holds P3's absence too, so the comparison also catches a refused command that removes or
    // alters it.
    const TChanges before = Changes();
    for (const TCase& c : cases) {
        try {
            c.Run();
            ADD_FAILURE() << c.What << ": not refused";
        } catch (const ERasError& e) {
            // Only a part is searched for, since some messages go on after the text given in the
            // table.
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos)
                << c.What << ": " << e.what();
        }
        // Checked after each case because all of them share one schedule: a change left by one
        // would alter what the next meets.
        EXPECT_TRUE(Changes() == before) << c.What;
        EXPECT_FALSE(ras->CanUndo()) << c.What;
    }
}

TEST_F(ChangeCommands, EachIsOneUndoStep) {
    struct TCase {
        const char* Step;
        std::function<void()> Run;
    };
    // The order matters, as each command stays in force for the next: the last case can clear
    // math's change only because the third made it. P2 can take math at hour 1 in room 102, both
    // being busy on Tuesday only at hour 2.
    const TCase cases[] = {
        {StepName::AddAbsence,
         [&] {
             // The mask 0b11 covers hours 1 and 2 of each day from Tuesday to Wednesday.
             Command::AddAbsence(*ras, {"P1", tue, wed, 0b11, Cp("болен")});
         }},
        {StepName::RemoveAbsence, [&] { Command::RemoveAbsence(*ras, 0); }},
        {StepName::ChangeOnDate,
         [&] { Command::ChangeLesson(*ras, K(math), {.Prep = "P2", .Aud = "102"}); }},
        {StepName::ChangeOnDate,
         [&] { Command::ChangeLesson(*ras, K(stream1), {.Cancelled = true}); }},
        {StepName::ClearChangeOnDate, [&] { Command::ClearChange(*ras, K(math)); }},
    };
    // Gives RemoveAbsence an entry to start from. The table's lambdas hold references and run only
    // in the loop, so adding it after the table is early enough.
    ras->Constraints.Changes.Absences.push_back({"P2", wed, wed, 0, ""});
    for (const TCase& c : cases) {
        const TChanges before = Changes();
        c.Run();
        EXPECT_FALSE(Changes() == before) << c.Step;
        const TChanges after = Changes();
        EXPECT_EQ(ras->UndoName(), c.Step);
        // A single Undo must bring back the whole earlier state; a command that recorded two steps
        // would be only half undone here.
        ras->Undo();
        EXPECT_TRUE(Changes() == before) << c.Step;
        // Besides testing Redo, this puts the change back for the cases that follow.
        ras->Redo();
        EXPECT_TRUE(Changes() == after) << c.Step;
    }
    // The plan never changed.
    EXPECT_EQ(ras->Zan[K(math)].Prep, "P1");
    // Changes are kept apart in Constraints.Changes, so the stored lesson keeps its teacher and
    // room even after a substitution.
    EXPECT_EQ(ras->Zan[K(math)].Aud, "101");
}

TEST_F(ChangeCommands, StreamLessonChangesInEveryGroup) {
    // Given through Г2's copy; the loop then expects an entry under the key of each copy, filed
    // under the planned date.
    Command::ChangeLesson(*ras, K(stream2), {.Prep = "P3", .Note = Cp("замена")});
    for (const TZanRec& z : {stream1, stream2}) {
        const TLessonChange* c = Changes().Find(KeyOfLesson(z), wed);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Prep, "P3");
    }
    // Its own stream does not make the substitute's hour busy.
    Command::ChangeLesson(*ras, K(stream1), {.Prep = "P3", .Hour = 3});
    // The command named Г1's copy, so reading Г2's shows that the new hour reached both.
    EXPECT_EQ(Changes().Find(KeyOfLesson(stream2), wed)->Hour, 3);
    Command::ClearChange(*ras, K(stream1));
    EXPECT_TRUE(Changes().Lessons.empty());
    EXPECT_EQ(ras->UndoName(), StepName::ClearChangeOnDate);
    ras->Undo();
    // One entry for each group's copy: the second ChangeLesson replaced the entries of the first,
    // and one Undo restores both together.
    EXPECT_EQ(Changes().Lessons.size(), 2u);
}

TEST_F(ChangeCommands, ForceTakesABusySubstituteAndPlanFieldsAreNoChange) {
    // The same change is refused as a busy substitute without the final argument; true makes the
    // command store it anyway.
    Command::ChangeLesson(*ras, K(math), {.Prep = "P2", .Hour = 2}, true);
    EXPECT_EQ(ChangedLesson(*ras, K(math)).Prep, "P2");
    // The planned teacher, room and hour as the change are none: it is removed.
    Command::ChangeLesson(*ras, K(math), {.Prep = "P1", .Aud = "101", .Hour = 1, .NewDate = tue});
    EXPECT_TRUE(Changes().Lessons.empty());
    // Clearing what is not there makes no step.
    const std::string last = ras->UndoName();
    // The change is already gone at this point, so the newest undo step must still be the one
    // before this call.
    Command::ClearChange(*ras, K(math));
    EXPECT_EQ(ras->UndoName(), last);
}

} // namespace

namespace {

TEST_F(ChangeCommands, ACancelledLessonCannotBeMarkedConducted) {
    Command::ChangeLesson(*ras, K(math), {.Cancelled = true});
    try {
        // Takes the lesson record, unlike ChangeLesson and ClearChange, which take its index.
        Command::SetConducted(*ras, math, true);
        ADD_FAILURE() << "marked conducted";
    } catch (const ERasError& e) {
        EXPECT_STREQ(e.what(), "Занятие отменено 12.01.2027, отметка о проведении не ставится.");
    }
    // History is the conducted mark; the refusal must come before it is set.
    EXPECT_FALSE(ras->Zan[K(math)].History);
    // Back to the plan, it is held again.
    Command::ClearChange(*ras, K(math));
    // The refusal depends on the cancellation alone: with it cleared, the same call succeeds.
    Command::SetConducted(*ras, math, true);
    EXPECT_TRUE(ras->Zan[K(math)].History);
}

} // namespace
