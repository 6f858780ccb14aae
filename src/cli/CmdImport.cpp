// tavrilo-cli import IN.rsp -o OUT.rsp [--db FILE | --service NAME]
//     (--teachers | --rooms | --group --suz KODSUZ --year N --per N [--gr KODGR])
// imports from the institution database into a schedule and writes it.

#include "Cli.h"
#include "DbTool.h"

#include "model/ERasError.h"

#include <cctype>

namespace {

const char* Usage = "Использование: tavrilo-cli import ВХОД.rsp -o ВЫХОД.rsp [--db ФАЙЛ | "
                    "--service ИМЯ] (--teachers | --rooms | --group --suz КОД --year N "
                    "--per N [--gr ГРУППА])";

int Number(const TCliArgs& args, const std::string& option) {
    const std::string text = args.Value(option);
    bool digits = !text.empty() && text.size() <= 4;
    for (char c : text)
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (!digits)
        throw ERasError("Параметр " + option + " требует целого числа");
    return std::stoi(text);
}

int RunImport(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {"-o", "--db", "--service", "--suz", "--year", "--per", "--gr"});
    const int kinds = args.Has("--teachers") + args.Has("--rooms") + args.Has("--group");
    if (args.Positional().size() != 1 || !args.Has("-o") || kinds != 1)
        throw ERasError(Usage);
    TImportRequest r;
    r.In = args.Positional()[0];
    r.Out = args.Value("-o");
    r.Source = {args.Value("--db"), args.Value("--service")};
    if (args.Has("--teachers")) {
        r.Kind = TImportKind::Teachers;
    } else if (args.Has("--rooms")) {
        r.Kind = TImportKind::Rooms;
    } else {
        r.Kind = TImportKind::Group;
        if (!args.Has("--suz") || !args.Has("--year") || !args.Has("--per"))
            throw ERasError(Usage);
        r.KodSuz = args.Value("--suz");
        r.YearNum = Number(args, "--year");
        r.PerNum = Number(args, "--per");
        if (args.Has("--gr"))
            r.KodGr = args.Value("--gr");
    }
    return ImportCommand(r, ctx.Out);
}

TCliRegistrar reg("import",
                  "import ВХОД.rsp -o ВЫХОД.rsp [--db ФАЙЛ | --service ИМЯ] (--teachers | "
                  "--rooms | --group --suz КОД --year N --per N [--gr ГРУППА])   импорт из базы "
                  "данных учебного заведения",
                  RunImport);

} // namespace
