// tavrilo-cli stats FILE [--json]: the statistics of every group, teacher and room.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"

#include <ostream>

namespace {

void PrintJson(std::ostream& out, const TRaspisaniy& ras) {
    out << "{\"groups\":[";
    for (int g = 1; g <= ras.GrCount; ++g) {
        const TGrStat s = GrStat(ras, ras.Gr[g].Name);
        out << (g > 1 ? "," : "") << "{\"name\":" << JsonString(U8(ras.Gr[g].Name.View()))
            << ",\"total\":" << s.Total << ",\"timeErr\":" << s.TimeErr
            << ",\"audErr\":" << s.AudErr << ",\"prepErr\":" << s.PrepErr
            << ",\"ready\":" << s.Ready << "}";
    }
    out << "],\"teachers\":[";
    for (int p = 1; p <= ras.PrepCount; ++p) {
        const TZanStat s = PrepStat(ras, ras.Prep[p].Kod);
        out << (p > 1 ? "," : "") << "{\"kod\":" << JsonString(U8(ras.Prep[p].Kod.View()))
            << ",\"name\":" << JsonString(U8(ras.PrepFIO(ras.Prep[p].Kod)))
            << ",\"count\":" << s.Count << ",\"hours\":" << s.Hours << ",\"errors\":" << s.Errors
            << "}";
    }
    out << "],\"rooms\":[";
    for (int a = 1; a <= ras.AudCount; ++a) {
        const TZanStat s = AudStat(ras, ras.Aud[a].KodAud);
        out << (a > 1 ? "," : "") << "{\"aud\":" << JsonString(U8(ras.Aud[a].KodAud.View()))
            << ",\"count\":" << s.Count << ",\"hours\":" << s.Hours << ",\"errors\":" << s.Errors
            << "}";
    }
    out << "]}\n";
}

void PrintText(std::ostream& out, const TRaspisaniy& ras) {
    out << "Группы (занятий / без времени / с ошибкой аудитории / с ошибкой преподавателя / "
           "готовность %):\n";
    for (int g = 1; g <= ras.GrCount; ++g) {
        const TGrStat s = GrStat(ras, ras.Gr[g].Name);
        out << "  " << U8(ras.Gr[g].Name.View()) << ": " << s.Total << " / " << s.TimeErr << " / "
            << s.AudErr << " / " << s.PrepErr << " / " << s.Ready << "%\n";
    }
    out << "Преподаватели (занятий / часов / ошибок):\n";
    for (int p = 1; p <= ras.PrepCount; ++p) {
        const TZanStat s = PrepStat(ras, ras.Prep[p].Kod);
        out << "  " << U8(ras.Prep[p].Kod.View()) << " " << U8(ras.PrepFIO(ras.Prep[p].Kod)) << ": "
            << s.Count << " / " << s.Hours << " / " << s.Errors << "\n";
    }
    out << "Аудитории (занятий / часов / ошибок):\n";
    for (int a = 1; a <= ras.AudCount; ++a) {
        const TZanStat s = AudStat(ras, ras.Aud[a].KodAud);
        out << "  " << U8(ras.Aud[a].KodAud.View()) << ": " << s.Count << " / " << s.Hours << " / "
            << s.Errors << "\n";
    }
}

int RunStats(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {});
    if (args.Positional().size() != 1)
        throw ERasError("Использование: tavrilo-cli stats ФАЙЛ.rsp [--json]");
    auto ras = LoadSchedule(args.Positional()[0]);
    if (args.Has("--json"))
        PrintJson(ctx.Out, *ras);
    else
        PrintText(ctx.Out, *ras);
    return ExitOk;
}

TCliRegistrar reg("stats", "stats ФАЙЛ.rsp [--json]   статистика групп, преподавателей и аудиторий",
                  RunStats);

} // namespace
