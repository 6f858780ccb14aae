// tavrilo-cli cell FILE (--group G | --prep KOD | --aud KOD) --at W,D,H --json:
// what one cell of a group, a teacher or a room holds.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"

#include <ostream>
#include <sstream>

namespace {

std::string Str(std::string_view cp1251) {
    return JsonString(U8(cp1251));
}

// A JSON array of the six subgroup slots.
template <class Fn> std::string Slots(Fn item) {
    std::string s = "[";
    for (int i = 0; i < CellSlots; ++i)
        s += (i ? "," : "") + item(i);
    return s + "]";
}
std::string Bool(bool b) {
    return b ? "true" : "false";
}

void PrintCellGr(std::ostream& out, const TCellGr& c) {
    out << "{\"group\":" << Str(c.Gr) << ",\"week\":" << c.Ned << ",\"day\":" << c.Day
        << ",\"hour\":" << c.Hour << ",\"subject\":" << Str(c.Pred)
        << ",\"subjectAlias\":" << Str(c.PredAlias) << ",\"subjectName\":" << Str(c.PredName)
        << ",\"num\":" << c.Num << ",\"hours\":" << c.Hours << ",\"type\":" << Str(c.TZ)
        << ",\"stream\":" << Str(c.Potok) << ",\"maxPg\":" << c.MaxPg
        << ",\"prepAlias\":" << Slots([&](int i) { return Str(c.PrepAlias[i]); })
        << ",\"prepName\":" << Slots([&](int i) { return Str(c.PrepFIO[i]); })
        << ",\"prep\":" << Slots([&](int i) { return Str(c.Prep[i]); })
        << ",\"audAlias\":" << Slots([&](int i) { return Str(c.AudAlias[i]); })
        << ",\"aud\":" << Slots([&](int i) { return Str(c.Aud[i]); })
        << ",\"fix\":" << Slots([&](int i) { return Bool(c.Fix[i]); })
        << ",\"history\":" << Slots([&](int i) { return Bool(c.History[i]); })
        << ",\"lessonIndex\":" << Slots([&](int i) { return std::to_string(c.ZanIndex[i]); })
        << "}\n";
}

void PrintCellPrep(std::ostream& out, const std::string& prep, const TTimePos& t,
                   const TCellPrep& c) {
    out << "{\"prep\":" << Str(prep) << ",\"week\":" << t.Ned << ",\"day\":" << t.Day
        << ",\"hour\":" << t.Hour << ",\"count\":" << c.Count << ",\"entries\":[";
    for (int i = 1; i <= c.Count; ++i) {
        const TCellPrepEntry& e = c.Entry[i];
        out << (i > 1 ? "," : "") << "{\"name\":" << Str(e.GrOrPotok)
            << ",\"subjectAlias\":" << Str(e.PredAlias) << ",\"subjectName\":" << Str(e.PredName)
            << ",\"num\":" << e.Num << ",\"audAlias\":" << Str(e.AudAlias)
            << ",\"fix\":" << Bool(e.Fix) << "}";
    }
    out << "]}\n";
}

void PrintCellAud(std::ostream& out, const std::string& aud, const TTimePos& t, const TCellAud& c) {
    out << "{\"aud\":" << Str(aud) << ",\"week\":" << t.Ned << ",\"day\":" << t.Day
        << ",\"hour\":" << t.Hour << ",\"count\":" << c.Count << ",\"entries\":[";
    for (int i = 1; i <= c.Count; ++i) {
        const TCellAudEntry& e = c.Entry[i];
        out << (i > 1 ? "," : "") << "{\"name\":" << Str(e.GrOrPotok)
            << ",\"prepAlias\":" << Str(e.PrepAlias) << ",\"subjectAlias\":" << Str(e.PredAlias)
            << ",\"subjectName\":" << Str(e.PredName) << ",\"prepName\":" << Str(e.PrepFIO)
            << ",\"fix\":" << Bool(e.Fix) << "}";
    }
    out << "]}\n";
}

int RunCell(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {"--group", "--prep", "--aud", "--at"});
    const int kinds = args.Has("--group") + args.Has("--prep") + args.Has("--aud");
    if (args.Positional().size() != 1 || kinds != 1 || !args.Has("--at"))
        throw ERasError("Использование: tavrilo-cli cell ФАЙЛ.rsp (--group ГРУППА | --prep КОД | "
                        "--aud АУДИТОРИЯ) --at НЕДЕЛЯ,ДЕНЬ,ЧАС --json");
    const TTimePos at = ParseAt(args.Value("--at"));
    auto ras = LoadSchedule(args.Positional()[0]);
    if (args.Has("--group")) {
        PrintCellGr(ctx.Out, GetCellGr(*ras, RequireGr(*ras, args.Value("--group")), at));
    } else if (args.Has("--prep")) {
        const std::string p = RequirePrep(*ras, args.Value("--prep"));
        PrintCellPrep(ctx.Out, p, at, GetCellPrep(*ras, p, at));
    } else {
        const std::string a = RequireAud(*ras, args.Value("--aud"));
        PrintCellAud(ctx.Out, a, at, GetCellAud(*ras, a, at));
    }
    return ExitOk;
}

TCliRegistrar reg("cell",
                  "cell ФАЙЛ.rsp (--group ГРУППА | --prep КОД | --aud АУДИТОРИЯ) --at "
                  "НЕДЕЛЯ,ДЕНЬ,ЧАС --json   что занимает ячейку сетки",
                  RunCell);

} // namespace
