// tavrilo-cli conflicts FILE [--json]: the planner's list of unplaced lessons
// and of teachers and rooms booked twice. Exit code 0 when there is nothing to
// report, 1 otherwise. A double booking is reported for every lesson whose
// teacher (room) cell has two or more entries in any hour the lesson covers
// (as `cell` shows them hour by hour), as the statistics count it. A placed
// lesson whose placement check at its own start (itself and its stream copies
// left out) is not 0 is reported with the code and its text, so that anyone
// can verify a schedule.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Placement.h"
#include "engine/Problems.h"
#include "model/Cp1251.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using TKind = TProblemKind;
using TFinding = TProblem;

// The planner's problem list without the lessons that merely have no room:
// those this command does not report.
std::vector<TFinding> FindConflicts(TRaspisaniy& ras) {
    std::vector<TFinding> found = FindProblems(ras);
    std::erase_if(found, [](const TFinding& f) { return f.Kind == TKind::NoAud; });
    return found;
}

size_t Count(const std::vector<TFinding>& found, TKind kind) {
    return std::count_if(found.begin(), found.end(),
                         [&](const TFinding& f) { return f.Kind == kind; });
}

std::string Where(const TZanRec& z) {
    return "группа " + DescribeZan(z) + ", " + U8(TimeText(z.Time, 2));
}

void PrintText(std::ostream& out, const TRaspisaniy& ras, const std::vector<TFinding>& found) {
    for (const TFinding& f : found) {
        const TZanRec& z = ras.Zan[f.Lesson];
        switch (f.Kind) {
        case TKind::Unplaced:
            out << "Не размещено занятие: группа " << DescribeZan(z) << "\n";
            break;
        case TKind::PrepTwice:
            out << "Преподаватель " << U8(z.Prep.View()) << " (" << U8(ras.PrepFIO(z.Prep))
                << ") занят дважды: " << Where(z) << "\n";
            break;
        case TKind::AudTwice:
            out << "Аудитория " << U8(z.Aud.View()) << " занята дважды: " << Where(z) << "\n";
            break;
        case TKind::BadCheck:
            out << "Проверка размещения " << f.Code << " (" << PlaceCheckText(f.Code)
                << "): " << Where(z) << "\n";
            break;
        case TKind::NoAud:
            break;
        }
    }
    if (found.empty()) {
        out << "Конфликтов нет\n";
        return;
    }
    out << "Итого: не размещено " << Count(found, TKind::Unplaced)
        << ", преподаватель занят дважды " << Count(found, TKind::PrepTwice)
        << ", аудитория занята дважды " << Count(found, TKind::AudTwice)
        << ", проверка размещения не 0 " << Count(found, TKind::BadCheck) << "\n";
}

// A finding as a JSON object: who is booked twice, then the lesson and, when
// it is placed, its position.
std::string FindingJson(const TRaspisaniy& ras, const TFinding& f) {
    const TZanRec& z = ras.Zan[f.Lesson];
    std::string s = "{";
    if (f.Kind == TKind::PrepTwice)
        s += "\"prep\":" + JsonString(U8(z.Prep.View())) +
             ",\"prepName\":" + JsonString(U8(ras.PrepFIO(z.Prep))) + ",";
    if (f.Kind == TKind::AudTwice)
        s += "\"aud\":" + JsonString(U8(z.Aud.View())) + ",";
    s += "\"group\":" + JsonString(U8(z.Gr.View())) +
         ",\"subject\":" + JsonString(U8(z.Pred.View())) + ",\"num\":" + std::to_string(z.Num) +
         ",\"pg\":" + std::to_string(z.Pg);
    if (z.Time.Defined())
        s += ",\"week\":" + std::to_string(z.Time.Ned) + ",\"day\":" + std::to_string(z.Time.Day) +
             ",\"hour\":" + std::to_string(z.Time.Hour);
    if (f.Kind == TKind::BadCheck)
        s += ",\"code\":" + std::to_string(f.Code) +
             ",\"text\":" + JsonString(PlaceCheckText(f.Code));
    return s + "}";
}

void PrintJson(std::ostream& out, const TRaspisaniy& ras, const std::vector<TFinding>& found) {
    auto list = [&](TKind kind) {
        std::string s;
        for (const TFinding& f : found)
            if (f.Kind == kind)
                s += (s.empty() ? "" : ",") + FindingJson(ras, f);
        return "[" + s + "]";
    };
    out << "{\"unplaced\":" << list(TKind::Unplaced) << ",\"prepTwice\":" << list(TKind::PrepTwice)
        << ",\"audTwice\":" << list(TKind::AudTwice) << ",\"checks\":" << list(TKind::BadCheck)
        << ",\"total\":{\"unplaced\":" << Count(found, TKind::Unplaced)
        << ",\"prepTwice\":" << Count(found, TKind::PrepTwice)
        << ",\"audTwice\":" << Count(found, TKind::AudTwice)
        << ",\"checks\":" << Count(found, TKind::BadCheck) << "}}\n";
}

struct TConflictsCommand : TCliCommand {
    std::string File;
    bool Json = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_flag("--json", Json, "вывод в формате JSON");
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
        const std::vector<TFinding> found = FindConflicts(*ras);
        if (Json)
            PrintJson(ctx.Out, *ras, found);
        else
            PrintText(ctx.Out, *ras, found);
        return found.empty() ? ExitOk : ExitFound;
    }
};

const TCliRegistrar reg("conflicts", "ФАЙЛ.rsp [--json]",
                        "неразмещённые занятия, двойная занятость преподавателей и аудиторий, "
                        "занятия, не проходящие проверку размещения на своём месте",
                        CliCommand<TConflictsCommand>);

} // namespace
