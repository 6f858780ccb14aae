// tavrilo-cli quality FILE [--json]: the quality measures of a schedule (gap
// hours of groups and teachers, days over the wished length, a subject twice
// on a day) for the whole schedule and for each group and teacher.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"
#include "QualityArgs.h"
#include "QualityJson.h"

#include "engine/Quality.h"
#include "model/Cp1251.h"

#include <ostream>

namespace {

// Serves groups and teachers with one layout. A group is identified by "name", while a teacher has
// "kod" and then "name" with the full name. The count of repeated subjects is written for groups
// only.
void PrintObjectJson(std::ostream& out, const TRaspisaniy& ras, const TObjectQuality& o,
                     bool teacher) {
    out << "{" << (teacher ? "\"kod\":" : "\"name\":") << JsonString(U8(o.Name));
    if (teacher)
        out << ",\"name\":" << JsonString(U8(ras.PrepFIO(o.Name)));
    out << ",\"gap_hours\":" << o.GapHours << ",\"gap_days\":" << o.GapDays
        << ",\"long_days\":" << o.LongDays;
    if (!teacher)
        out << ",\"same_subject_twice\":" << o.SameSubjectTwice;
    out << ",\"days\":[";
    // One entry per element of Days, for example {"week":1,"day":3,"gap_hours":2}. Without any the
    // array is empty but still present.
    for (size_t i = 0; i < o.Days.size(); ++i)
        out << (i ? "," : "") << "{\"week\":" << o.Days[i].Ned << ",\"day\":" << o.Days[i].Day
            << ",\"gap_hours\":" << o.Days[i].Hours << "}";
    out << "]}";
}

// Lists every group and teacher, those with nothing but zeros too, unlike the text form. The
// totals helper writes bare keys, so the braces and the comma after it belong here.
void PrintJson(std::ostream& out, const TRaspisaniy& ras, const TQuality& q) {
    out << "{";
    PrintQualityTotalsJson(out, q);
    out << ",\"groups\":[";
    for (size_t i = 0; i < q.Groups.size(); ++i) {
        out << (i ? "," : "");
        PrintObjectJson(out, ras, q.Groups[i], false);
    }
    out << "],\"teachers\":[";
    for (size_t i = 0; i < q.Teachers.size(); ++i) {
        out << (i ? "," : "");
        PrintObjectJson(out, ras, q.Teachers[i], true);
    }
    out << "]}\n";
}

void PrintObjectText(std::ostream& out, const TObjectQuality& o, const std::string& title,
                     bool teacher) {
    // An object with all three measures at zero gets no line, so the text shows only those that
    // need attention.
    if (o.GapHours == 0 && o.LongDays == 0 && o.SameSubjectTwice == 0)
        return;
    out << "  " << title << ": окон " << o.GapHours << " (дней " << o.GapDays << ")";
    // The further measures are added only when they are above zero, whereas the gaps are always
    // shown, even as 0 on a line printed for another reason.
    if (o.LongDays > 0)
        out << ", длинных дней " << o.LongDays;
    if (!teacher && o.SameSubjectTwice > 0)
        out << ", предмет дважды " << o.SameSubjectTwice;
    out << "\n";
}

// Both headings are printed even if no object below them has a line. Teachers are titled by code
// and full name, groups by name alone.
void PrintText(std::ostream& out, const TRaspisaniy& ras, const TQuality& q) {
    PrintQualityTotalsText(out, q);
    out << "Группы:\n";
    for (const TObjectQuality& o : q.Groups)
        PrintObjectText(out, o, U8(o.Name), false);
    out << "Преподаватели:\n";
    for (const TObjectQuality& o : q.Teachers)
        PrintObjectText(out, o, U8(o.Name) + " " + U8(ras.PrepFIO(o.Name)), true);
}

struct TQualityCmd : TCliCommand {
    std::string File;
    bool Json = false;
    // The same set of options that the improve command declares, so equal options mean equal
    // settings in both.
    TQualityArgs Args;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_flag("--json", Json, "вывод в формате JSON");
        Args.Declare(cmd);
    }

    // Measures and prints without saving, so the schedule file stays as it was.
    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
        const TQuality q = MeasureQuality(*ras, Args.Settings());
        if (Json)
            PrintJson(ctx.Out, *ras, q);
        else
            PrintText(ctx.Out, *ras, q);
        return ExitOk;
    }
};

const TCliRegistrar reg("quality", "ФАЙЛ.rsp [--json]",
                        "качество расписания: окна групп и преподавателей, длинные дни, "
                        "предмет дважды в день",
                        CliCommand<TQualityCmd>);

} // namespace
