// The command-line tool's file commands: info and save.

#include "Cli.h"

#include "model/Cp1251.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

// A schedule file of the golden cases (tests/data/README.md).
std::string DataFile(const std::string& name) {
    return std::string(TAVRILO_TEST_DATA) + "/" + name + "/input.rsp";
}

// The file without its change-time line (line 3), which a save rewrites.
std::string WithoutChangeTime(const std::string& rsp) {
    const size_t first = rsp.find('\n');
    const size_t second = first == std::string::npos ? first : rsp.find('\n', first + 1);
    const size_t third = second == std::string::npos ? second : rsp.find('\n', second + 1);
    if (third == std::string::npos)
        return rsp;
    return rsp.substr(0, second + 1) + rsp.substr(third + 1);
}

TEST(CliInfo, TextAndJson) {
    const std::string file = DataFile("typical");
    auto text = RunTool({"info", file});
    EXPECT_EQ(text.Code, ExitOk) << text.Err;
    EXPECT_NE(text.Out.find("Версия заголовка: 16"), std::string::npos);
    EXPECT_NE(text.Out.find("Тип расписания: Типовое"), std::string::npos);
    EXPECT_NE(text.Out.find("Групп: 2"), std::string::npos);

    auto json = RunTool({"info", file, "--json"});
    EXPECT_EQ(json.Code, ExitOk);
    EXPECT_NE(json.Out.find("\"version\":16"), std::string::npos);
    EXPECT_NE(json.Out.find("\"type\":\"Типовое\""), std::string::npos);
    EXPECT_NE(json.Out.find("\"groups\":2"), std::string::npos);
    EXPECT_NE(json.Out.find("\"lessonTypes\":13"), std::string::npos);
}

// A file cut short loads, and the tool says where it ended on stderr; a file
// whose lines end in CR alone reads as the same schedule, header version included.
TEST(CliInfo, CutFileWarnsAndCrOnlyFileReadsTheSame) {
    TTempDir dir;
    const std::string file = DataFile("through");
    const std::string bytes = ReadFile(file);
    ASSERT_FALSE(bytes.empty()) << file;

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

// The older file saved again is its current twin: the same schedule, now in
// the current layout with the version line and every lesson's conducted mark.
TEST(CliSave, UpgradesAnOldFile) {
    TTempDir dir;
    const std::string old = DataFile("version0");
    auto r = RunTool({"save", old, "-o", dir.File("new.rsp")});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    auto info = RunTool({"info", dir.File("new.rsp"), "--json"});
    EXPECT_NE(info.Out.find("\"version\":16"), std::string::npos) << info.Out;
    auto oldInfo = RunTool({"info", old, "--json"});
    EXPECT_NE(oldInfo.Out.find("\"version\":0"), std::string::npos);
    EXPECT_EQ(WithoutChangeTime(ReadFile(dir.File("new.rsp"))),
              WithoutChangeTime(ReadFile(DataFile("through"))));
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
