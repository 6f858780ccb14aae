// tavrilo-cli optimize FILE -o OUT.rsp (--global | --all | --group NAME)
// [--no-glue] [--plain] [--json]: places the lessons automatically, writes the result and
// prints what was placed and how ready every group is.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "edit/Commands.h"
#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <ostream>

namespace {

// Counts the lessons that have a time, whether or not this run gave it to them. Lessons are
// numbered from 1, so the loop includes ZanCount.
int Placed(const TRaspisaniy& ras) {
    int placed = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        placed += ras.Zan[k].Time.Defined() ? 1 : 0;
    return placed;
}

// The placed and unplaced counts are taken from the schedule as it now stands, while Lenient and
// Tries are the counters the optimizer filled. With 120 lessons and 113 placed, 7 are shown as
// unplaced.
void PrintText(const TRaspisaniy& ras, const TOptimStats& stats, std::ostream& out) {
    const int placed = Placed(ras);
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

// Gives the same figures as PrintText in one object, plus the output file. Call it after Run has
// set FileName, which is printed as "file".
void PrintJson(const TRaspisaniy& ras, const TOptimStats& stats, std::ostream& out) {
    const int placed = Placed(ras);
    out << "{\"total\":" << ras.ZanCount() << ",\"placed\":" << placed
        << ",\"lenient\":" << stats.Lenient << ",\"unplaced\":" << ras.ZanCount() - placed
        << ",\"tries\":" << stats.Tries << ",\"groups\":[";
    for (int g = 1; g <= ras.GrCount; ++g) {
        const TGrStat s = GrStat(ras, ras.Gr[g].Name);
        // Groups are numbered from 1, so the comma goes before each one after the first.
        out << (g > 1 ? "," : "") << "{\"name\":" << JsonString(U8(ras.Gr[g].Name.View()))
            << ",\"ready\":" << s.Ready << ",\"total\":" << s.Total << ",\"timeErr\":" << s.TimeErr
            << ",\"audErr\":" << s.AudErr << ",\"prepErr\":" << s.PrepErr << "}";
    }
    out << "],\"file\":" << JsonString(ras.FileName) << "}\n";
}

struct TOptimize : TCliCommand {
    std::string File, Out, Group;
    bool Global = false, All = false, NoGlue = false, Plain = false, Json = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_option("-o", Out, "куда записать результат")->type_name("ВЫХОД.rsp")->required();
        // The three modes sit in a group of their own so that require_option(1) can demand exactly
        // one of them. None or two is refused while the arguments are parsed.
        CLI::App* mode = cmd.add_option_group("Что оптимизировать");
        mode->add_flag("--global", Global, "глобальная оптимизация всего расписания");
        mode->add_flag("--all", All, "все группы по очереди");
        mode->add_option("--group", Group, "одна группа")->type_name("ГРУППА");
        mode->require_option(1);
        cmd.add_flag("--no-glue", NoGlue, "не склеивать подгруппы автоматически");
        cmd.add_flag("--plain", Plain, "перебор без индексов (для сравнения)");
        cmd.add_flag("--json", Json, "итоги в формате JSON");
    }

    // Relies on the parser having let exactly one mode through: when neither flag is set, a group
    // was named. An unknown group throws before anything is optimized, and Run then never reaches
    // the save.
    void RunMode(TRaspisaniy& ras, const TOptimOptions& opt) const {
        if (Global)
            return Command::OptimizeGlobal(ras, opt);
        if (All)
            return Command::OptimizeAll(ras, opt);
        const std::string gr = Cp(Group);
        if (ras.FindGr(gr) < 0)
            throw ERasError("Нет группы " + Group);
        Command::OptimizeGroup(ras, gr, opt);
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
        // These two switches belong to the schedule and not to TOptimOptions, so they must be set
        // before RunMode starts. The first is inverted, because the option turns the gluing off.
        ras->PlusPgAuto = !NoGlue;
        ras->PlainScan = Plain;

        TOptimStats stats;
        TOptimOptions opt;
        // The optimizer reports through this pointer, so stats must live until RunMode returns. It
        // is printed only after that.
        opt.Stats = &stats;
        RunMode(*ras, opt);

        // Redirects the save to the output path, leaving the input file alone unless both paths
        // are the same.
        ras->FileName = Out;
        ras->SaveRas();
        // Returns before the closing text line, which would spoil the JSON.
        if (Json) {
            PrintJson(*ras, stats, ctx.Out);
            return ExitOk;
        }
        PrintText(*ras, stats, ctx.Out);
        ctx.Out << "Записан файл " << ras->FileName << "\n";
        return ExitOk;
    }
};

// This constant registers the command, and its usage text repeats the options by hand, so a change
// in Declare has to be made here too.
const TCliRegistrar reg("optimize",
                        "ФАЙЛ.rsp -o ВЫХОД.rsp (--global | --all | --group ГРУППА) [--no-glue] "
                        "[--plain] [--json]",
                        "автоматическая оптимизация расписания", CliCommand<TOptimize>);

} // namespace
