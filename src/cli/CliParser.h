#pragma once
// The argument parser of the command-line programs (tavrilo-cli and
// tavrilo-gen): CLI11 with Russian help texts and Russian messages for wrong
// arguments. Every program builds a CLI::App, prepares it with PrepareCliApp,
// declares its options and parses with ParseCli.

#include <CLI/CLI.hpp>

#include <stdexcept>
#include <string>
#include <vector>

// Wrong arguments: unknown or repeated options, a missing value or argument.
// The message is Russian (UTF-8); the caller prints it with the usage.
class ECliArgs : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Russian help: "Использование: ПРОГРАММА СИНТАКСИС", the description, then
// the arguments and options with their descriptions, aligned by characters.
class TCliFormatter : public CLI::Formatter {
public:
    TCliFormatter();
    // The usage line of app after its name, e.g. "ФАЙЛ.rsp [--json]"; apps
    // without one get a line built from their options.
    void SetSynopsis(const CLI::App* app, std::string synopsis);

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_description(const CLI::App* app) const override;
    std::string make_expanded(const CLI::App* group) const override;
    std::string make_option(const CLI::Option* opt, bool isPositional) const override;

private:
    std::map<const CLI::App*, std::string> Synopses;
};

// Gives app the Russian formatter and help flag ("-h, --help"). Call before
// adding subcommands, which inherit both.
std::shared_ptr<TCliFormatter> PrepareCliApp(CLI::App& app);

// A subcommand of app with the Russian help of app.
CLI::App* AddCliSubcommand(CLI::App& app, const std::string& name, const std::string& description);

// Parses args (without the program name) into app. Raises ECliArgs for wrong
// arguments, including options CLI11 would tolerate: an unknown word and a
// single option (or flag) given twice. A request for help passes through as
// CLI::CallForHelp; print app.help() then.
void ParseCli(CLI::App& app, const std::vector<std::string>& args);
