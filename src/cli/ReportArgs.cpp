/*
 * Declares the arguments of the report commands and turns them into a checked TReportJob. Declare
 * and DeclareOut bind the options to fields, and the command-line parser fills them; Check relies
 * on both having happened. Check first tests what needs no schedule, then loads the file and tests
 * the week and the object against it. Every refusal is an ERasError, so a job that is returned has
 * passed all the checks that apply to its kind.
 */
#include "ReportArgs.h"

#include "EngineArgs.h"

#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// A job keeps a pointer into this table, which lives as long as the program. PrnKind picks the
// lookup in FindObject and the count in Check; for nagr-all and changes Check makes no use of it.
const TReportKind Kinds[] = {
    {"prep", 0, TReportKind::One},          {"group", 1, TReportKind::One},
    {"aud", 2, TReportKind::One},           {"preps", 0, TReportKind::All},
    {"groups", 1, TReportKind::All},        {"auds", 2, TReportKind::All},
    {"nagr-prep", 0, TReportKind::NagrObj}, {"nagr-group", 1, TReportKind::NagrObj},
    {"nagr-all", 0, TReportKind::NagrAll},  {"changes", 0, TReportKind::Changes}};

// The text shown in help and errors is kept apart from the table, so a new kind has to be added in
// both places.
const std::string KindList =
    "prep, group, aud, preps, groups, auds, nagr-prep, nagr-group, nagr-all";

std::string KindsOf(bool withChanges) {
    return withChanges ? KindList + ", changes" : KindList;
}

// A date of the changes sheet: "дд.мм.гггг" or "гггг-мм-дд".
int ParseChangeDate(const std::string& text) {
    int date = 0;
    if (!ParseDayText(text, date))
        throw ERasError("Неверная дата: " + text + " (нужно ДД.ММ.ГГГГ или ГГГГ-ММ-ДД)");
    return date;
}

double ParseQueryDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    // Catches text after the day: "2024-05-01x" fills four fields instead of three and is refused.
    char tail = 0;
    const std::string fault = "Неверная дата: " + text + " (нужно ГГГГ-ММ-ДД)";
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || y < 1900 || m < 1 ||
        m > 12 || d < 1 || d > 31)
        throw ERasError(fault);
    // The range test above still lets 2023-02-30 through. Converting to a day number and back
    // refuses a date that does not return unchanged.
    const double date = DateFromCivil(y, m, d);
    const TCivilDate back = CivilFromDate(date);
    if (back.Year != y || back.Month != m || back.Day != d)
        throw ERasError(fault);
    return date;
}

// The output must not be the schedule read: the same file by device and
// inode, also through a link or under a second name.
void RequireOtherFile(const std::string& in, const std::string& out) {
    // With an error code, a file that does not exist yet gives false instead of an exception, so a
    // new output file passes.
    std::error_code ec;
    if (std::filesystem::equivalent(in, out, ec) && !ec)
        throw ERasError("Файл вывода " + out + " - это сам файл расписания " + in +
                        ": он был бы потерян. Укажите в -o другой файл");
}

} // namespace

void TReportArgs::Declare(CLI::App& cmd, const std::string& what, bool changes) {
    // Remembered for FindKind, which has to accept the same kinds that the help text lists.
    WithChanges = changes;
    cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
    cmd.add_option("ВИД", Kind, what + ": " + KindsOf(changes))->required();
    NameGiven =
        cmd.add_option("--name", Name, "преподаватель (код), группа или аудитория (название)")
            ->type_name("ИМЯ");
    cmd.add_option("--week", Week, "неделя (0 или без неё: все недели)")->type_name("Н");
    DateGiven =
        cmd.add_option("--date", Date,
                       changes ? "дата запроса отчётов о нагрузке (по умолчанию сегодня); для "
                                 "changes - дата замен (ДД.ММ.ГГГГ или ГГГГ-ММ-ДД)"
                               : "дата запроса отчётов о нагрузке (по умолчанию сегодня)")
            ->type_name("ГГГГ-ММ-ДД");
    // Without changes ToGiven stays null, so its users test the pointer before asking for the
    // count.
    if (changes)
        ToGiven = cmd.add_option("--to", To, "для changes: последняя дата диапазона замен")
                      ->type_name("ДАТА");
}

