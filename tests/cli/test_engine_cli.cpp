#include "Cli.h"
#include "support/TempDir.h"

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// A schedule file with two groups, two teachers, two rooms and a stream; one
// week of six 8-hour days.
class EngineCli : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = std::make_unique<TRaspisaniy>();
        r->NedCount = 1;
        r->Ned[1] = TNedRec{};
        r->Ned[1].AH = 30;
        for (int d = 1; d <= 6; ++d)
            r->Ned[1].Days[d] = TDayRec{8, 5, 0};
        r->RecalcSetka();
        r->GrCount = 2;
        r->Gr[1].Name = Cp("ИС-11");
        r->Gr[2].Name = Cp("ИС-12");
        r->PrepCount = 2;
        r->Prep[1].Kod = Cp("П1");
        r->Prep[1].Fam = Cp("Иванов");
        r->Prep[1].Imya = Cp("Иван");
        r->Prep[1].Otch = Cp("Ильич");
        r->Prep[2].Kod = Cp("П2");
        r->AudCount = 2;
        r->Aud[1].KodAud = "101";
        r->Aud[1].Alias = "A1";
        r->Aud[2].KodAud = "102";
        r->PotokCount = 1;
        r->Potok[1].Name = Cp("Поток1");
        r->Potok[1].Prep = Cp("П2");
        Ras = std::move(r);
        Path = Dir.File("s.rsp");
    }

    void Lesson(const char* gr, const char* pred, int num, TTimePos t, const char* prep,
                const char* aud, const char* potok = "") {
        TZanRec z;
        z.Gr = Cp(gr);
        z.Pred = Cp(pred);
        z.Num = num;
        z.Pg = 1;
        z.Hours = 1;
        z.Prep = Cp(prep);
        z.Aud = Cp(aud);
        z.Potok = Cp(potok);
        z.Time = t;
        Ras->SetZan(z);
    }

    int Run(std::vector<std::string> args) {
        Ras->FileName = Path;
        Ras->SaveRas();
        Out.str("");
        Err.str("");
        args.insert(args.begin() + 1, Path);
        return RunCli(args, Out, Err);
    }

    TTempDir Dir;
    std::string Path;
    std::unique_ptr<TRaspisaniy> Ras;
    std::ostringstream Out, Err;
};

TEST_F(EngineCli, CheckPrintsCodeAndText) {
    Lesson("ИС-11", "Мат", 1, UndefinedTime, "П1", "");
    Lesson("ИС-11", "Физ", 1, TTimePos{1, 1, 2}, "", "101");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,1,1"}), 0);
    EXPECT_EQ(Out.str(), "0 возможна полная установка занятия в данную ячейку сетки\n");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,1,2", "--json"}), 0);
    EXPECT_EQ(Out.str(), "{\"code\":32,\"text\":\"ячейка сетки занята другим занятием группы\"}\n");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,7,1"}), 0);
    EXPECT_EQ(Out.str().substr(0, 3), "64 ");
}

TEST_F(EngineCli, CheckUsesTheStreamsTeacherForAStreamLesson) {
    Lesson("ИС-11", "Мат", 1, UndefinedTime, "П1", "", "Поток1");
    Lesson("ИС-12", "Мат", 1, UndefinedTime, "П2", "", "Поток1");
    Lesson("ИС-12", "Физ", 1, TTimePos{1, 2, 1}, "", "102");   // the other group is busy
    Lesson("ИС-13", "Физ", 1, TTimePos{1, 3, 1}, "П2", "102"); // the stream's teacher is busy
    Lesson("ИС-13", "Физ", 2, TTimePos{1, 4, 1}, "П1", "102"); // the lesson's own teacher is busy
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,2,1"}), 0);
    EXPECT_EQ(Out.str().substr(0, 3), "32 ");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,3,1"}), 0);
    EXPECT_EQ(Out.str().substr(0, 2), "2 ");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,4,1"}), 0);
    EXPECT_EQ(Out.str().substr(0, 2), "0 ");
}

