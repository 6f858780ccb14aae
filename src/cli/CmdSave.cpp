// tavrilo-cli save IN.rsp -o OUT.rsp [--version 16]: reads a schedule of any
// header version and writes it in the current format, or in version 16 (without
// the constraints, which the host warns about) for readers that know only that.

#include "Cli.h"
#include "EngineArgs.h"

#include "model/Raspisaniy.h"

#include <ostream>

namespace {

struct TSave : TCliCommand {
    std::string In, Out;
    int Version = 0;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ВХОД", In, "файл расписания любой версии заголовка")->required();
        cmd.add_option("-o", Out, "куда записать файл в текущем формате")
            ->type_name("ВЫХОД.rsp")
            ->required();
        cmd.add_option("--version", Version,
                       "версия заголовка: 16 - без ограничений, для программ, знающих только её")
            ->check(CLI::IsMember({16, 17}));
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(In, ctx.Host);
        ras->FileName = Out;
        ras->SaveRas(Version);
        ctx.Out << "Записан файл " << ras->FileName << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("save", "ВХОД.rsp -o ВЫХОД.rsp", "переписать файл в текущем формате",
                        CliCommand<TSave>);

} // namespace
