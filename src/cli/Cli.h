#pragma once
// The command-line tool: each command is a function registered under its name
// by its own file (Cmd*.cpp). Arguments and output are UTF-8.

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// Exit codes of the tool.
constexpr int ExitOk = 0;
constexpr int ExitFound = 1; // a command that reports problems found some
constexpr int ExitError = 2; // bad arguments, unreadable file, unknown names

// Parsed arguments: positional words, and options with or without a value.
class TCliArgs {
public:
    // valueOptions: the options that take a value (for example "-o", "--at").
    TCliArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions);

    const std::vector<std::string>& Positional() const { return Words; }
    bool Has(const std::string& option) const { return Options.count(option) > 0; }
    std::string Value(const std::string& option, const std::string& fallback = "") const;

private:
    std::vector<std::string> Words;
    std::map<std::string, std::string> Options;
};

struct TCliContext {
    std::ostream& Out;
    std::ostream& Err;
};

using TCliCommand = std::function<int(const std::vector<std::string>& args, TCliContext& ctx)>;

// Registers a command at start-up; used as a static object in each Cmd*.cpp.
struct TCliRegistrar {
    TCliRegistrar(const std::string& name, const std::string& usage, TCliCommand run);
};

// Runs the tool with argv[1..] and returns the exit code.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
