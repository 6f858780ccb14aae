// tavrilo-cli changes: the day-to-day changes of a schedule being taught.
//   changes FILE.rsp --date D [--json]       the date's affected lessons, their
//                                             changes and the suggested substitutes;
//   changes IN.rsp -o OUT.rsp --absent CODE --from D1 --to D2 [--hours LIST]
//                                             records an absence and prints the
//                                             lessons it affects with the best
//                                             substitute of each;
//   changes IN.rsp -o OUT.rsp --lesson GR:PRED:NUM:PG --date D (--substitute CODE |
//           --cancel | --room AUD | --hour N | --move-to D2 | --clear)
//                                             changes one lesson on its date.
// Bad input (unknown names, dates outside the hour grid, a backwards range, a
// busy substitute) is refused with a Russian message and exit code 2, and
// nothing is written.

#include "ChangesOut.h"
#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "edit/Commands.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/TimeUtil.h"

#include <charconv>
#include <ostream>

namespace {

int ParseDate(const std::string& text) {
    int date = 0;
    // The message quotes the text as typed, which helps when a command line holds several dates.
    if (!ParseDayText(text, date))
        throw ERasError("Неверная дата «" + text + "»: ожидается дд.мм.гггг или гггг-мм-дд.");
    return date;
}

bool ParseInt(std::string_view s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that is not part of the number without failing, so
    // the end check is what refuses "3x". A number too large for int is refused through ec.
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "1,2,5" or "3-4" (or both mixed) into a mask of hours.
THourMask ParseHours(const std::string& text) {
    const std::string bad = "Часы задаются списком вида 1,2 или 3-4 (от 1 до " +
                            std::to_string(MaxDayWH) + "), а не: " + text;
    THourMask mask = 0;
    size_t start = 0;
    // The <= lets an empty last part through to the check below, so an empty text and a trailing
    // comma, as in "1,2,", are refused instead of ignored. After the final part start is size + 1,
    // which ends the loop.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part(text.data() + start, comma - start);
        const size_t dash = part.find('-');
        int from = 0, to = 0;
        // A single hour is read twice and becomes a range of one. "1,3-4" gives 1..1 and 3..4, so
        // bits 0, 2 and 3 are set and the mask is 13. In "-3" the part before the dash is empty,
        // so it fails.
        const bool ok = dash == std::string_view::npos ? ParseInt(part, from) && ParseInt(part, to)
                                                       : ParseInt(part.substr(0, dash), from) &&
                                                             ParseInt(part.substr(dash + 1), to);
        // Checked before the loop, so the shift below stays within MaxDayWH and a huge upper bound
        // cannot make it run long. Each accepted part sets at least one bit, so the result is
        // never 0, the value RecordAbsence uses when no hours are given.
        if (!ok || from < 1 || to < from || to > MaxDayWH)
            throw ERasError(bad);
        for (int h = from; h <= to; ++h)
            mask |= THourMask{1} << (h - 1);
        start = comma + 1;
    }
    return mask;
}

// "ГРУППА:ПРЕДМЕТ:НОМЕР:ПОДГРУППА"
TZanRec ParseColonKey(const std::string& utf8) {
    // ParseLessonKey expects commas, so the two characters change places: "Г1:МАТ:1:0" becomes
    // "Г1,МАТ,1,0".
    std::string commas = utf8;
    for (char& c : commas)
        if (c == ':')
            c = ',';
        else if (c == ',')
            c = ':'; // keeps a comma from passing for a separator
    try {
        return ParseLessonKey(commas);
    } catch (const ERasError&) {
        // Raised anew so that the message shows the form this command takes and the user's own
        // text, not the swapped one.
        throw ERasError("Занятие задаётся как ГРУППА:ПРЕДМЕТ:НОМЕР:ПОДГРУППА, а не: " + utf8);
    }
}

int RequireGridDate(const TRaspisaniy& ras, const std::string& text) {
    const int date = ParseDate(text);
    // Used for --date, whose week and day are looked up afterwards. The dates of an absence go
    // through ParseDate alone and then to Command::AddAbsence.
    NeedGridDay(ras, date);
    return date;
}

std::string DayTitle(const TRaspisaniy& ras, int date) {
    const TGridDay d = FindGridDay(ras, date);
    return DayText(date) + ", " + U8(DayName(d.Day, 1)) + " (неделя " + std::to_string(d.Ned) + ")";
}

// One command with three modes, chosen in Run by which members the parser filled: Absent, then
// Lesson, then Date alone. An empty string or a zero Hour means the option was not given. Declare
// ties the options of each mode together, and the conditions it leaves open are checked in Run and
// ChangeOneLesson.
struct TChangesCmd : TCliCommand {
    std::string File, Out, Date, Absent, From, To, Hours, Note, Lesson, Substitute, Room, MoveTo;
    int Hour = 0;
    int Limit = 5;
    bool Cancel = false, Clear = false, Json = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания")->required();
        auto* date =
            cmd.add_option("--date", Date, "дата: дд.мм.гггг или гггг-мм-дд")->type_name("ДАТА");
        cmd.add_flag("--json", Json, "вывод в формате JSON");
        cmd.add_option("--limit", Limit, "сколько преподавателей предложить для занятия (0 - всех)")
            ->type_name("N")
            ->check(CLI::NonNegativeNumber);
        auto* out = cmd.add_option("-o", Out, "куда записать расписание с изменением")
                        ->type_name("ВЫХОД.rsp");
        auto* absent = cmd.add_option("--absent", Absent, "код отсутствующего преподавателя")
                           ->type_name("КОД");
        auto* from = cmd.add_option("--from", From, "первый день отсутствия")->type_name("ДАТА");
        auto* to = cmd.add_option("--to", To, "последний день отсутствия")->type_name("ДАТА");
        auto* hours = cmd.add_option("--hours", Hours, "часы отсутствия (без них - весь день)")
                          ->type_name("СПИСОК");
        // Tied to no other option, since both an absence and a lesson change can carry a note.
        cmd.add_option("--note", Note, "примечание")->type_name("ТЕКСТ");
        auto* lesson =
            cmd.add_option("--lesson", Lesson, "занятие, которое изменяется на дату --date")
                ->type_name("ГРУППА:ПРЕДМЕТ:НОМЕР:ПОДГРУППА");
        auto* kind = cmd.add_option_group("Изменение занятия");
        // These may be combined with each other, for example --substitute with --room; only
        // --clear has to stand apart from them, which is why it is declared outside the array.
        CLI::Option* change[] = {
            kind->add_option("--substitute", Substitute, "код заменяющего преподавателя")
                ->type_name("КОД"),
            kind->add_flag("--cancel", Cancel, "занятие отменяется"),
            kind->add_option("--room", Room, "другая аудитория")->type_name("АУДИТОРИЯ"),
            kind->add_option("--hour", Hour, "другой начальный час того же дня")->type_name("ЧАС"),
            kind->add_option("--move-to", MoveTo, "перенос на другую дату")->type_name("ДАТА"),
        };
        auto* clear = kind->add_flag("--clear", Clear, "снять изменение занятия");
        for (CLI::Option* o : change) {
            o->needs(lesson);
            clear->excludes(o);
        }
        clear->needs(lesson);
        // needs works in one direction only, so the lines below repeat it from the other side;
        // without them --from or --hours would be accepted with no --absent.
        absent->needs(from)->needs(to)->needs(out)->excludes(lesson)->excludes(date);
        from->needs(absent);
        to->needs(absent);
        hours->needs(absent);
        // The date that --lesson also requires is checked in ChangeOneLesson.
        lesson->needs(out);
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
        // Declare makes --absent and --lesson exclude each other, so the order of these two tests
        // does not decide between them.
        if (!Absent.empty())
            return RecordAbsence(ctx, *ras);
        if (!Lesson.empty())
            return ChangeOneLesson(ctx, *ras);
        if (Date.empty())
            throw ERasError("Нужна дата --date (или --absent с --from и --to).");
        // Listing a date writes no file, so an output name is refused rather than silently
        // ignored.
        if (!Out.empty())
            throw ERasError("-o нужен только с --absent или --lesson.");
        ListDate(ctx, *ras, RequireGridDate(*ras, Date));
        return ExitOk;
    }

