// The command line's argument handling: what every command refuses, its help,
// the warnings of loading on stderr, and the generator's own command line.

#include "Cli.h"
#include "CliHost.h"
#include "EngineArgs.h"
#include "Generator.h"

#include "support/CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <sys/wait.h>

namespace {

// Gives each test a small generated schedule saved at File, and a path Out at which the fixture
// itself creates nothing.
class CliArgs : public ::testing::Test {
protected:
    void SetUp() override {
        auto ras = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*ras, TinyInstance(3));
        // SaveRas takes no path, so the file name has to be set before it.
        ras->FileName = File;
        ras->SaveRas();
    }
    // Dir must be declared before File and Out: members are initialised in declaration order, and
    // both paths are built from it.
    TTempDir Dir;
    std::string File = Dir.File("s.rsp"), Out = Dir.File("out.rsp");
};

// Every wrong argument list ends before the command runs: exit code 2, the
// Russian message, then the command's usage, all on stderr.
TEST_F(CliArgs, WrongArgumentsAreRefusedWithTheUsage) {
    const std::string F = File, O = Out;
    // Each row pairs an argument list with a text that the first line of stderr must contain; some
    // rows give only the part that matters.
    struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        // unknown and misspelled options
        {{"info", F, "--bogus"}, "Неизвестный параметр: --bogus"},
        {{"optimize", F, "-o", O, "--all", "--no-glu"}, "Неизвестный параметр: --no-glu"},
        {{"stats", F, "--jsn"}, "Неизвестный параметр: --jsn"},
        {{"conflicts", F, "-x"}, "Неизвестный параметр: -x"},
        {{"nagr", F, "--prep=П1", "--grop", "ИС-11"}, "Неизвестный параметр: --grop"},
        {{"info", "--bogus"}, "Неизвестный параметр: --bogus"},
        {{"info", F, "extra"}, "Лишний аргумент: extra"},
        // repeated single options and flags
        {{"info", F, "--json", "--json"}, "Параметр --json указан больше одного раза"},
        {{"cell", F, "--group", "ИС-11", "--at", "1,1,1", "--at", "1,1,2"},
         "Параметр --at указан больше одного раза"},
        {{"save", F, "-o", O, "-o", O}, "Параметр -o указан больше одного раза"},
        {{"optimize", F, "-o", O, "--group", "ИС-11", "--group", "ИС-11"},
         "Параметр --group указан больше одного раза"},
        // missing values
        {{"check", F, "--at", "1,1,1", "--lesson"}, "Параметр --lesson требует значения"},
        {{"nagr", F, "--date"}, "Параметр --date требует значения"},
        // missing positionals and required options
        {{"info"}, "Не указан аргумент ФАЙЛ"},
        {{"save", F}, "Не указан параметр -o"},
        {{"check", F, "--lesson", "ИС-11,Мат,1,1"}, "Не указан параметр --at"},
        // alternatives
        {{"cell", F, "--at", "1,1,1"}, "Нужен ровно один из параметров: --group, --prep, --aud"},
        {{"cell", F, "--group", "ИС-11", "--prep", "П1", "--at", "1,1,1"},
         "Нужен ровно один из параметров"},
        {{"optimize", F, "-o", O}, "Нужен ровно один из параметров: --global, --all, --group"},
        {{"optimize", F, "-o", O, "--all", "--global"}, "Нужен ровно один из параметров"},
        {{"nagr", F, "--json", "--csv"}, "Параметры --json и --csv нельзя указывать вместе"},
        {{"nagr", F, "--prep", "П1", "--group", "ИС-11"}, "нельзя указывать вместе"},
        {{"stats", F, "--csv", "--json"}, "нельзя указывать вместе"},
    };
    for (const auto& c : cases) {
        // The arguments joined into one line name the failing row in the test output.
        std::string line;
        for (const std::string& a : c.Args)
            line += a + " ";
        const TCliRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, ExitError) << line;
        // Nothing may reach stdout, so a script reading the output does not take an error text for
        // a result.
        EXPECT_EQ(r.Out, "") << line;
        // Only the first line is searched for the message, because the usage that follows can name
        // the same options and would hide a wrong message. Without a line break, find gives npos
        // and the whole text is taken.
        const std::string firstLine = r.Err.substr(0, r.Err.find('\n'));
        EXPECT_NE(firstLine.find(c.Message), std::string::npos) << line << "\n" << r.Err;
        // The leading line break and the command name followed by a space require the usage of
        // this very command, starting on its own line.
        EXPECT_NE(r.Err.find("\nИспользование: tavrilo-cli " + c.Args[0] + " "), std::string::npos)
            << line << "\n"
            << r.Err;
    }
    // The refused optimization neither ran nor wrote anything.
    EXPECT_FALSE(std::filesystem::exists(Out));
}

