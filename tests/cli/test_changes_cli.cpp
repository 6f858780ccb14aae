// tavrilo-cli changes: a date's affected lessons, recording an absence, one
// lesson's change, and bad input refused with nothing written.

#include "Cli.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/RasBuilder.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One week from Monday 11.01.2027, five days of four hours. Иванов (P1)
// teaches МАТ in ИС-11 on Tuesday's hour 1 and ФИЗ in ИС-12 on Tuesday's
// hour 2; Петров (P2) teaches МАТ in ИС-12 on Monday; Сидоров (P3) is busy
// on Tuesday's hour 1.
class CliChanges : public ::testing::Test {
protected:
    // Tuesday 12.01.2027 is day 2 of week 1, so P1 teaches at {1, 2, 1} and {1, 2, 2}. The rest is
    // chosen around these lessons: P2 has the same category, teaches МАТ and is free all Tuesday;
    // P3 and room 102 are taken by ХИМ at hour 1; room 103 holds no lesson, so a change can use
    // it.
    void SetUp() override {
        auto doc = std::make_unique<TRaspisaniy>();
        TRaspisaniy& ras = *doc;
        TRasBuilder b(ras);
        b.New().Grid(1, 5, 4, 4, 20).StartDate(DateFromCivil(2027, 1, 11));
        b.Group("ИС-11").Group("ИС-12");
        b.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич", .Kat = "высшая"});
        b.Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Пётр", .Otch = "Ильич", .Kat = "высшая"});
        b.Teacher({.Kod = "P3", .Fam = "Сидоров", .Imya = "Сидор", .Otch = "Ильич"});
        b.Room({.Kod = "101", .V = 30}).Room({.Kod = "102", .V = 30}).Room({.Kod = "103", .V = 30});
        b.Subject({.Gr = "ИС-11", .Kod = "МАТ", .Name = "Математика"});
        b.Place({.Gr = "ИС-11", .Pred = "МАТ", .Prep = "P1", .Aud = "101", .Time = {1, 2, 1}});
        b.Place({.Gr = "ИС-12", .Pred = "ФИЗ", .Prep = "P1", .Aud = "101", .Time = {1, 2, 2}});
        b.Place({.Gr = "ИС-12", .Pred = "МАТ", .Prep = "P2", .Aud = "102", .Time = {1, 1, 1}});
        b.Place({.Gr = "ИС-12", .Pred = "ХИМ", .Prep = "P3", .Aud = "102", .Time = {1, 2, 1}});
        // SaveRas takes no path, so the name must be set before the call.
        ras.FileName = In;
        ras.SaveRas();
    }
    // Takes args by value to put the command's name in front. State passes between the runs of a
    // test through the files they name.
    TCliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), "changes");
        return RunTool(args);
    }
    // Must stay declared before In and Out: members are initialised in order of declaration, and
    // both ask Tmp for their paths.
    TTempDir Tmp;
    const std::string In = Tmp.File("in.rsp");
    const std::string Out = Tmp.File("out.rsp");
};

