// tavrilo-cli optimize FILE -o OUT.rsp (--global | --all | --group NAME)
// [--no-glue] [--plain]: places the lessons automatically, writes the result and
// prints what was placed and how ready every group is.

#include "Cli.h"

#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <memory>
#include <ostream>

namespace {

// Places the lessons of one schedule file and reports the outcome. RunOptimize checks the command
// line and loads the file, RunMode picks the optimiser call, and PrintResult prints the figures. A
// single TOptimStats ties the last two together: opt.Stats points at it during the run and
// PrintResult reads it afterwards. The file is saved after RunMode returns, so a refused mode or
// an unknown group ends the command before anything is written.
const char* Usage = "Использование: tavrilo-cli optimize ФАЙЛ.rsp -o ВЫХОД.rsp "
                    "(--global | --all | --group ГРУППА) [--no-glue] [--plain]";

void RunMode(TRaspisaniy& ras, const TCliArgs& args, const TOptimOptions& opt) {
    // Adds up the modes given, so none (0) is refused just like --global together with --all (2).
    const int modes = args.Has("--global") + args.Has("--all") + args.Has("--group");
    if (modes != 1)
        throw ERasError(Usage);
    if (args.Has("--global"))
        return OptimRasGlobal(ras, opt);
    if (args.Has("--all"))
        return OptimRasAll(ras, opt);
    const std::string gr = Cp(args.Value("--group"));
    // The lookup needs the name in code page 1251, while the message keeps the UTF-8 text as it
    // was typed.
    if (ras.FindGr(gr) < 0)
        throw ERasError("Нет группы " + args.Value("--group"));
    OptimRasGr(ras, gr, opt);
}

void PrintResult(const TRaspisaniy& ras, const TOptimStats& stats, std::ostream& out) {
    int placed = 0;
    // Lessons count from 1, so the loop includes ZanCount itself. With 10 lessons, 7 of them with
    // a time, the report says 7 placed and 3 not placed.
    for (int k = 1; k <= ras.ZanCount(); ++k)
        placed += ras.Zan[k].Time.Defined() ? 1 : 0;
    out << "Занятий: " << ras.ZanCount() << "\n";
    out << "Размещено: " << placed << "\n";
    out << "Из них без свободной аудитории: " << stats.Lenient << "\n";
    out << "Не размещено: " << ras.ZanCount() - placed << "\n";
    out << "Проверок размещения: " << stats.Tries << "\n";
    out << "Готовность групп:\n";
    for (int g = 1; g <= ras.GrCount; ++g) {
        const TGrStat s = GrStat(ras, ras.Gr[g].Name);
        out << "  " << U8(ras.Gr[g].Name) << ": " << s.Ready << "% (занятий " << s.Total
            << ", без времени " << s.TimeErr << ", с ошибкой аудитории " << s.AudErr
            << ", с ошибкой преподавателя " << s.PrepErr << ")\n";
    }
}

int RunOptimize(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {"-o", "--group"});
    if (args.Positional().size() != 1 || !args.Has("-o"))
        throw ERasError(Usage);
    auto ras = std::make_unique<TRaspisaniy>();
    // One run, no undo: the steps are not recorded.
    ras->SetUndoEnabled(false);
    ras->LoadRas(args.Positional()[0]);
    // These two switches belong to the schedule, not to opt, so they have to be set before RunMode
    // starts the optimiser.
    ras->PlusPgAuto = !args.Has("--no-glue");
    ras->PlainScan = args.Has("--plain");

    TOptimStats stats;
    TOptimOptions opt;
    opt.Stats = &stats;
    RunMode(*ras, args, opt);

    // SaveRas takes no path, so the -o name is handed over through FileName.
    ras->FileName = args.Value("-o");
    ras->SaveRas();
    PrintResult(*ras, stats, ctx.Out);
    ctx.Out << "Записан файл " << ras->FileName << "\n";
    return ExitOk;
}

TCliRegistrar reg("optimize",
                  "optimize ФАЙЛ.rsp -o ВЫХОД.rsp (--global | --all | --group ГРУППА) "
                  "[--no-glue] [--plain]   автоматическая оптимизация расписания",
                  RunOptimize);

} // namespace
