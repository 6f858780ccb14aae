#pragma once
// The command-line tool: every command is a CLI11 subcommand declared by its
// own file (Cmd*.cpp) and registered there at start-up. Arguments and output
// are UTF-8.
//
// Adding a command, e.g. CmdInfo.cpp:
//
//   namespace {
//   struct TInfo : TCliCommand {
//       std::string File; // the members receive the parsed arguments
//       bool Json = false;
//       void Declare(CLI::App& cmd) override {
//           cmd.add_option("ФАЙЛ", File, "файл расписания")->required();
//           cmd.add_flag("--json", Json, "вывод в формате JSON");
//       }
//       int Run(TCliContext& ctx) override {
//           auto ras = LoadSchedule(File, ctx.Host); // EngineArgs.h
//           ...
//           return ExitOk;
//       }
//   };
//   const TCliRegistrar reg("info", "ФАЙЛ.rsp [--json]", "что содержит файл расписания",
//                           CliCommand<TInfo>);
//   } // namespace
//
// The framework parses before Run: unknown options, a repeated option or flag,
// a missing value or a missing required argument end with exit code 2, the
// Russian message and the command's usage on stderr; "--help" prints the
// usage with every option's description. Alternatives go into an option group:
//   auto* kind = cmd.add_option_group("Что показать");
//   kind->add_option("--group", Group, "группа");
//   kind->add_option("--prep", Prep, "преподаватель");
//   kind->require_option(1);
// and options that cannot go together are marked with ->excludes(other).
// Run may raise ERasError (exit 2, the message on stderr).

#include "CliHost.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// Exit codes of the tool.
constexpr int ExitOk = 0;
constexpr int ExitFound = 1; // a command that reports problems found some
constexpr int ExitError = 2; // bad arguments, unreadable file, unknown names

struct TCliContext {
    std::ostream& Out;
    std::ostream& Err;
    // The host of every document the command loads: warnings go to Err.
    TRaspHost& Host;
};

// One command: a fresh object for every run of the tool.
class TCliCommand {
public:
    virtual ~TCliCommand() = default;
    // Declares the arguments and options on the command's subcommand, bound to members.
    virtual void Declare(CLI::App& cmd) = 0;
    // Runs after a successful parse; returns the exit code.
    virtual int Run(TCliContext& ctx) = 0;
};

using TCliFactory = std::unique_ptr<TCliCommand> (*)();

template <class TCommand> std::unique_ptr<TCliCommand> CliCommand() {
    return std::make_unique<TCommand>();
}

// Registers a command at start-up; used as a static object in each Cmd*.cpp.
// synopsis: the arguments as the usage line shows them after the command's
// name; description: what the command does, for the list of commands.
struct TCliRegistrar {
    TCliRegistrar(const std::string& name, const std::string& synopsis,
                  const std::string& description, TCliFactory make);
};

// Runs the tool with argv[1..] and returns the exit code.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
