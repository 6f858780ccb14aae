#include "CliParser.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

// Characters, not bytes, of a UTF-8 text: for aligning the help columns.
size_t Width(const std::string& s) {
    size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// "Не указан параметр --at" for an option, "Не указан аргумент ФАЙЛ" for a positional.
std::string Missing(const std::string& name) {
    return (name.rfind('-', 0) == 0 ? "Не указан параметр " : "Не указан аргумент ") + name;
}

std::string CommaList(const std::string& names) {
    std::string out;
    for (const char c : names)
        out += c == ',' ? std::string(", ") : std::string(1, c);
    return out;
}

// CLI11's English messages in Russian. CLI11 builds them from fixed phrases
// around the option names, so a phrase identifies the fault and its names.
std::string Translate(const CLI::ParseError& e) {
    const std::string m = e.what();
    std::smatch g;
    if (std::regex_match(m, g, std::regex(R"(Exactly 1 option from \[(.*)\].*)")))
        return "Нужен ровно один из параметров: " + CommaList(g[1]);
    if (std::regex_match(m, g, std::regex(R"(Requires at most 1 options be given from \[(.*)\])")))
        return "Можно указать только один из параметров: " + CommaList(g[1]);
    if (std::regex_match(m, g, std::regex(R"((.*) is required)")))
        return Missing(g[1]);
    if (std::regex_match(m, g, std::regex(R"((\S+): \d+ required .* missing)")))
        return "Параметр " + g[1].str() + " требует значения";
    if (std::regex_match(m, g, std::regex(R"((\S+) excludes (\S+))")))
        return "Параметры " + g[1].str() + " и " + g[2].str() + " нельзя указывать вместе";
    if (std::regex_match(m, g, std::regex(R"(Could not convert: (\S+) = (.*))")))
        return "Неверное значение параметра " + g[1].str() + ": " + g[2].str();
    if (std::regex_match(m, g, std::regex(R"(The value (.*) is not an allowed value for (\S+))")))
        return "Неверное значение параметра " + g[2].str() + ": " + g[1].str();
    if (std::regex_match(m, g, std::regex(R"((\S+): .*)")) && g[1].str().rfind('-', 0) == 0)
        return "Неверное значение параметра " + g[1].str();
    return "Неверные аргументы (" + m + ")";
}

// Every app of the tree: app itself, its subcommands and its option groups.
void Walk(const CLI::App& app, std::vector<const CLI::App*>& all) {
    all.push_back(&app);
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        Walk(*sub, all);
}

// CLI11 keeps unknown words aside (allow_extras) and takes the last of
// repeated options (TakeLast); both are refused here with a Russian message.
void RefuseExtras(const CLI::App& app) {
    std::vector<std::string> extras = app.remaining(true);
    // "--" only ends the options (a file name may follow that starts with '-').
    extras.erase(std::remove(extras.begin(), extras.end(), "--"), extras.end());
    if (!extras.empty()) {
        const std::string& w = extras.front();
        throw ECliArgs(
            (w.size() > 1 && w[0] == '-' ? "Неизвестный параметр: " : "Лишний аргумент: ") + w);
    }
}

void RefuseRepeats(const CLI::App& app) {
    std::vector<const CLI::App*> apps;
    Walk(app, apps);
    for (const CLI::App* a : apps)
        for (const CLI::Option* opt : a->get_options())
            if (opt->get_expected_max() <= 1 && opt->count() > 1)
                throw ECliArgs("Параметр " + opt->get_name() + " указан больше одного раза");
}

} // namespace

TCliFormatter::TCliFormatter() {
    label("Usage", "Использование");
    label("OPTIONS", "ПАРАМЕТРЫ");
    label("Positionals", "Аргументы");
    label("Options", "Параметры");
    label("Subcommands", "Команды");
    label("SUBCOMMAND", "КОМАНДА");
    label("REQUIRED", "(обязательно)");
    label("TEXT", "ТЕКСТ");
    label("INT", "ЧИСЛО");
    label("UINT", "ЧИСЛО");
    label("Excludes", "несовместим с");
    label("Needs", "требует");
    column_width(34);
}

void TCliFormatter::SetSynopsis(const CLI::App* app, std::string synopsis) {
    Synopses[app] = std::move(synopsis);
}

std::string TCliFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    if (mode == CLI::AppFormatMode::Sub)
        return make_expanded(app);
    std::ostringstream out;
    out << make_usage(app, name);
    const std::string description = make_description(app);
    if (!description.empty())
        out << "\n" << description;
    out << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode);
    out << make_footer(app);
    return out.str();
}

std::string TCliFormatter::make_usage(const CLI::App* app, std::string name) const {
    const auto it = Synopses.find(app);
    if (it == Synopses.end())
        return CLI::Formatter::make_usage(app, name);
    return get_label("Usage") + ": " + name + " " + it->second + "\n";
}

// The description alone: CLI11 would append English notes about required options.
std::string TCliFormatter::make_description(const CLI::App* app) const {
    const std::string d = app->get_description();
    return d.empty() ? d : d + "\n";
}

// An option group (the only unnamed subcommands here): its title, whether one
// of its options is required, and its options.
std::string TCliFormatter::make_expanded(const CLI::App* group) const {
    std::string out = "\n" + group->get_group();
    if (group->get_require_option_min() == 1 && group->get_require_option_max() == 1)
        out += " (нужен ровно один)";
    out += ":\n";
    for (const CLI::Option* opt : group->get_options())
        if (opt != group->get_help_ptr())
            out += make_option(opt, false);
    return out;
}

std::string TCliFormatter::make_option(const CLI::Option* opt, bool isPositional) const {
    // A positional is named by its placeholder already, so no type follows.
    const std::string opts = !isPositional         ? make_option_opts(opt)
                             : opt->get_required() ? " " + get_label("REQUIRED")
                                                   : std::string();
    const std::string left = "  " + make_option_name(opt, isPositional) + opts;
    const std::string desc = make_option_desc(opt);
    const size_t w = Width(left);
    std::string line = left;
    if (!desc.empty()) {
        if (w >= column_width_)
            line += "\n" + std::string(column_width_, ' ');
        else
            line += std::string(column_width_ - w, ' ');
        line += desc;
    }
    return line + "\n";
}

std::shared_ptr<TCliFormatter> PrepareCliApp(CLI::App& app) {
    auto formatter = std::make_shared<TCliFormatter>();
    app.formatter(formatter);
    app.option_defaults()->group("Параметры");
    app.set_help_flag("-h,--help", "показать эту справку");
    app.allow_extras();
    // Repeats are refused after parsing, with a Russian message.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    return formatter;
}

CLI::App* AddCliSubcommand(CLI::App& app, const std::string& name, const std::string& description) {
    CLI::App* sub = app.add_subcommand(name, description);
    sub->group("Команды"); // the heading of the subcommands in the help
    // The subcommand makes its help flag before it takes the parent's defaults.
    if (CLI::Option* help = sub->get_help_ptr())
        help->group(app.option_defaults()->get_group());
    return sub;
}

void ParseCli(CLI::App& app, const std::vector<std::string>& args) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::Success&) {
        throw; // --help
    } catch (const CLI::ParseError& e) {
        // An unknown word explains a fault better than what it made missing.
        RefuseExtras(app);
        throw ECliArgs(Translate(e));
    }
    RefuseExtras(app);
    RefuseRepeats(app);
}
