// tavrilo-cli stats FILE [--json | --csv]: the statistics of every group, teacher and room.

#include "Cli.h"
#include "Csv.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"

#include <ostream>

namespace {

// Prints the statistics of a schedule as JSON, CSV or plain text. TStats::Declare ties the command
// line to the fields of TStats; Run then loads the schedule and passes it to one of the three
// printers. The printers walk the groups, teachers and rooms in the same order and take their
// figures from GrStat, PrepStat and AudStat, so a new figure has to be added to each printer that
// should show it. The lists count from 1 up to and including their count, and stored texts go
// through U8 before they are printed.
void PrintJson(std::ostream& out, const TRaspisaniy& ras) {
    out << "{\"groups\":[";
    for (int g = 1; g <= ras.GrCount; ++g) {
        const TGrStat s = GrStat(ras, ras.Gr[g].Name);
        // The comma goes before an entry, except the first, so the list has no trailing comma and
        // a schedule without groups gives a valid empty array.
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

// The figures have no labels of their own: each heading names them in the order in which the lines
// below it print them, so both must change together.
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

// One table for all three lists: a group has the readiness figures, a teacher
// and a room the hours and errors; the other columns stay empty.
void PrintCsv(std::ostream& out, const TRaspisaniy& ras) {
    // CsvRow takes strings, so the figures are turned into text here.
    auto n = [](auto v) { return std::to_string(v); };
    // The heading has ten columns, and each row below must pass ten fields, empty ones included,
    // or its figures slide under the wrong heading. The comma in the readiness heading needs no
    // quoting, because the separator is the semicolon.
    out << CsvBom
        << CsvRow({"Вид", "Код", "Название", "Занятий", "Без времени", "С ошибкой аудитории",
                   "С ошибкой преподавателя", "Готовность, %", "Часов", "Ошибок"});
    for (int g = 1; g <= ras.GrCount; ++g) {
        const TGrStat s = GrStat(ras, ras.Gr[g].Name);
        // A group has a name but no separate code: the name fills the code column and the third
        // column stays empty.
        out << CsvRow({"Группа", U8(ras.Gr[g].Name.View()), "", n(s.Total), n(s.TimeErr),
                       n(s.AudErr), n(s.PrepErr), n(s.Ready), "", ""});
    }
    for (int p = 1; p <= ras.PrepCount; ++p) {
        const TZanStat s = PrepStat(ras, ras.Prep[p].Kod);
        // The four empty fields skip columns 5 to 8, which hold group figures, so that hours and
        // errors land in columns 9 and 10.
        out << CsvRow({"Преподаватель", U8(ras.Prep[p].Kod.View()),
                       U8(ras.PrepFIO(ras.Prep[p].Kod)), n(s.Count), "", "", "", "", n(s.Hours),
                       n(s.Errors)});
    }
    for (int a = 1; a <= ras.AudCount; ++a) {
        const TZanStat s = AudStat(ras, ras.Aud[a].KodAud);
        out << CsvRow({"Аудитория", U8(ras.Aud[a].KodAud.View()), "", n(s.Count), "", "", "", "",
                       n(s.Hours), n(s.Errors)});
    }
}

// The parser writes into these fields through the references given in Declare, so the object must
// stay alive and in place until Run has read them.
struct TStats : TCliCommand {
    std::string File;
    bool Json = false, Csv = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        CLI::Option* json = cmd.add_flag("--json", Json, "вывод в формате JSON");
        // The parser refuses --csv together with --json, so the order of the tests in Run never
        // has to settle a conflict.
        cmd.add_flag("--csv", Csv, "вывод для электронной таблицы (UTF-8 с BOM, разделитель ;)")
            ->excludes(json);
    }

    int Run(TCliContext& ctx) override {
        // Loading comes before any printing, so a load that throws leaves no half-written output.
        auto ras = LoadSchedule(File, ctx.Host);
        if (Json)
            PrintJson(ctx.Out, *ras);
        else if (Csv)
            PrintCsv(ctx.Out, *ras);
        else
            PrintText(ctx.Out, *ras);
        return ExitOk;
    }
};

const TCliRegistrar reg("stats", "ФАЙЛ.rsp [--json | --csv]",
                        "статистика групп, преподавателей и аудиторий", CliCommand<TStats>);

} // namespace
