// tavrilo-cli check FILE --lesson GR,PRED,NUM,PG --at W,D,H [--json]: the code
// and text that a strict placement of the stored lesson at the position meets.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Placement.h"
#include "model/Cp1251.h"

#include <ostream>

namespace {

struct TCheck : TCliCommand {
    std::string File, Lesson, At;
    bool Json = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_option("--lesson", Lesson, "ключ занятия")
            ->type_name("ГРУППА,ПРЕДМЕТ,НОМЕР,ПОДГРУППА")
            ->required();
        cmd.add_option("--at", At, "позиция в сетке")->type_name("НЕДЕЛЯ,ДЕНЬ,ЧАС")->required();
        cmd.add_flag("--json", Json, "вывод в формате JSON");
    }

    int Run(TCliContext& ctx) override {
        const TZanRec key = ParseLessonKey(Lesson);
        const TTimePos at = ParseAt(At);
        auto ras = LoadSchedule(File, ctx.Host);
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
        if (Json)
            ctx.Out << "{\"code\":" << code << ",\"text\":" << JsonString(text) << "}\n";
        else
            ctx.Out << code << " " << text << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("check",
                        "ФАЙЛ.rsp --lesson ГРУППА,ПРЕДМЕТ,НОМЕР,ПОДГРУППА --at НЕДЕЛЯ,ДЕНЬ,ЧАС "
                        "[--json]",
                        "код проверки установки занятия", CliCommand<TCheck>);

} // namespace
