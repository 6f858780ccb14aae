// tavrilo-cli constraints (print and apply a table) and save --version 16.

#include "Cli.h"

#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Builds the path of a test file, so DataFile("through", "save.rsp") gives through/save.rsp under
// TAVRILO_TEST_DATA.
std::string DataFile(const std::string& name, const std::string& file = "input.rsp") {
    return std::string(TAVRILO_TEST_DATA) + "/" + name + "/" + file;
}

// The file from its fourth line on: the header, version and change time left
// out.
std::string Body(const std::string& rsp) {
    // Moves just past the next line end on each of three passes, which leaves it at the start of
    // line four. The text must hold at least three line ends: npos + 1 wraps to 0 and would
    // restart the count from the top.
    size_t at = 0;
    for (int i = 0; i < 3; ++i)
        at = rsp.find('\n', at) + 1;
    return rsp.substr(at);
}

TEST(CliConstraints, PrintedTableReadsBackToTheSameSchedule) {
    TTempDir tmp;
    const auto printed = RunTool({"constraints", DataFile("constrained")});
    // Stops here on failure, because the printed table is the input of the next run.
    ASSERT_EQ(printed.Code, ExitOk) << printed.Err;
    WriteFile(tmp.File("t.csv"), printed.Out);
    // Applied to the schedule without constraints, it gives the same file.
    const auto applied = RunTool({"constraints", DataFile("through"), "-o", tmp.File("out.rsp"),
                                  "--csv", tmp.File("t.csv")});
    ASSERT_EQ(applied.Code, ExitOk) << applied.Err;
    EXPECT_EQ(Body(ReadFile(tmp.File("out.rsp"))), Body(ReadFile(DataFile("constrained"))));
    // Printing the table from the new file must give the first text again, so the order and form
    // of the rows survive the round trip too.
    EXPECT_EQ(RunTool({"constraints", tmp.File("out.rsp")}).Out, printed.Out);
}

TEST(CliConstraints, TableReplacesOnlyTheKindsAndKeysItNames) {
    TTempDir tmp;
    // Puts a UTF-8 byte order mark, CR LF line ends and a # line into the table, as a spreadsheet
    // or a person might. The group-day-max row leaves week, day and hours empty, since its limit
    // takes just a value.
    WriteFile(tmp.File("t.csv"),
              "\xEF\xBB\xBFkind;key;week;day;hours;value\r\n"
              "# П100001 now works on Tuesdays, but not on Monday's first hours\r\n"
              "teacher-off;П100001;*;1;1-2;\r\n"
              "group-day-max;ИС-11;;;;4\r\n");
    const auto run = RunTool({"constraints", DataFile("constrained"), "-o", tmp.File("out.rsp"),
                              "--csv", tmp.File("t.csv")});
    ASSERT_EQ(run.Code, ExitOk) << run.Err;
    const std::string out = RunTool({"constraints", tmp.File("out.rsp")}).Out;
    EXPECT_NE(out.find("teacher-off;П100001;*;1;1-2;\n"), std::string::npos) << out;
    // The table names teacher-off for П100001, so that teacher's old Tuesday row goes although no
    // line mentions Tuesday. The same kind for П100002 and the week limit of БУ-12 are not named
    // and must stay.
    EXPECT_EQ(out.find("teacher-off;П100001;*;2;"), std::string::npos) << out;
    EXPECT_NE(out.find("teacher-off;П100002;2;6;1;\n"), std::string::npos) << out;
    EXPECT_NE(out.find("group-day-max;ИС-11;;;;4\n"), std::string::npos) << out;
    EXPECT_NE(out.find("group-week-max;БУ-12;;;;20\n"), std::string::npos) << out;
}

TEST(CliConstraints, BadLineIsRefusedWithItsNumberAndNothingIsWritten) {
    // Pairs a table line with a piece of the message expected for it. The faults differ: an
    // unknown key, day 8, hours running backwards as 5-3, a limit of 0, a week given where field 3
    // must be empty, four fields instead of six.
    const std::pair<const char*, const char*> table[] = {
        {"teacher-off;П999;*;1;1;", "нет преподавателя"}, {"teacher-off;П100001;*;8;1;", "день"},
        {"teacher-off;П100001;3;1;1;", "неделя"},         {"room-off;101;*;1;5-3;", "часы"},
        {"group-day-max;ИС-11;;;;0", "значение"},         {"group-day-max;ИС-11;1;;;5", "поле 3"},
        {"no-room;Ябл;;;;", "нет вида занятий"},          {"no-room;ИС-11/Нет;;;;", "нет предмета"},
        {"holiday;ИС-11;*;1;1;", "неизвестный вид"},      {"teacher-off;П100001;*;1", "6 полей"},
    };
    for (const auto& [line, why] : table) {
        // A new directory for each line keeps an out.rsp from one case from being taken for the
        // output of another.
        TTempDir tmp;
        // The header, the # line and a valid row come first, so the bad line is number 4 only if
        // all of them are counted. The valid row also shows that a good start does not lead to a
        // partly applied file.
        WriteFile(tmp.File("t.csv"),
                  std::string("kind;key;week;day;hours;value\n#\nteacher-off;П100001;*;1;1;\n") +
                      line + "\n");
        const auto run = RunTool({"constraints", DataFile("through"), "-o", tmp.File("out.rsp"),
                                  "--csv", tmp.File("t.csv")});
        EXPECT_EQ(run.Code, ExitError) << line;
        EXPECT_NE(run.Err.find("Строка 4 "), std::string::npos) << line << "\n" << run.Err;
        EXPECT_NE(run.Err.find(why), std::string::npos) << line << "\n" << run.Err;
        EXPECT_FALSE(std::filesystem::exists(tmp.File("out.rsp"))) << line;
    }
}

TEST(CliConstraints, SaveInVersion16LeavesThemOutAndWarns) {
    TTempDir tmp;
    const auto run =
        RunTool({"save", DataFile("constrained"), "-o", tmp.File("v16.rsp"), "--version", "16"});
    ASSERT_EQ(run.Code, ExitOk) << run.Err;
    // The warning goes to Err while the exit code stays ExitOk, and it names the kind of
    // constraint that was left out.
    EXPECT_NE(run.Err.find("не хранит ограничений"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("недоступные часы преподавателей"), std::string::npos) << run.Err;
    // What is left is the schedule without constraints, as version 16 writes it.
    EXPECT_EQ(Body(ReadFile(tmp.File("v16.rsp"))), Body(ReadFile(DataFile("through", "save.rsp"))));
    EXPECT_NE(RunTool({"info", tmp.File("v16.rsp")}).Out.find("Версия заголовка: 16"),
              std::string::npos);
    // Without constraints nothing is left out and nothing is said.
    const auto plain =
        RunTool({"save", DataFile("through"), "-o", tmp.File("p.rsp"), "--version", "16"});
    // Compares the whole of Err, so the warning must depend on the constraints in the file and not
    // on the version alone.
    EXPECT_EQ(plain.Err, "");
}

} // namespace