TEST_F(CliArgs, DoubleDashEndsTheOptions) {
    const TCliRun r = RunTool({"info", "--", File});
    EXPECT_EQ(r.Code, ExitOk) << r.Err;
    // A line of the normal report shows that the path after the double dash reached the command as
    // its file.
    EXPECT_NE(r.Out.find("Версия заголовка: 16"), std::string::npos);
    // Arguments after the double dash are still counted: a second positional one is refused.
    EXPECT_EQ(RunTool({"info", "--", File, "x"}).Code, ExitError);
}

// An unknown word is refused as a command and an unknown leading option as an option of the tool.
// Both must be named in the message, and the usage shown is the general one with a placeholder in
// place of a command.
TEST_F(CliArgs, UnknownCommandOrToolOption) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"frobnicate", File}, std::vector<std::string>{"--bogus"}}) {
        const TCliRun r = RunTool(args);
        EXPECT_EQ(r.Code, ExitError);
        EXPECT_NE(r.Err.find(args[0]), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find("Использование: tavrilo-cli КОМАНДА"), std::string::npos) << r.Err;
    }
}

// "--help" prints the command's usage and options on stdout and succeeds,
// whatever else is missing.
TEST_F(CliArgs, HelpOfEveryCommand) {
    // Lists for each command the options its help has to describe; a new option is covered only
    // once it is added here.
    struct {
        const char* Command;
        std::vector<const char*> Options;
    } cases[] = {
        {"info", {"--json"}},
        {"save", {"-o"}},
        {"check", {"--lesson", "--at", "--json"}},
        {"cell", {"--group", "--prep", "--aud", "--at", "--json"}},
        {"stats", {"--json", "--csv"}},
        {"conflicts", {"--json"}},
        {"optimize", {"-o", "--global", "--all", "--group", "--no-glue", "--plain", "--json"}},
        {"nagr", {"--date", "--prep", "--group", "--json", "--csv"}},
    };
    const TCliRun all = RunTool({"--help"});
    EXPECT_EQ(all.Code, ExitOk);
    for (const auto& c : cases) {
        // Two spaces before and one after the name match an indented entry of the command list,
        // not a mention inside a longer word.
        EXPECT_NE(all.Out.find(std::string("  ") + c.Command + " "), std::string::npos)
            << c.Command;
        for (const char* help : {"--help", "-h"}) {
            // No file is given, so this also shows that help is handled before required arguments
            // are checked.
            const TCliRun r = RunTool({c.Command, help});
            EXPECT_EQ(r.Code, ExitOk) << c.Command << " " << r.Err;
            EXPECT_EQ(r.Err, "");
            // rfind with position 0 can match only at the start, so the usage has to be the very
            // first text on stdout.
            EXPECT_EQ(r.Out.rfind(std::string("Использование: tavrilo-cli ") + c.Command + " ", 0),
                      0u)
                << r.Out;
            for (const char* opt : c.Options)
                EXPECT_NE(r.Out.find(std::string("  ") + opt + " "), std::string::npos)
                    << c.Command << " " << opt << "\n"
                    << r.Out;
        }
    }
}

