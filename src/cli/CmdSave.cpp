// tavrilo-cli save IN.rsp -o OUT.rsp: reads a schedule of either header version
// and writes it in the current format.

#include "Cli.h"

#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <memory>
#include <ostream>

namespace {

int RunSave(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {"-o"});
    if (args.Positional().size() != 1 || !args.Has("-o"))
        throw ERasError("Использование: tavrilo-cli save ВХОД.rsp -o ВЫХОД.rsp");
    auto ras = std::make_unique<TRaspisaniy>();
    // One run, no undo: the steps are not recorded.
    ras->SetUndoEnabled(false);
    ras->LoadRas(args.Positional()[0]);
    ras->FileName = args.Value("-o");
    ras->SaveRas();
    ctx.Out << "Записан файл " << ras->FileName << "\n";
    return ExitOk;
}

TCliRegistrar reg("save", "save ВХОД.rsp -o ВЫХОД.rsp   переписать файл в текущем формате",
                  RunSave);

} // namespace