    void ListDate(TCliContext& ctx, const TRaspisaniy& ras, int date) const {
        TSubstituteFinder finder(ras);
        const auto affected = AffectedLessons(finder, date, Limit);
        if (Json) {
            const TGridDay d = FindGridDay(ras, date);
            ctx.Out << "{\"date\":" << JsonString(DayText(date)) << ",\"week\":" << d.Ned
                    << ",\"day\":" << d.Day << ",\"affected\":[";
            for (size_t i = 0; i < affected.size(); ++i)
                ctx.Out << (i ? "," : "") << AffectedJson(affected[i]);
            ctx.Out << "]}\n";
            return;
        }
        ctx.Out << DayTitle(ras, date) << ": затронуто занятий: " << affected.size() << "\n";
        for (const TAffectedLesson& a : affected) {
            PrintAffected(ctx.Out, ras, a);
            // The text form offers no substitutes for a cancelled lesson; the JSON form still
            // carries whatever suggestions were found.
            if (a.Lesson.Cancelled)
                continue;
            if (a.Suggestions.empty())
                ctx.Out << "  свободных преподавателей нет\n";
            for (const TSubstitute& s : a.Suggestions)
                ctx.Out << "  предложение: " << U8(s.Prep) << " (" << U8(ras.PrepFIO(s.Prep))
                        << ") — " << s.Reason << "\n";
        }
    }

