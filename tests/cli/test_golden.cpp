// Every command of the tool on every schedule file of tests/data/<case>/input.rsp,
// compared byte for byte with the expected output beside it (tests/data/README.md).
// With TAVRILO_UPDATE_GOLDEN=1 the test writes the outputs as the new expected
// files instead; review them with git diff before committing.

#include "Cli.h"

#include "model/Cp1251.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const Cases[] = {"version0", "typical", "through", "constrained"};

// One run of the tool: the expected file that holds its output and the
// arguments after the command's input file. A command that writes a file
// (`save`) names it with OUT. Commands about one cell or lesson run on the
// cases they name, every other one on every case.
struct TGoldenCommand {
    const char* Expected;
    std::vector<std::string> Args;
    std::vector<std::string> Only{};
};

const std::vector<std::string> Through = {"version0", "through", "constrained"};

const TGoldenCommand Commands[] = {
    {"info.txt", {"info"}},
    {"info.json", {"info", "--json"}},
    {"stats.txt", {"stats"}},
    {"stats.json", {"stats", "--json"}},
    {"stats.csv", {"stats", "--csv"}},
    {"conflicts.txt", {"conflicts"}},
    {"conflicts.json", {"conflicts", "--json"}},
    {"nagr.txt", {"nagr", "--date", "2026-12-28"}},
    {"nagr.csv", {"nagr", "--date", "2026-12-28", "--csv"}},
    {"save.rsp", {"save", "-o", "OUT"}},
    {"constraints.csv", {"constraints"}, {"constrained"}},
    // A teacher and a room booked twice, a lesson of two subgroups.
    {"cell_prep.json", {"cell", "--prep", "П100003", "--at", "2,6,1"}, Through},
    {"cell_group.json", {"cell", "--group", "ИС-11", "--at", "2,6,1"}, Through},
    {"check.txt", {"check", "--lesson", "ИС-11,Эко10000000003,1,2", "--at", "2,6,1"}, Through},
    {"cell_group.json", {"cell", "--group", "ИС-11", "--at", "1,1,5"}, {"typical"}},
    {"check.txt", {"check", "--lesson", "ИС-11,Гео10000000001,1,1", "--at", "1,1,5"}, {"typical"}},
};

bool Updating() {
    const char* v = std::getenv("TAVRILO_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The saved file's third line is the time of the save: the same placeholder
// stands for it in both files.
std::string WithoutSaveTime(const std::string& rsp) {
    std::vector<std::string> lines = SplitLines(rsp);
    if (lines.size() > 2)
        lines[2] = "<time of the save>";
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// A readable account of where two outputs part: their sizes and the first few
// lines that differ, the schedule file's texts shown in UTF-8.
std::string Diff(const std::string& expected, const std::string& actual, bool cp1251) {
    const auto shown = [cp1251](const std::string& s) { return cp1251 ? U8(s) : s; };
    const std::vector<std::string> e = SplitLines(expected);
    const std::vector<std::string> a = SplitLines(actual);
    std::ostringstream out;
    out << "expected " << e.size() << " lines, got " << a.size() << "\n";
    int shownDiffs = 0;
    for (size_t i = 0; i < std::max(e.size(), a.size()) && shownDiffs < 8; ++i) {
        const std::string el = i < e.size() ? e[i] : "<none>";
        const std::string al = i < a.size() ? a[i] : "<none>";
        if (el == al)
            continue;
        ++shownDiffs;
        out << "line " << i + 1 << ":\n  expected: " << shown(el) << "\n  actual:   " << shown(al)
            << "\n";
    }
    if (shownDiffs == 0)
        out << "the lines agree; the bytes differ at the line ends\n";
    return out.str();
}

class Golden : public ::testing::TestWithParam<const char*> {};

TEST_P(Golden, EveryCommandGivesTheExpectedOutput) {
    const fs::path dir = fs::path(TAVRILO_TEST_DATA) / GetParam();
    const std::string input = (dir / "input.rsp").string();
    ASSERT_TRUE(fs::exists(input)) << input;
    TTempDir tmp;
    for (const TGoldenCommand& c : Commands) {
        if (!c.Only.empty() && std::find(c.Only.begin(), c.Only.end(), GetParam()) == c.Only.end())
            continue;
        SCOPED_TRACE(std::string(GetParam()) + "/" + c.Expected);
        std::vector<std::string> args = c.Args;
        args.insert(args.begin() + 1, input);
        const std::string outFile = tmp.File(c.Expected);
        bool writesFile = false;
        for (std::string& a : args)
            if (a == "OUT") {
                a = outFile;
                writesFile = true;
            }
        const TCliRun run = RunTool(args);
        EXPECT_NE(run.Code, ExitError) << run.Err;
        EXPECT_EQ(run.Err, "");
        const std::string actual = writesFile ? ReadFile(outFile) : run.Out;
        const fs::path expectedPath = dir / c.Expected;
        const std::string expected = ReadFile(expectedPath.string());
        const bool same =
            writesFile ? WithoutSaveTime(expected) == WithoutSaveTime(actual) : expected == actual;
        if (Updating()) {
            // Only what changed is written, so a saved file keeps its old time.
            if (!same || !fs::exists(expectedPath))
                WriteFile(expectedPath.string(), actual);
            continue;
        }
        ASSERT_TRUE(fs::exists(expectedPath))
            << expectedPath << " is missing: make it with TAVRILO_UPDATE_GOLDEN=1";
        EXPECT_TRUE(same) << Diff(expected, actual, writesFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Golden, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param);
                         });

} // namespace
