// tavrilo-cli improve FILE -o OUT.rsp [--time SECONDS] [--seed N] [--json]:
// the improvement pass on a schedule (typically one the optimizer left with
// unplaced lessons), writing the result and the counts before and after.

#include "Cli.h"
#include "EngineArgs.h"

#include "edit/Commands.h"
#include "engine/Improve.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <cstdio>
#include <ostream>

namespace {

std::string SecondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

void PrintText(const TImproveResult& r, std::ostream& out) {
    out << "Занятий: " << r.After.Lessons << "\n";
    out << "Не размещено занятий: " << r.Before.Unplaced << " -> " << r.After.Unplaced << "\n";
    out << "Не размещено часов: " << r.Before.UnplacedHours << " -> " << r.After.UnplacedHours
        << "\n";
    out << "Без аудитории: " << r.Before.NoAud << " -> " << r.After.NoAud << "\n";
    out << "Время, с: " << SecondsText(r.Seconds) << "\n";
}

void PrintJson(const TImproveResult& r, std::ostream& out) {
    out << "{\"lessons\":" << r.After.Lessons << ",\"unplaced_before\":" << r.Before.Unplaced
        << ",\"unplaced_after\":" << r.After.Unplaced
        << ",\"unplaced_hours_before\":" << r.Before.UnplacedHours
        << ",\"unplaced_hours_after\":" << r.After.UnplacedHours
        << ",\"noroom_before\":" << r.Before.NoAud << ",\"noroom_after\":" << r.After.NoAud
        << ",\"seconds\":" << SecondsText(r.Seconds)
        << ",\"timed_out\":" << (r.TimedOut ? "true" : "false") << "}\n";
}

struct TImprove : TCliCommand {
    std::string File, Out;
    double Seconds = 10;
    uint32_t Seed = 1;
    bool Json = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_option("-o", Out, "куда записать результат")->type_name("ВЫХОД.rsp")->required();
        cmd.add_option("--time", Seconds, "предел времени в секундах (по умолчанию 10)")
            ->type_name("СЕКУНДЫ")
            ->check(CLI::Range(0.0, 3600.0));
        cmd.add_option("--seed", Seed, "начальное значение случайных чисел (по умолчанию 1)")
            ->type_name("N");
        cmd.add_flag("--json", Json, "итоги в формате JSON");
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
        TImproveOptions opt;
        opt.Seconds = Seconds;
        opt.Seed = Seed;
        const TImproveResult r = Command::Improve(*ras, opt);
        ras->FileName = Out;
        ras->SaveRas();
        if (Json) {
            PrintJson(r, ctx.Out);
            return ExitOk;
        }
        PrintText(r, ctx.Out);
        ctx.Out << "Записан файл " << ras->FileName << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("improve", "ФАЙЛ.rsp -o ВЫХОД.rsp [--time СЕКУНДЫ] [--seed N] [--json]",
                        "улучшение расписания: размещает оставшиеся занятия и даёт аудитории",
                        CliCommand<TImprove>);

} // namespace
