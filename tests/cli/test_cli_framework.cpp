// The command framework itself, through a command that exists only in this
// test: the shapes that new commands use (a repeatable option, an action of
// its own) parse as Cli.h describes.

#include "Cli.h"
#include "CliParser.h"

#include "support/CliRun.h"

#include <gtest/gtest.h>

namespace {

// A command that keeps its CLI::App, so Run can tell which action was given; its members start out
// empty, and Run prints them back so that a test can see what was parsed.
struct TProbe : TCliCommand {
    std::string Name;
    std::vector<std::string> Tables;
    bool All = false;
    CLI::App* Cmd = nullptr;

    void Declare(CLI::App& cmd) override {
        Cmd = &cmd;
        cmd.add_option("--name", Name, "имя")->type_name("ИМЯ");
        // Collecting into a vector is what makes an option repeatable: each --table adds one
        // element. The plain string behind --name takes one value, so giving --name twice is a
        // parse error.
        cmd.add_option("--table", Tables, "таблица (можно несколько раз)")->type_name("ТАБЛИЦА");
        CLI::App* list = AddCliSubcommand(cmd, "list", "список таблиц");
        list->add_flag("--all", All, "все таблицы");
    }

    int Run(TCliContext& ctx) override {
        ctx.Out << (Cmd->got_subcommand("list") ? "list" : "plain") << " " << Name << " "
                << Tables.size() << (All ? " all" : "") << "\n";
        return ExitOk;
    }
};

// A namespace-scope object, constructed before the tests start, so the tool already knows "probe"
// when RunTool is called.
const TCliRegistrar reg("probe", "[--name ИМЯ] [--table ТАБЛИЦА]... [list [--all]]",
                        "проверка устройства команд", CliCommand<TProbe>);

TEST(CliFramework, OptionsRepeatableOptionsAndActions) {
    // Run prints the action, the name and the table count. Three tables without a name give "plain
    // 3", with two spaces around the empty name. A rejected command line must leave stdout empty,
    // since Run is not reached.
    struct {
        std::vector<std::string> Args;
        int Code;
        const char* Out;
    } cases[] = {
        {{"probe", "--name", "a"}, ExitOk, "plain a 0\n"},
        {{"probe", "--table", "x", "--table", "y", "--table", "z"}, ExitOk, "plain  3\n"},
        {{"probe", "--name", "a", "list", "--all"}, ExitOk, "list a 0 all\n"},
        {{"probe", "--name", "a", "--name", "b"}, ExitError, ""},
        {{"probe", "list", "--all", "--all"}, ExitError, ""},
        {{"probe", "list", "--bogus"}, ExitError, ""},
        {{"probe", "list", "extra"}, ExitError, ""},
    };
    for (const auto& c : cases) {
        const TCliRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, c.Code) << c.Args.back() << "\n" << r.Err;
        EXPECT_EQ(r.Out, c.Out) << c.Args.back();
    }
}

TEST(CliFramework, HelpOfAnActionIsRussian) {
    const TCliRun r = RunTool({"probe", "list", "--help"});
    EXPECT_EQ(r.Code, ExitOk);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(r.Out.rfind("Использование: tavrilo-cli probe list", 0), 0u) << r.Out;
    EXPECT_NE(r.Out.find("Параметры:\n  -h,--help"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("--all"), std::string::npos);
    // The English headings that CLI11 prints by default must not show through.
    EXPECT_EQ(r.Out.find("Options"), std::string::npos) << r.Out;
    const TCliRun top = RunTool({"probe", "--help"});
    EXPECT_NE(top.Out.find("list"), std::string::npos) << top.Out;
    EXPECT_EQ(top.Out.find("Subcommands"), std::string::npos) << top.Out;
    EXPECT_EQ(top.Out.find("SUBCOMMAND"), std::string::npos) << top.Out;
}

} // namespace