void TReportArgs::DeclareOut(CLI::App& cmd, const std::string& outHelp,
                             const std::string& outType) {
    cmd.add_option("-o", Out, outHelp)->type_name(outType)->required();
}

const TReportKind& TReportArgs::FindKind() const {
    // Where changes are not declared, that kind is passed over and ends in the same error as an
    // unknown name.
    for (const TReportKind& k : Kinds)
        if (Kind == k.Name && (WithChanges || k.Run != TReportKind::Changes))
            return k;
    throw ERasError("Неизвестный вид отчёта: " + Kind + " (" + KindsOf(WithChanges) + ")");
}

void TReportArgs::CheckChangeDates(TReportJob& job) const {
    job.From = ParseChangeDate(Date);
    // Without --to the range is the single day of --date: From and To are equal.
    job.To = ToGiven != nullptr && ToGiven->count() > 0 ? ParseChangeDate(To) : job.From;
}

int TReportArgs::FindObject(const TRaspisaniy& ras, int prnKind) const {
    // Asks whether the option was given, not whether the name is empty; an empty name goes on to
    // the lookup.
    if (NameGiven->count() == 0)
        throw ERasError("Для отчёта " + Kind + " нужен --name");
    // The inner call raises the error of an unknown name and converts the text to code page 1251,
    // the form in which the position is then looked up.
    switch (prnKind) {
    case 0:
        return ras.FindPrep(RequirePrep(ras, Name));
    case 1:
        return ras.FindGr(RequireGr(ras, Name));
    default:
        return ras.FindAud(RequireAud(ras, Name));
    }
}

TReportJob TReportArgs::Check(TCliContext& ctx) const {
    TReportJob job;
    job.Kind = &FindKind();
    const bool oneObject =
        job.Kind->Run == TReportKind::One || job.Kind->Run == TReportKind::NagrObj;
    if (!oneObject && NameGiven->count() > 0)
        throw ERasError("Для отчёта " + Kind +
                        " --name не задаётся: он нужен только для prep, group, aud, nagr-prep, "
                        "nagr-group");
    const bool changes = job.Kind->Run == TReportKind::Changes;
    // The other kinds fall back to today, but changes has no default date.
    if (changes && DateGiven->count() == 0)
        throw ERasError("Для отчёта changes нужна --date: дата замен (ДД.ММ.ГГГГ или ГГГГ-ММ-ДД)");
    if (!changes && ToGiven != nullptr && ToGiven->count() > 0)
        throw ERasError("--to задаётся только для отчёта changes");
    // Must come before anything is written, since writing the output over its own source would
    // lose the schedule.
    RequireOtherFile(File, Out);
    // The floor drops the time of day, so today's default is a whole day number like a date typed
    // in.
    if (!changes)
        job.QueryDate = DateGiven->count() > 0 ? ParseQueryDate(Date) : std::floor(NowDateTime());
    job.Ras = LoadSchedule(File, ctx.Host);
    const TRaspisaniy& ras = *job.Ras;
    // Week, object and query date keep their zeros for this kind; the two dates take their place.
    if (changes) {
        CheckChangeDates(job);
        return job;
    }
    // Zero passes and stands for all weeks: with NedCount 4 the accepted values are 0 to 4.
    if (Week < 0 || Week > ras.NedCount)
        throw ERasError("Неделя " + std::to_string(Week) + " вне сетки часов (недели 1.." +
                        std::to_string(ras.NedCount) + ")");
    job.Week = Week;
    const int kind = job.Kind->PrnKind;
    if (oneObject)
        job.Obj = FindObject(ras, kind);
    else if (job.Kind->Run == TReportKind::All)
        job.Obj = kind == 0 ? ras.PrepCount : (kind == 1 ? ras.GrCount : ras.AudCount);
    return job;
}
