// tavrilo-cli check FILE --lesson GR,PRED,NUM,PG --at W,D,H [--json]: the code
// and text that a strict placement of the stored lesson at the position meets.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Placement.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"

#include <ostream>

namespace {

int RunCheck(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {"--lesson", "--at"});
    if (args.Positional().size() != 1 || !args.Has("--lesson") || !args.Has("--at"))
        throw ERasError("Использование: tavrilo-cli check ФАЙЛ.rsp --lesson ГРУППА,ПРЕДМЕТ,НОМЕР,"
                        "ПОДГРУППА --at НЕДЕЛЯ,ДЕНЬ,ЧАС [--json]");
    const TZanRec key = ParseLessonKey(args.Value("--lesson"));
    const TTimePos at = ParseAt(args.Value("--at"));
    auto ras = LoadSchedule(args.Positional()[0]);
    RequireGr(*ras, U8(key.Gr.View()));
    TZanRec z = ras->Zan[RequireZan(*ras, key)];

    int code;
    if (z.Potok.Empty()) {
        code = CheckPlace(*ras, z, at);
    } else {
        // A stream lesson is placed with the stream's teacher.
        z.Prep = ras->PotokPrep(z.Potok);
        code = CheckPlacePotok(*ras, z, at);
    }
    const std::string text = PlaceCheckText(code);
    if (args.Has("--json"))
        ctx.Out << "{\"code\":" << code << ",\"text\":" << JsonString(text) << "}\n";
    else
        ctx.Out << code << " " << text << "\n";
    return ExitOk;
}

TCliRegistrar reg("check",
                  "check ФАЙЛ.rsp --lesson ГРУППА,ПРЕДМЕТ,НОМЕР,ПОДГРУППА --at НЕДЕЛЯ,ДЕНЬ,ЧАС "
                  "[--json]   код проверки установки занятия",
                  RunCheck);

} // namespace
