// tavrilo-cli export: the workbooks of the report kinds from a saved
// schedule, and the report command's errors with exit code 2 and no file.

#include "Generator.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/XlsxRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// Runs the export command on a saved schedule file and checks its exit code, its messages and the
// workbook it leaves. SetUp generates nine groups over two weeks, saves them and lets the model
// go, so the tests work from the file and from a few names kept in UTF-8. Those names serve both
// as arguments and as the expected sheet names. FileCount shows whether a run left anything else
// in the folder.
class ExportCli : public ::testing::Test {
protected:
    TTempDir Dir;
    // Members are initialized in the order they are declared, so Dir has to stand before the two
    // paths built from it.
    std::string File = Dir.File("plan.rsp");
    std::string Xlsx = Dir.File("out.xlsx");
    std::vector<std::string> Groups;
    std::string PrepKod, Group;

    void SetUp() override {
        auto ras = std::make_unique<TRaspisaniy>();
        TGenOptions o = TinyInstance();
        o.Groups = 9;
        o.Weeks = 2;
        o.PlacedShare = 80;
        GenerateInstitution(*ras, o);
        for (int g = 1; g <= ras->GrCount; ++g)
            Groups.push_back(U8(ras->Gr[g].Name.View()));
        PrepKod = U8(ras->Prep[1].Kod.View());
        // This vector counts from 0 and the model's list from 1, so this is the second group.
        Group = Groups[1];
        ras->FileName = File;
        ras->SaveRas();
    }

    size_t FileCount() const {
        size_t n = 0;
        // Counts the direct entries of the folder, links included. A subfolder counts as one,
        // whatever it holds.
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir.Path))
            ++n;
        return n;
    }
};

TEST_F(ExportCli, EveryGroupForEveryWeekGivesOneSheetPerGroup) {
    const TCliRun r = RunTool({"export", File, "groups", "-o", Xlsx});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Out.find("листов " + std::to_string(Groups.size())), std::string::npos);
    const std::vector<TXlsxSheet> book = ReadXlsx(Xlsx);
    ASSERT_EQ(book.size(), Groups.size());
    for (size_t i = 0; i < Groups.size(); ++i)
        EXPECT_EQ(book[i].Name, Groups[i]);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(book[0].Text("A4").rfind("Неделя №: 1", 0), 0u);
    // Both weeks are on the sheet.
    bool week2 = false;
    // The row of the second week depends on the hours in the first, so all cells are searched.
    for (const auto& [ref, cell] : book[0].Cells)
        week2 = week2 || cell.Value.rfind("Неделя №: 2", 0) == 0;
    EXPECT_TRUE(week2);
}

TEST_F(ExportCli, KindsOfOneObjectAndTheLoad) {
    struct TCase {
        std::vector<std::string> Args;
        std::string Title;
    } cases[] = {
        {{"group", "--name", Group, "--week", "1"}, "Расписание занятий группы"},
        {{"prep", "--name", PrepKod}, "Расписание занятий преподавателя"},
        {{"nagr-prep", "--name", PrepKod, "--date", "2026-09-30"},
         "Результаты педагогической работы преподавателя"},
        {{"nagr-group", "--name", Group}, "Учебная работа группы(класса)"},
        {{"nagr-all"}, "Учебная нагрузка преподавателей"},
    };
    // Each case writes to the same path, so from the second one on an existing workbook is
    // replaced.
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"export", File};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        args.insert(args.end(), {"-o", Xlsx});
        const TCliRun r = RunTool(args);
        ASSERT_EQ(r.Code, 0) << c.Args[0] << ": " << r.Err;
        const std::vector<TXlsxSheet> book = ReadXlsx(Xlsx);
        ASSERT_EQ(book.size(), 1u) << c.Args[0];
        EXPECT_EQ(book[0].Text("A1"), c.Title);
    }
}

