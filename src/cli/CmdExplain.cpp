// tavrilo-cli explain FILE [--json]: why lessons stay unplaced or without a
// room, and how many hours no timetable of the file's data can place with a
// free room (the diagnosis of engine/Diagnosis.h): every proven reason with
// its figures and lessons, then every such lesson with the reasons that
// concern it.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Diagnosis.h"
#include "model/Cp1251.h"

#include <ostream>

namespace {

// Joins the numbers with commas inside brackets: {3, 7} gives [3,7] and an empty vector gives [],
// so the key it fills is present even when there is nothing to list. Integers need no escaping, so
// JsonString is not used. It serves both a reason's lessons and a lesson's reasons.
std::string LessonList(const std::vector<int>& lessons) {
    std::string s;
    for (const int k : lessons)
        s += (s.empty() ? "" : ",") + std::to_string(k);
    return "[" + s + "]";
}

std::string ReasonJson(const TReason& r) {
    std::string objects;
    for (const std::string& o : r.Objects)
        objects += (objects.empty() ? "" : ",") + JsonString(o);
    return "{\"kind\":" + JsonString(ReasonKindName(r.Kind)) + ",\"objects\":[" + objects +
           "],\"needed\":" + std::to_string(r.Needed) +
           ",\"available\":" + std::to_string(r.Available) +
           ",\"bound_hours\":" + std::to_string(r.BoundHours) +
           ",\"lessons\":" + LessonList(r.Lessons) + ",\"text\":" + JsonString(r.Text) + "}";
}

// The lesson is held as an index into ras.Zan, so ras must be the schedule the diagnosis was made
// from, with its lessons in the same order. The "reasons" written here are zero-based positions in
// the "reasons" array of the same output, while the text output counts from one.
std::string LessonJson(const TRaspisaniy& ras, const TLessonDiagnosis& l) {
    const TZanRec& z = ras.Zan[l.Lesson];
    return "{\"lesson\":" + std::to_string(l.Lesson) + ",\"group\":" + JsonString(U8(z.Gr.View())) +
           ",\"subject\":" + JsonString(U8(z.Pred.View())) + ",\"num\":" + std::to_string(z.Num) +
           ",\"pg\":" + std::to_string(z.Pg) + ",\"hours\":" + std::to_string(z.Hours) +
           ",\"state\":" + JsonString(l.Unplaced ? "unplaced" : "noroom") +
           ",\"reasons\":" + LessonList(l.Reasons) + "}";
}

void PrintJson(std::ostream& out, const TRaspisaniy& ras, const TDiagnosis& d) {
    out << "{\"lower_bound_unplaced_hours\":" << d.LowerBound << ",\"unplaced\":" << d.Unplaced
        << ",\"unplaced_hours\":" << d.UnplacedHours << ",\"noroom\":" << d.NoAud
        << ",\"noroom_hours\":" << d.NoAudHours << ",\"not_clean_hours\":" << d.NotCleanHours
        << ",\"reasons\":[";
    // Keep the order of d.Reasons: the lessons refer to reasons by position, so sorting or
    // skipping an entry here would make those references point at the wrong reason.
    for (size_t i = 0; i < d.Reasons.size(); ++i)
        out << (i ? "," : "") << ReasonJson(d.Reasons[i]);
    out << "],\"lessons\":[";
    for (size_t i = 0; i < d.Lessons.size(); ++i)
        out << (i ? "," : "") << LessonJson(ras, d.Lessons[i]);
    out << "]}\n";
}

// Turns zero-based reason indices into the numbers that PrintText puts before its reasons, hence
// the + 1: {0, 2} gives "1, 3".
std::string Numbers(const std::vector<int>& reasons) {
    std::string s;
    for (const int r : reasons)
        s += (s.empty() ? "" : ", ") + std::to_string(r + 1);
    return s;
}

void PrintText(std::ostream& out, const TRaspisaniy& ras, const TDiagnosis& d) {
    out << "Не размещено занятий: " << d.Unplaced << ", часов: " << d.UnplacedHours << "\n";
    out << "Без аудитории: " << d.NoAud << ", часов: " << d.NoAudHours << "\n";
    out << "Нижняя граница: " << LowerBoundText(d.LowerBound) << "\n";
    if (!d.Reasons.empty())
        out << "\nПричины:\n";
    // The printed number is the index plus one and must stay in step with Numbers, which the
    // lesson lines below use to point back to this list.
    for (size_t i = 0; i < d.Reasons.size(); ++i) {
        const TReason& r = d.Reasons[i];
        out << i + 1 << ". " << r.Text << " [занятий: " << r.Lessons.size();
        // The share in the bound is shown only when it is positive; the JSON output carries
        // bound_hours for every reason, zero included.
        if (r.BoundHours > 0)
            out << ", в границе: " << r.BoundHours << " ч.";
        out << "]\n";
    }
    if (!d.Lessons.empty())
        out << "\nЗанятия:\n";
    // A lesson with an empty reason list is still printed, with a note that no cause is proven, so
    // that a missing reason is not read as proof that the lesson can be placed.
    for (const TLessonDiagnosis& l : d.Lessons) {
        const TZanRec& z = ras.Zan[l.Lesson];
        out << "группа " << DescribeZan(z) << (l.Unplaced ? " — не размещено" : " — без аудитории")
            << ": "
            << (l.Reasons.empty() ? "причина не доказана (лучший поиск может его разместить)"
                                  : "причины " + Numbers(l.Reasons))
            << "\n";
    }
}

struct TExplain : TCliCommand {
    std::string File;
    bool Json = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_flag("--json", Json, "вывод в формате JSON");
    }

    // The exit code is ExitOk even when lessons are unplaced or have no room, unlike the conflicts
    // command; a script has to read the figures in the output. The schedule stays loaded until
    // printing ends because the diagnosis names its lessons by index.
    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
        const TDiagnosis d = Diagnose(*ras);
        if (Json)
            PrintJson(ctx.Out, *ras, d);
        else
            PrintText(ctx.Out, *ras, d);
        return ExitOk;
    }
};

const TCliRegistrar reg("explain", "ФАЙЛ.rsp [--json]",
                        "почему занятия не размещены и сколько часов не разместить при этих данных",
                        CliCommand<TExplain>);

} // namespace
