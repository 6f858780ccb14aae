// The command-line tool's file commands: info and save.

#include "Cli.h"
#include "Generator.h"

#include "model/Cp1251.h"
#include "model/RspFormat.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

std::string MakeSchedule(const TTempDir& dir, bool typical) {
    auto ras = std::make_unique<TRaspisaniy>();
    TGenOptions o = TinyInstance(2);
    o.Typical = typical;
    GenerateInstitution(*ras, o);
    ras->FileName = dir.File("s.rsp");
    ras->SaveRas();
    return ras->FileName;
}

TEST(CliInfo, TextAndJson) {
    TTempDir dir;
    const std::string file = MakeSchedule(dir, true);
    auto text = RunTool({"info", file});
    EXPECT_EQ(text.Code, ExitOk) << text.Err;
    EXPECT_NE(text.Out.find("Версия заголовка: 16"), std::string::npos);
    EXPECT_NE(text.Out.find("Тип расписания: Типовое"), std::string::npos);
    EXPECT_NE(text.Out.find("Групп: 3"), std::string::npos);

    auto json = RunTool({"info", file, "--json"});
    EXPECT_EQ(json.Code, ExitOk);
    EXPECT_NE(json.Out.find("\"version\":16"), std::string::npos);
    EXPECT_NE(json.Out.find("\"type\":\"Типовое\""), std::string::npos);
    EXPECT_NE(json.Out.find("\"groups\":3"), std::string::npos);
    EXPECT_NE(json.Out.find("\"lessonTypes\":13"), std::string::npos);
}

// A file cut short loads, and the tool says where it ended on stderr; a file
// whose lines end in CR alone reads as the same schedule, header version included.
TEST(CliInfo, CutFileWarnsAndCrOnlyFileReadsTheSame) {
    TTempDir dir;
    const std::string file = MakeSchedule(dir, false);
    const std::string bytes = ReadFile(file);

    const std::string cut = dir.File("cut.rsp");
    WriteFile(cut, bytes.substr(0, bytes.size() / 2));
    auto cutRun = RunTool({"info", cut});
    EXPECT_EQ(cutRun.Code, ExitOk) << cutRun.Err;
    EXPECT_NE(cutRun.Err.find(cut), std::string::npos) << cutRun.Err;

    std::string crOnly;
    for (char c : bytes)
        if (c != '\n')
            crOnly += c;
    const std::string cr = dir.File("cr.rsp");
    WriteFile(cr, crOnly);
    auto crRun = RunTool({"info", cr});
    auto full = RunTool({"info", file});
    EXPECT_EQ(crRun.Code, ExitOk) << crRun.Err;
    EXPECT_EQ(crRun.Err, "");
    EXPECT_EQ(crRun.Out, full.Out);
    EXPECT_NE(crRun.Out.find("Версия заголовка: 16"), std::string::npos);
}

TEST(CliSave, UpgradesAnOldFile) {
    TTempDir dir;
    TRspWriter w;
    w.Text(Cp("Файл РАСПИСАНИЯ система \"ТАВРИЛО\" V-Ras1.5 от 01.06.2001"));
    w.Real(37137);
    w.Int(0);
    w.Int(0);
    {
        std::ofstream f(dir.File("old.rsp"), std::ios::binary);
        f << w.Data();
    }
    auto r = RunTool({"save", dir.File("old.rsp"), "-o", dir.File("new.rsp")});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    auto info = RunTool({"info", dir.File("new.rsp"), "--json"});
    EXPECT_NE(info.Out.find("\"version\":16"), std::string::npos) << info.Out;
    auto oldInfo = RunTool({"info", dir.File("old.rsp"), "--json"});
    EXPECT_NE(oldInfo.Out.find("\"version\":0"), std::string::npos);
}

TEST(CliSave, UnreadableFileWritesNothing) {
    TTempDir dir;
    {
        std::ofstream f(dir.File("bad.rsp"), std::ios::binary);
        f << "garbage\r\n";
    }
    auto r = RunTool({"save", dir.File("bad.rsp"), "-o", dir.File("out.rsp")});
    EXPECT_EQ(r.Code, ExitError);
    EXPECT_NE(r.Err.find("Ошибка чтения заголовка файла - "), std::string::npos);
    EXPECT_FALSE(std::ifstream(dir.File("out.rsp")).good());
    EXPECT_EQ(RunTool({"info", dir.File("missing.rsp")}).Code, ExitError);
}

TEST(Cli, UnknownCommandAndUsage) {
    EXPECT_EQ(RunTool({"frobnicate"}).Code, ExitError);
    EXPECT_EQ(RunTool({}).Code, ExitError);
    auto help = RunTool({"--help"});
    EXPECT_EQ(help.Code, ExitOk);
    EXPECT_NE(help.Out.find("info"), std::string::npos);
}

} // namespace