// "--version" (or "-V") prints the program's name and the project's version
// on stdout and succeeds; the overview names it.
TEST_F(CliArgs, VersionIsTheProjectVersion) {
    for (const char* flag : {"--version", "-V"}) {
        const TCliRun r = RunTool({flag});
        EXPECT_EQ(r.Code, ExitOk) << flag;
        // The whole output is compared, so any extra line fails. The expected version is a macro
        // defined outside this source.
        EXPECT_EQ(r.Out, std::string("tavrilo-cli ") + TAVRILO_EXPECTED_VERSION + "\n") << flag;
        EXPECT_EQ(r.Err, "") << flag;
    }
    EXPECT_NE(RunTool({"--help"}).Out.find("tavrilo-cli --version"), std::string::npos);
    // Only in front of a command: after one it is an unknown option of that command.
    EXPECT_EQ(RunTool({"info", File, "--version"}).Code, ExitError);
}

// The documents of the tool report their warnings on stderr, and the command
// goes on.
TEST_F(CliArgs, WarningsOfTheDocumentGoToStderr) {
    // A string stream takes the place of stderr, so the exact text can be compared.
    std::ostringstream err;
    TCliHost host(err);
    auto ras = LoadSchedule(File, host);
    ras->GetHost().Warn("Файл s.rsp закончился раньше срока (строка 7)");
    ras->GetHost().Warn("второе");
    // Each warning ends with a line break and the order is kept. As the whole text must match,
    // this also shows that loading the fixture's file gave no warnings of its own.
    EXPECT_EQ(err.str(), "Файл s.rsp закончился раньше срока (строка 7)\nвторое\n");
    // Nothing else asks the user: the default answers stay.
    EXPECT_FALSE(ras->GetHost().ConfirmOkCancel("?"));
    EXPECT_EQ(ras->GetHost().AskYesNoCancel("?"), TAnswer::Cancel);
}

// Runs a program of the build, returns its exit code and its stdout.
std::pair<int, std::string> RunProgram(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr)
        return {-1, out};
    char buf[4096];
    size_t n;
    // The output is read to its end before pclose, since closing the pipe earlier could cut off a
    // program that is still writing.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST_F(CliArgs, GeneratorHelpAndRefusals) {
    const std::string gen = std::string(TAVRILO_BUILD_DIR) + "/bench/gen/tavrilo-gen";
    // RunProgram captures only stdout, so the redirection keeps the error texts of the refused
    // runs out of the test log.
    const std::string quiet = " 2>" + Dir.File("err.txt");
    auto [code, out] = RunProgram(gen + " --help" + quiet);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out.rfind("Использование: tavrilo-gen", 0), 0u) << out;
    for (const char* opt : {"--medium", "--seed", "--groups", "--consistent", "-o"})
        EXPECT_NE(out.find(std::string("  ") + opt + " "), std::string::npos) << opt;
    // Each entry starts with a space because it is appended straight to the program path. They
    // cover an unknown option, a value that is not a number, a missing value, a missing output,
    // two sizes at once and a repeated option.
    for (const char* args : {" --bogus -o x.rsp", " --groups abc -o x.rsp", " --groups", " --tiny",
                             " --medium --full -o x.rsp", " --seed 1 --seed 2 -o x.rsp"}) {
        // The entries name x.rsp without a directory, so the program runs inside the temporary
        // one; a file written by mistake would land where the check after the loop looks for it.
        auto [c, o] = RunProgram("cd " + Dir.Path + " && " + gen + args + quiet);
        EXPECT_EQ(c, 2) << args;
        EXPECT_EQ(o, "") << args;
    }
    EXPECT_FALSE(std::filesystem::exists(Dir.File("x.rsp")));
    // The group count stands before the size on purpose: it must hold although --medium follows
    // it.
    auto [ok, none] = RunProgram(gen + " --groups 3 --medium -o " + Dir.File("g.rsp") + quiet);
    EXPECT_EQ(ok, 0);
    auto info = RunTool({"info", Dir.File("g.rsp"), "--json"});
    // The comma after the number is part of the match, so a count such as 30 would not pass for 3.
    // Reading the file back with the tool also shows that the generated schedule can be loaded.
    EXPECT_NE(info.Out.find("\"groups\":3,"), std::string::npos) << info.Out;
    EXPECT_NE(info.Out.find("\"weeks\":8,"), std::string::npos) << info.Out;
}

} // namespace
