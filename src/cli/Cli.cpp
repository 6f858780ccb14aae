/*
 * Dispatches a command line to one of the self-registered commands. Registrars fill a shared name
 * table at start-up; RunCli answers an empty line, help, version and unknown names from the first
 * word alone, and only then builds a TTool, which creates every registered command. Parsing fills
 * the selected command's members, and the result of its Run becomes the exit code.
 */
#include "Cli.h"

#include "CliParser.h"
#include "Version.h"

#include <iostream>
#include <map>

namespace {

struct TEntry {
    std::string Synopsis;
    std::string Description;
    TCliFactory Make;
};

// The commands by name, filled by the registrars of the Cmd*.cpp files.
std::map<std::string, TEntry>& Registry() {
    // A function-local static is built on the first call, so registrars in other source files can
    // run in any order.
    static std::map<std::string, TEntry> commands;
    return commands;
}

void PrintOverview(std::ostream& out) {
    out << "Использование: tavrilo-cli КОМАНДА [ПАРАМЕТРЫ]\n\nКоманды:\n";
    for (const auto& [name, entry] : Registry())
        out << "  " << name << " " << entry.Synopsis << "   " << entry.Description << "\n";
    out << "\nСправка по команде: tavrilo-cli КОМАНДА --help\n"
        << "Версия программы: tavrilo-cli --version\n";
}

bool AsksForHelp(const std::string& word) {
    return word == "--help" || word == "-h" || word == "help";
}

bool AsksForVersion(const std::string& word) {
    return word == "--version" || word == "-V";
}

// The tool with every command as its subcommand; each command object receives
// the arguments of its own subcommand.
struct TTool {
    CLI::App App{"", "tavrilo-cli"};
    std::map<const CLI::App*, std::unique_ptr<TCliCommand>> Commands;

    TTool() {
        auto formatter = PrepareCliApp(App);
        App.require_subcommand(1);
        for (const auto& [name, entry] : Registry()) {
            CLI::App* sub = AddCliSubcommand(App, name, entry.Description);
            formatter->SetSynopsis(sub, entry.Synopsis);
            auto command = entry.Make();
            command->Declare(*sub);
            // Declare has bound options to the command's members; moving the pointer leaves that
            // object in place, so the bindings hold.
            Commands[sub] = std::move(command);
        }
    }

    // Needs a successful parse: require_subcommand(1) then guarantees the entry that at(0) reads.
    TCliCommand& Selected() { return *Commands.at(App.get_subcommands().at(0)); }
};

} // namespace

TCliRegistrar::TCliRegistrar(const std::string& name, const std::string& synopsis,
                             const std::string& description, TCliFactory make) {
    // A name registered twice keeps the later entry.
    Registry()[name] = TEntry{synopsis, description, make};
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintOverview(err);
        return ExitError;
    }
    if (AsksForHelp(args[0])) {
        PrintOverview(out);
        return ExitOk;
    }
    if (AsksForVersion(args[0])) {
        out << "tavrilo-cli " << TAVRILO_VERSION << "\n";
        return ExitOk;
    }
    // Tested before parsing, so "--foo" is reported as an unknown option and "foo" as an unknown
    // command.
    if (Registry().count(args[0]) == 0) {
        err << (args[0].rfind('-', 0) == 0 ? "Неизвестный параметр: " : "Неизвестная команда: ")
            << args[0] << "\n\n";
        PrintOverview(err);
        return ExitError;
    }
    TTool tool;
    try {
        ParseCli(tool.App, args);
    } catch (const CLI::Success&) {
        // Once a subcommand is matched, CLI11 returns that subcommand's help here, not the tool's.
        out << tool.App.help();
        return ExitOk;
    } catch (const ECliArgs& e) {
        err << e.what() << "\n\n" << tool.App.help();
        return ExitError;
    }
    TCliHost host(err);
    TCliContext ctx{out, err, host};
    try {
        return tool.Selected().Run(ctx);
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return ExitError;
    }
}
