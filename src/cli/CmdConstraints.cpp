// tavrilo-cli constraints FILE.rsp: prints the schedule's constraints as a

#include "model/StepNames.h"
// table (model/ConstraintCsv.h); with -o OUT.rsp --csv TABLE.csv it applies
// the table's lines and writes the schedule to OUT.rsp. A line that does not
// fit is refused with its number, and nothing is written.

#include "Cli.h"
#include "EngineArgs.h"

#include "model/ConstraintCsv.h"
#include "model/Raspisaniy.h"
#include "model/SafeFile.h"

#include <ostream>

namespace {

// A table of constraints is small; a file far larger is no such table.
constexpr size_t MaxCsvBytes = size_t{16} * 1024 * 1024;

struct TConstraintsCmd : TCliCommand {
    std::string In, Out, Csv;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ВХОД", In, "файл расписания")->required();
        auto* out = cmd.add_option("-o", Out, "куда записать расписание с ограничениями таблицы")
                        ->type_name("ВЫХОД.rsp");
        auto* csv =
            cmd.add_option("--csv", Csv, "таблица ограничений: kind;key;week;day;hours;value")
                ->type_name("ТАБЛИЦА.csv");
        out->needs(csv);
        csv->needs(out);
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(In, ctx.Host);
        if (Csv.empty()) {
            ctx.Out << ConstraintCsv(*ras);
            return ExitOk;
        }
        const std::string table = ReadRegularFile(Csv, MaxCsvBytes);
        SetConstraints(*ras, ApplyConstraintCsv(*ras, table), StepName::ConstraintsFromTable);
        ras->FileName = Out;
        ras->SaveRas();
        ctx.Out << "Записан файл " << ras->FileName << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("constraints", "ВХОД.rsp [-o ВЫХОД.rsp --csv ТАБЛИЦА.csv]",
                        "показать ограничения расписания или задать их из таблицы",
                        CliCommand<TConstraintsCmd>);

} // namespace
