// tavrilo-cli cell FILE (--group G | --prep KOD | --aud KOD) --at W,D,H [--json]:
// what one cell of a group, a teacher or a room holds.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"

#include <ostream>
#include <sstream>

namespace {

// Looks up one position of the timetable grid for a group, a teacher or a room and writes what it
// holds as one line of JSON. Run parses the position, loads the schedule, checks the position
// against it, resolves the group, teacher or room, and then hands the cell to the matching print
// function. The print functions build the object by hand: schedule text is CP1251 and goes through
// Str, which converts it to UTF-8 and quotes it, while numbers are streamed directly.
std::string Str(std::string_view cp1251) {
    return JsonString(U8(cp1251));
}

// A JSON array of the six subgroup slots.
template <class Fn> std::string Slots(Fn item) {
    // item must return a finished JSON value, already quoted if it is text, because only the
    // brackets and commas are added here. Slots count from 0 and the comma precedes each value but
    // the first, giving [a,b,c,d,e,f].
    std::string s = "[";
    for (int i = 0; i < CellSlots; ++i)
        s += (i ? "," : "") + item(i);
    return s + "]";
}
// A stream prints a bool as 1 or 0 by default; JSON needs the words.
std::string Bool(bool b) {
    return b ? "true" : "false";
}

// The cell carries its own group and position, so no extra arguments are needed. The fields up to
// maxPg hold one value for the whole cell; those after it are parallel arrays in which the same
// index means the same slot.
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

// prep must be CP1251, since Str converts it; UTF-8 text would be converted a second time and come
// out garbled.
void PrintCellPrep(std::ostream& out, const std::string& prep, const TTimePos& t,
                   const TCellPrep& c) {
    out << "{\"prep\":" << Str(prep) << ",\"week\":" << t.Ned << ",\"day\":" << t.Day
        << ",\"hour\":" << t.Hour << ",\"count\":" << c.Count << ",\"entries\":[";
    // Entries are numbered from 1, so the loop includes Count and the comma test is i > 1. A Count
    // of 0 gives an empty array.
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

struct TCell : TCliCommand {
    std::string File, Group, Prep, Aud, At;
    bool Json = false;
    // Kept from Declare so that Run can ask which option was given. The room needs no pointer,
    // being the case left over.
    CLI::Option* GroupGiven = nullptr;
    CLI::Option* PrepGiven = nullptr;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        CLI::App* kind = cmd.add_option_group("Чья ячейка");
        GroupGiven = kind->add_option("--group", Group, "группа")->type_name("ГРУППА");
        PrepGiven = kind->add_option("--prep", Prep, "код преподавателя")->type_name("КОД");
        kind->add_option("--aud", Aud, "аудитория")->type_name("АУДИТОРИЯ");
        // Exactly one of the three options must be given. Run relies on this when its last branch
        // assumes a room.
        kind->require_option(1);
        cmd.add_option("--at", At, "позиция в сетке")->type_name("НЕДЕЛЯ,ДЕНЬ,ЧАС")->required();
        // The cell is only written as JSON; the flag may say so.
        cmd.add_flag("--json", Json, "вывод в формате JSON (другого нет)");
    }

    int Run(TCliContext& ctx) override {
        const TTimePos at = ParseAt(At);
        auto ras = LoadSchedule(File, ctx.Host);
        // This check has to wait for the loaded schedule, whereas the text of --at is parsed
        // before the file is read.
        RequireInGrid(*ras, at);
        if (GroupGiven->count() > 0) {
            PrintCellGr(ctx.Out, GetCellGr(*ras, RequireGr(*ras, Group), at));
        } else if (PrepGiven->count() > 0) {
            // The returned code serves both the lookup and the printed field, so the two agree.
            const std::string p = RequirePrep(*ras, Prep);
            PrintCellPrep(ctx.Out, p, at, GetCellPrep(*ras, p, at));
        } else {
            const std::string a = RequireAud(*ras, Aud);
            PrintCellAud(ctx.Out, a, at, GetCellAud(*ras, a, at));
        }
        return ExitOk;
    }
};

const TCliRegistrar reg("cell",
                        "ФАЙЛ.rsp (--group ГРУППА | --prep КОД | --aud АУДИТОРИЯ) --at "
                        "НЕДЕЛЯ,ДЕНЬ,ЧАС [--json]",
                        "что занимает ячейку сетки", CliCommand<TCell>);

} // namespace