TEST_F(ExportCli, ErrorsExitTwoAndLeaveNoFile) {
    // The cases include an unknown kind, a missing or unwanted name, week 3 of a two-week
    // schedule, 30 February, a missing schedule and an output that is absent or in a folder that
    // doesn't exist.
    const std::vector<std::vector<std::string>> cases = {
        {"export", File, "tables", "-o", Xlsx},
        {"export", File, "group", "-o", Xlsx},
        {"export", File, "group", "--name", "НЕТ-ТАКОЙ", "-o", Xlsx},
        {"export", File, "groups", "--week", "3", "-o", Xlsx},
        {"export", File, "groups", "--week", "-1", "-o", Xlsx},
        {"export", File, "nagr-all", "--date", "2026-02-30", "-o", Xlsx},
        {"export", Dir.File("missing.rsp"), "groups", "-o", Xlsx},
        {"export", File, "groups"},
        {"export", File, "groups", "-o", Dir.File("no/dir/out.xlsx")},
        {"export", File, "groups", "--name", Group, "-o", Xlsx},
        {"export", File, "nagr-all", "--name", PrepKod, "-o", Xlsx},
    };
    const size_t before = FileCount();
    for (const auto& args : cases) {
        const TCliRun r = RunTool(args);
        EXPECT_EQ(r.Code, 2) << args[2];
        EXPECT_FALSE(r.Err.empty());
        EXPECT_FALSE(std::filesystem::exists(Xlsx));
        // Catches leftovers under any name, which the check of the output path alone would miss.
        // Counting inside the loop ties a leftover to its case.
        EXPECT_EQ(FileCount(), before) << args[2];
    }
}

// An output that is the schedule itself, under any of its names, would
// destroy it: refused, the schedule kept byte for byte.
TEST_F(ExportCli, AnOutputThatIsTheScheduleIsRefused) {
    const std::string before = ReadFile(File);
    std::filesystem::create_symlink(File, Dir.File("link.xlsx"));
    // A hard link has no target to resolve, so comparing paths can't tell that it is the schedule.
    // The files themselves have to be compared.
    std::filesystem::create_hard_link(File, Dir.File("hard.xlsx"));
    for (const std::string& out :
         {File, Dir.Path + "/./plan.rsp", Dir.File("link.xlsx"), Dir.File("hard.xlsx")}) {
        const TCliRun r = RunTool({"export", File, "groups", "-o", out});
        EXPECT_EQ(r.Code, 2) << out;
        EXPECT_NE(r.Err.find("это сам файл расписания"), std::string::npos) << r.Err;
        // Read again after each run, so the damage would show at the output that caused it.
        EXPECT_EQ(ReadFile(File), before) << out;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Dir.File("link.xlsx")));
}

// Whatever is planted beside the output is left alone, also a link under the
// name a temporary file could have; no temporary file stays behind.
TEST_F(ExportCli, LinksPlantedBesideTheOutputAreNeverWrittenThrough) {
    const std::string victim = Dir.File("victim");
    WriteFile(victim, "precious");
    const std::vector<std::string> planted = {Xlsx + ".~" + std::to_string(getpid()) + ".tmp",
                                              Xlsx + ".tmp", Xlsx + "~", Dir.File(".out.xlsx.tmp")};
    for (const std::string& p : planted)
        std::filesystem::create_symlink(victim, p);
    // Counted with the planted links in place, so the workbook may add exactly one entry. A
    // temporary file left behind would make it two.
    const size_t before = FileCount();
    const TCliRun r = RunTool({"export", File, "groups", "-o", Xlsx});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(ReadFile(victim), "precious");
    for (const std::string& p : planted)
        EXPECT_TRUE(std::filesystem::is_symlink(p)) << p;
    EXPECT_EQ(ReadXlsx(Xlsx).size(), Groups.size());
    EXPECT_EQ(FileCount(), before + 1);
}

// An output that is a link is written through: the file it names gets the
// workbook, the link stays.
TEST_F(ExportCli, AnOutputThatIsALinkIsWrittenThrough) {
    std::filesystem::create_directory(Dir.File("real"));
    const std::string real = Dir.File("real/book.xlsx");
    WriteFile(real, "old");
    // A relative target is resolved from the folder of the link, not from the working directory.
    std::filesystem::create_symlink("real/book.xlsx", Xlsx);
    const TCliRun r = RunTool({"export", File, "groups", "-o", Xlsx});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // Renaming a finished file onto the output path would have replaced the link with a plain
    // file.
    EXPECT_TRUE(std::filesystem::is_symlink(Xlsx));
    EXPECT_EQ(ReadXlsx(real).size(), Groups.size());
}

} // namespace
