// tavrilo-cli save IN.rsp -o OUT.rsp: reads a schedule of either header version
// and writes it in the current format.

#include "Cli.h"
#include "EngineArgs.h"

#include "model/Raspisaniy.h"

#include <ostream>

namespace {

struct TSave : TCliCommand {
    std::string In, Out;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ВХОД", In, "файл расписания любой версии заголовка")->required();
        cmd.add_option("-o", Out, "куда записать файл в текущем формате")
            ->type_name("ВЫХОД.rsp")
            ->required();
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(In, ctx.Host);
        ras->FileName = Out;
        ras->SaveRas();
        ctx.Out << "Записан файл " << ras->FileName << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("save", "ВХОД.rsp -o ВЫХОД.rsp", "переписать файл в текущем формате",
                        CliCommand<TSave>);

} // namespace
