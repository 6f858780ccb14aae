#include "Cli.h"

#include "model/ERasError.h"

#include <algorithm>
#include <iostream>

namespace {

struct TEntry {
    std::string Usage;
    TCliCommand Run;
};

std::map<std::string, TEntry>& Registry() {
    static std::map<std::string, TEntry> commands;
    return commands;
}

void PrintUsage(std::ostream& out) {
    out << "Использование: tavrilo-cli КОМАНДА [ПАРАМЕТРЫ]\n\nКоманды:\n";
    for (const auto& [name, entry] : Registry())
        out << "  " << entry.Usage << "\n";
}

} // namespace

TCliArgs::TCliArgs(const std::vector<std::string>& args,
                   const std::vector<std::string>& valueOptions) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-') {
            const bool takesValue =
                std::find(valueOptions.begin(), valueOptions.end(), a) != valueOptions.end();
            if (takesValue) {
                if (i + 1 >= args.size())
                    throw ERasError("Параметр " + a + " требует значения");
                Options[a] = args[++i];
            } else {
                Options[a] = "";
            }
        } else {
            Words.push_back(a);
        }
    }
}

std::string TCliArgs::Value(const std::string& option, const std::string& fallback) const {
    auto it = Options.find(option);
    return it == Options.end() ? fallback : it->second;
}

TCliRegistrar::TCliRegistrar(const std::string& name, const std::string& usage, TCliCommand run) {
    Registry()[name] = TEntry{usage, std::move(run)};
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(args.empty() ? err : out);
        return args.empty() ? ExitError : ExitOk;
    }
    auto it = Registry().find(args[0]);
    if (it == Registry().end()) {
        err << "Неизвестная команда: " << args[0] << "\n";
        PrintUsage(err);
        return ExitError;
    }
    TCliContext ctx{out, err};
    try {
        return it->second.Run(std::vector<std::string>(args.begin() + 1, args.end()), ctx);
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return ExitError;
    }
}