TEST_F(CliChanges, AbsenceIsRecordedWithTheBestSubstituteOfEachLesson) {
    const auto r = Run({In, "-o", Out, "--absent", "P1", "--from", "12.01.2027", "--to",
                        "2027-01-12", "--note", "болен"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    // The last day was given as 2027-01-12 and comes back as 12.01.2027, so both spellings of a
    // date are covered.
    EXPECT_NE(r.Out.find("Записано отсутствие: P1 (ИвановИ.И.), 12.01.2027 — 12.01.2027"),
              std::string::npos)
        << r.Out;
    // МАТ at hour 1: Петров teaches МАТ and is free; Сидоров is busy then.
    EXPECT_NE(r.Out.find("ИС-11, предмет МАТ, занятие №1, подгруппа 1: 12.01.2027, 1-й час, 1 ч, "
                         "P1 (ИвановИ.И.) — преподаватель отсутствует\n"
                         "  лучшая замена: P2 (ПетровП.И.) — ведёт МАТ в ИС-12, та же категория, "
                         "свободен"),
              std::string::npos)
        << r.Out;
    // ФИЗ at hour 2 is P1's other lesson of the day; an absence without --hours covers both.
    EXPECT_NE(r.Out.find("ИС-12, предмет ФИЗ, занятие №1, подгруппа 1"), std::string::npos);
    // The date's list reads the absence back from the written file.
    const auto list = Run({Out, "--date", "12.01.2027", "--json", "--limit", "1"});
    ASSERT_EQ(list.Code, ExitOk) << list.Err;
    EXPECT_NE(list.Out.find("{\"date\":\"12.01.2027\",\"week\":1,\"day\":2,\"affected\":["
                            "{\"group\":\"ИС-11\",\"subject\":\"МАТ\",\"num\":1,\"pg\":1,"
                            "\"week\":1,\"day\":2,\"hour\":1,\"hours\":1,\"teacher\":\"P1\","),
              std::string::npos)
        << list.Out;
    // The pattern runs from the start of the suggestions to the first reason, so it fixes P2 as
    // the first one. The change is null because an absence marks the lesson as affected but
    // records no change for it.
    EXPECT_NE(list.Out.find("\"change\":null,\"suggestions\":[{\"teacher\":\"P2\",\"reason\":"
                            "\"ведёт МАТ в ИС-12, та же категория, свободен"),
              std::string::npos)
        << list.Out;
}

TEST_F(CliChanges, AbsenceOfSomeHoursTouchesTheirLessonsOnly) {
    // The list 2-3,4 mixes a range with a single hour and stands for hours 2, 3 and 4. P1 teaches
    // at hours 1 and 2 that day, so МАТ falls outside and ФИЗ inside: one lesson is affected.
    ASSERT_EQ(Run({In, "-o", Out, "--absent", "P1", "--from", "12.01.2027", "--to", "12.01.2027",
                   "--hours", "2-3,4"})
                  .Code,
              ExitOk);
    const auto list = Run({Out, "--date", "12.01.2027"});
    EXPECT_NE(list.Out.find("12.01.2027, вторник (неделя 1): затронуто занятий: 1\n"
                            "ИС-12, предмет ФИЗ, занятие №1, подгруппа 1: 12.01.2027, 2-й час"),
              std::string::npos)
        << list.Out;
}

TEST_F(CliChanges, LessonChangesShowInTheDatesList) {
    // A lesson is named by group, subject, number and subgroup. P2 and room 103 are both free at
    // hour 1, so the change is accepted, and a new teacher together with a new room gives the kind
    // combined. The later runs read and rewrite Out, so their order matters.
    ASSERT_EQ(Run({In, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027",
                   "--substitute", "P2", "--room", "103", "--note", "замена"})
                  .Code,
              ExitOk);
    const auto list = Run({Out, "--date", "12.01.2027", "--json"});
    EXPECT_NE(list.Out.find("\"change\":{\"kind\":\"combined\",\"teacher\":\"P2\",\"room\":"
                            "\"103\",\"note\":\"замена\"}"),
              std::string::npos)
        << list.Out;
    // Another change of the same lesson keeps what it had, and cancelling
    // overrides it.
    ASSERT_EQ(
        Run({Out, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--cancel"}).Code,
        ExitOk);
    const auto text = Run({Out, "--date", "2027-01-12"});
    EXPECT_NE(text.Out.find("  изменение: отменено; замена P2 (ПетровП.И.); аудитория 103; "
                            "примечание: замена\n"),
              std::string::npos)
        << text.Out;
    // The text lists every part kept, but kind holds one value, and the cancellation takes it.
    const auto json = Run({Out, "--date", "12.01.2027", "--json"});
    EXPECT_NE(json.Out.find("\"change\":{\"kind\":\"cancelled\""), std::string::npos);
    // Moved to Wednesday, it shows there too.
    ASSERT_EQ(
        Run({Out, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--clear"}).Code,
        ExitOk);
    ASSERT_EQ(Run({Out, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--move-to",
                   "13.01.2027", "--hour", "3"})
                  .Code,
              ExitOk);
    const auto wed = Run({Out, "--date", "13.01.2027", "--json"});
    // The expected object closes right after the date, so a teacher, room or note left over from
    // before --clear would fail the match.
    EXPECT_NE(wed.Out.find("\"change\":{\"kind\":\"moved\",\"hour\":3,\"date\":\"13.01.2027\"}"),
              std::string::npos)
        << wed.Out;
}

TEST_F(CliChanges, BadInputIsRefusedAndNothingIsWritten) {
    struct TCase {
        std::vector<std::string> Args;
        const char* Message;
    };
    // The dates 18.01, 19.01 and 20.01 lie outside the week of 11.01 to 17.01, while 13.01 lies
    // inside it but is not the lesson's day. The range 2-1 runs backwards. P9, ИС-99 and 999 are
    // not in the schedule; P3 and room 102 are, but ХИМ takes both at hour 1. Hour 5 is past the
    // day's four hours.
    const TCase cases[] = {
        {{In, "--date", "18.01.2027"},
         "Дата 18.01.2027 не входит в сетку часов (с 11.01.2027 по 17.01.2027)."},
        {{In, "--date", "32.01.2027"}, "Неверная дата «32.01.2027»"},
        {{In, "-o", Out, "--absent", "P9", "--from", "12.01.2027", "--to", "12.01.2027"},
         "В расписании нет преподавателя с кодом P9"},
        {{In, "-o", Out, "--absent", "P1", "--from", "13.01.2027", "--to", "12.01.2027"},
         "Дата окончания 12.01.2027 раньше даты начала 13.01.2027."},
        {{In, "-o", Out, "--absent", "P1", "--from", "12.01.2027", "--to", "19.01.2027"},
         "Дата окончания 19.01.2027 не входит в сетку часов (с 11.01.2027 по 17.01.2027)."},
        {{In, "-o", Out, "--absent", "P1", "--from", "12.01.2027", "--to", "12.01.2027", "--hours",
          "2-1"},
         "Часы задаются списком"},
        {{In, "-o", Out, "--lesson", "ИС-99:МАТ:1:1", "--date", "12.01.2027", "--cancel"},
         "В расписании нет группы ИС-99"},
        {{In, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--room", "999"},
         "В расписании нет аудитории 999"},
        {{In, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "13.01.2027", "--cancel"},
         "не стоит на 13.01.2027 (оно стоит на 12.01.2027)"},
        {{In, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--substitute", "P3"},
         "Преподаватель СидоровС.И. занят 12.01.2027 в 1-й час."},
        {{In, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--room", "102"},
         "Аудитория 102 занята 12.01.2027 в 1-й час."},
        {{In, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--move-to",
          "20.01.2027"},
         "Дата переноса 20.01.2027 не входит в сетку часов (с 11.01.2027 по 17.01.2027)."},
        {{In, "-o", Out, "--lesson", "ИС-11:МАТ:1:1", "--date", "12.01.2027", "--hour", "5"},
         "не укладывается в рабочие часы дня 12.01.2027"},
    };
    for (const TCase& c : cases) {
        const auto r = Run(c.Args);
        EXPECT_EQ(r.Code, ExitError) << c.Message;
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
        // All cases share one Out, so a file written by one case would fail the later ones too;
        // the first failure points to the cause.
        EXPECT_FALSE(std::filesystem::exists(Out)) << c.Message;
    }
}

} // namespace