TEST_F(EngineCli, UnknownNamesAreErrors) {
    Lesson("ИС-11", "Мат", 1, UndefinedTime, "П1", "");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,2,1", "--at", "1,1,1"}), 2);
    EXPECT_NE(Err.str().find("нет занятия"), std::string::npos);
    EXPECT_EQ(Run({"check", "--lesson", "ИС-99,Мат,1,1", "--at", "1,1,1"}), 2);
    EXPECT_NE(Err.str().find("нет группы ИС-99"), std::string::npos);
    EXPECT_EQ(Run({"cell", "--prep", "П9", "--at", "1,1,1", "--json"}), 2);
    EXPECT_NE(Err.str().find("нет преподавателя"), std::string::npos);
    EXPECT_EQ(Run({"cell", "--aud", "999", "--at", "1,1,1", "--json"}), 2);
    EXPECT_NE(Err.str().find("нет аудитории 999"), std::string::npos);
    EXPECT_EQ(Run({"cell", "--group", "ИС-11", "--at", "1,x,1", "--json"}), 2);
}

TEST_F(EngineCli, CellRecords) {
    Lesson("ИС-11", "Мат", 3, TTimePos{1, 1, 1}, "П1", "101");
    Lesson("ИС-12", "Мат", 3, TTimePos{1, 1, 1}, "П1", "101");
    EXPECT_EQ(Run({"cell", "--group", "ИС-11", "--at", "1,1,1", "--json"}), 0);
    const std::string g = Out.str();
    EXPECT_NE(g.find("\"group\":\"ИС-11\""), std::string::npos) << g;
    EXPECT_NE(g.find("\"num\":3"), std::string::npos) << g;
    EXPECT_NE(g.find("\"prepName\":[\"\",\"ИвановИ.И.\",\"\",\"\",\"\",\"\"]"), std::string::npos)
        << g;
    EXPECT_NE(g.find("\"lessonIndex\":[0,1,0,0,0,0]"), std::string::npos) << g;
    EXPECT_EQ(Run({"cell", "--prep", "П1", "--at", "1,1,1", "--json"}), 0);
    EXPECT_NE(Out.str().find("\"count\":2"), std::string::npos) << Out.str();
    EXPECT_NE(Out.str().find("{\"name\":\"ИС-12\""), std::string::npos) << Out.str();
    EXPECT_EQ(Run({"cell", "--aud", "101", "--at", "1,1,2", "--json"}), 0);
    EXPECT_NE(Out.str().find("\"count\":0,\"entries\":[]"), std::string::npos) << Out.str();
}

TEST_F(EngineCli, StatsOfEveryGroupTeacherAndRoom) {
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 1, 1}, "П1", "101");
    Lesson("ИС-11", "Мат", 2, UndefinedTime, "П1", "");
    EXPECT_EQ(Run({"stats", "--json"}), 0);
    const std::string s = Out.str();
    EXPECT_NE(s.find("{\"name\":\"ИС-11\",\"total\":2,\"timeErr\":1,\"audErr\":1,\"prepErr\":1,"
                     "\"ready\":50}"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("{\"name\":\"ИС-12\",\"total\":0"), std::string::npos) << s;
    EXPECT_NE(s.find("\"kod\":\"П1\",\"name\":\"ИвановИ.И.\",\"count\":2,\"hours\":2,\"errors\":1"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("{\"aud\":\"101\",\"count\":1,\"hours\":1,\"errors\":0}"), std::string::npos)
        << s;
    EXPECT_EQ(Run({"stats"}), 0);
    EXPECT_NE(Out.str().find("ИС-11: 2 / 1 / 1 / 1 / 50%"), std::string::npos) << Out.str();
}

TEST_F(EngineCli, ConflictsListsProblemsAndSetsExitCode) {
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 1, 1}, "П1", "101");
    EXPECT_EQ(Run({"conflicts"}), 0);
    EXPECT_EQ(Out.str(), "Конфликтов нет\n");
    Lesson("ИС-12", "Физ", 4, TTimePos{1, 1, 1}, "П1", "101");
    Lesson("ИС-12", "Физ", 5, UndefinedTime, "П2", "");
    EXPECT_EQ(Run({"conflicts"}), 1);
    const std::string s = Out.str();
    EXPECT_NE(s.find("Не размещено занятие: группа ИС-12, предмет Физ, занятие №5, подгруппа 1"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Преподаватель П1 (ИвановИ.И.) занят дважды: группа ИС-12, предмет Физ, "
                     "занятие №4, подгруппа 1, Неделя:1,День:Пн,Час:1"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Аудитория 101 занята дважды: группа ИС-11"), std::string::npos) << s;
    EXPECT_NE(s.find("Итого: не размещено 1, преподаватель занят дважды 2, аудитория занята "
                     "дважды 2"),
              std::string::npos)
        << s;
}

} // namespace