    int RecordAbsence(TCliContext& ctx, TRaspisaniy& ras) const {
        TAbsence a;
        a.Prep = RequirePrep(ras, Absent);
        a.From = ParseDate(From);
        a.To = ParseDate(To);
        // 0 stands for the whole day.
        a.Hours = Hours.empty() ? 0 : ParseHours(Hours);
        a.Note = Cp(Note);
        // Comes before the save, so a refusal raised here leaves the output file unwritten.
        Command::AddAbsence(ras, a);
        // SaveRas takes its target from FileName, so this must be set first or the result would go
        // to the name the document already had.
        ras.FileName = Out;
        ras.SaveRas();
        // The lessons the absence leaves without their teacher, date by date.
        std::vector<TAffectedLesson> away;
        // Built after the absence is recorded, so the search runs on the schedule that already
        // contains it.
        TSubstituteFinder finder(ras);
        // Both ends are included, so equal dates give one day. A limit of 1 keeps just the first
        // suggestion for each lesson, the one printed as the best.
        for (int d = a.From; d <= a.To; ++d)
            for (TAffectedLesson& x : AffectedLessons(finder, d, 1, a.Prep))
                if (x.Lesson.TeacherAway)
                    away.push_back(std::move(x));
        // Returns before the text lines, so the output stays a single JSON value with no file
        // message after it.
        if (Json) {
            ctx.Out << "{\"affected\":[";
            for (size_t i = 0; i < away.size(); ++i)
                ctx.Out << (i ? "," : "") << AffectedJson(away[i]);
            ctx.Out << "]}\n";
            return ExitOk;
        }
        ctx.Out << "Записано отсутствие: " << U8(a.Prep) << " (" << U8(ras.PrepFIO(a.Prep)) << "), "
                << DayText(a.From) << " — " << DayText(a.To) << "\n";
        for (const TAffectedLesson& x : away) {
            PrintAffected(ctx.Out, ras, x);
            if (x.Suggestions.empty())
                ctx.Out << "  свободных преподавателей нет\n";
            else
                ctx.Out << "  лучшая замена: " << U8(x.Suggestions[0].Prep) << " ("
                        << U8(ras.PrepFIO(x.Suggestions[0].Prep)) << ") — "
                        << x.Suggestions[0].Reason << "\n";
        }
        ctx.Out << "Записан файл " << ras.FileName << "\n";
        return ExitOk;
    }

    int ChangeOneLesson(TCliContext& ctx, TRaspisaniy& ras) const {
        if (Date.empty())
            throw ERasError("Для --lesson нужна дата занятия --date.");
        // A note alone counts as a change. --hour 0 is the same as no --hour.
        if (!Clear && Substitute.empty() && Room.empty() && Hour == 0 && MoveTo.empty() &&
            !Cancel && Note.empty())
            throw ERasError("Не задано, что изменить: --substitute, --cancel, --room, --hour, "
                            "--move-to, --note или --clear.");
        const TZanRec key = ParseColonKey(Lesson);
        // Called only for its check, so an unknown group is reported as such before the whole
        // lesson is looked up. It takes UTF-8, as typed arguments are, hence the conversion back.
        RequireGr(ras, U8(key.Gr.View()));
        const int k = RequireZan(ras, key);
        const int date = RequireGridDate(ras, Date);
        const TChangedLesson now = ChangedLesson(ras, k);
        // The lesson is addressed by its planned date, even if it has been moved: one planned for
        // 12.01.2027 and moved to 14.01.2027 is still named with --date 12.01.2027. A planned date
        // of 0 means it is not placed.
        if (now.Planned != date)
            throw ERasError("Занятие " + DescribeZan(now.Lesson) + " не стоит на " + DayText(date) +
                            (now.Planned != 0 ? " (оно стоит на " + DayText(now.Planned) + ")"
                                              : std::string(" (оно не поставлено)")) +
                            ".");
        if (Clear) {
            Command::ClearChange(ras, k);
        } else {
            // Starts from the change already recorded, so repeated runs add up: a lesson with
            // substitute P2 given --room 102 ends with both. Options only set fields and never
            // reset one, so taking something back means --clear and starting again.
            TLessonChange ch = now.Change != nullptr ? *now.Change : TLessonChange{};
            if (!Substitute.empty())
                ch.Prep = RequirePrep(ras, Substitute);
            if (!Room.empty())
                ch.Aud = RequireAud(ras, Room);
            if (Hour != 0)
                ch.Hour = Hour;
            if (!MoveTo.empty())
                ch.NewDate = ParseDate(MoveTo);
            if (Cancel)
                ch.Cancelled = true;
            if (!Note.empty())
                ch.Note = Cp(Note);
            Command::ChangeLesson(ras, k, ch);
        }
        ras.FileName = Out;
        ras.SaveRas();
        // Read again because now describes the lesson before the command and its Change pointer
        // may no longer be valid.
        const TChangedLesson after = ChangedLesson(ras, k);
        if (Json) {
            // The same "affected" list as in the other modes, with one item and no suggestions.
            ctx.Out << "{\"affected\":[" << AffectedJson({after, {}}) << "]}\n";
            return ExitOk;
        }
        PrintAffected(ctx.Out, ras, {after, {}});
        // The case after --clear, where PrintAffected has no change line to write.
        if (after.Change == nullptr)
            ctx.Out << "  изменений нет\n";
        ctx.Out << "Записан файл " << ras.FileName << "\n";
        return ExitOk;
    }
};

// The static object registers the command before main runs. The usage line is this text, not one
// built from Declare, so a new or renamed option must be entered in both places.
const TCliRegistrar
    reg("changes",
        "ФАЙЛ.rsp --date ДАТА [--json] [--limit N] | ВХОД.rsp -o ВЫХОД.rsp --absent КОД "
        "--from ДАТА --to ДАТА [--hours СПИСОК] [--note ТЕКСТ] | ВХОД.rsp -o "
        "ВЫХОД.rsp --lesson ГРУППА:ПРЕДМЕТ:НОМЕР:ПОДГРУППА --date ДАТА "
        "(--substitute КОД | --cancel | --room АУДИТОРИЯ | --hour ЧАС | --move-to "
        "ДАТА | --clear)",
        "замены: затронутые занятия даты, отсутствие преподавателя, изменение "
        "занятия",
        CliCommand<TChangesCmd>);

} // namespace
