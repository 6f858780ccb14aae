// tavrilo-cli improve FILE -o OUT.rsp [--time SECONDS] [--seed N] [--json]:
// the improvement pass on a schedule (typically one the optimizer left with
// unplaced lessons), writing the result, the counts and quality measures
// before and after, and why the pass stopped.

#include "Cli.h"
#include "EngineArgs.h"
#include "QualityArgs.h"
#include "QualityJson.h"

#include "edit/Commands.h"
#include "engine/Diagnosis.h"
#include "engine/Improve.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace {

std::string SecondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

// Prints each figure as a before -> after pair: the counts come from Before and After, the gap and
// day measures from QualityBefore and QualityAfter. The number of lessons has no pair and is read
// from After alone.
void PrintText(const TImproveResult& r, int bound, std::ostream& out) {
    out << "Занятий: " << r.After.Lessons << "\n";
    out << "Не размещено занятий: " << r.Before.Unplaced << " -> " << r.After.Unplaced << "\n";
    out << "Не размещено часов: " << r.Before.UnplacedHours << " -> " << r.After.UnplacedHours
        << "\n";
    out << "Без аудитории: " << r.Before.NoAud << " -> " << r.After.NoAud << "\n";
    out << "Окна групп, часов: " << r.QualityBefore.GroupGapHours << " -> "
        << r.QualityAfter.GroupGapHours << "\n";
    out << "Окна преподавателей, часов: " << r.QualityBefore.TeacherGapHours << " -> "
        << r.QualityAfter.TeacherGapHours << "\n";
    out << "Дней длиннее желаемого: " << r.QualityBefore.LongDays << " -> "
        << r.QualityAfter.LongDays << "\n";
    out << "Предмет дважды в день: " << r.QualityBefore.SameSubjectTwice << " -> "
        << r.QualityAfter.SameSubjectTwice << "\n";
    out << "Нижняя граница: " << LowerBoundText(bound) << "\n";
    out << "Остановка: " << ImproveStopText(r.Stop) << "\n";
    out << "Время, с: " << SecondsText(r.Seconds) << "\n";
}

// Writes one flat object on one line. Both states share it, so each key carries its state as a
// suffix. The bound goes out as the bare number here, while the text form passes it through
// LowerBoundText.
void PrintJson(const TImproveResult& r, int bound, std::ostream& out) {
    out << "{\"lessons\":" << r.After.Lessons << ",\"unplaced_before\":" << r.Before.Unplaced
        << ",\"unplaced_after\":" << r.After.Unplaced
        << ",\"unplaced_hours_before\":" << r.Before.UnplacedHours
        << ",\"unplaced_hours_after\":" << r.After.UnplacedHours
        << ",\"noroom_before\":" << r.Before.NoAud << ",\"noroom_after\":" << r.After.NoAud
        << ",\"lower_bound_unplaced_hours\":" << bound << ",\"seconds\":" << SecondsText(r.Seconds)
        << ",\"work\":" << r.Work << ",\"timed_out\":" << (r.TimedOut ? "true" : "false") << ",";
    // The suffix is what tells the two sets of totals apart. The helper adds no comma around its
    // own keys, so the separators are written here.
    PrintQualityTotalsJson(out, r.QualityBefore, "_before");
    out << ",";
    PrintQualityTotalsJson(out, r.QualityAfter, "_after");
    out << ",\"stopped\":\"" << ImproveStopName(r.Stop) << "\"}\n";
}

// A number that is one: "nan" and "inf" read as numbers but bound nothing.
const CLI::Validator FiniteNumber(
    [](std::string& text) {
        // An empty result means the text is accepted. Text that strtod cannot read gives 0, which
        // is finite, so it passes here and is refused by the conversion to double. A number too
        // large for a double, such as 1e999, becomes infinity and is refused here.
        const double v = std::strtod(text.c_str(), nullptr);
        return std::isfinite(v) ? std::string() : "не конечное число: " + text;
    },
    "");

// An empty text (an unset shell variable) is no seed.
const CLI::Validator NotEmpty(
    [](std::string& text) { return text.empty() ? std::string("пустое значение") : std::string(); },
    "");

struct TImprove : TCliCommand {
    std::string File, Out;
    double Seconds = 10;
    uint32_t Seed = 1;
    bool Json = false;
    // Zero stands for an option that was not given, since the range check on --work admits nothing
    // below 1.
    long long Work = 0;
    TQualityArgs Quality;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_option("-o", Out, "куда записать результат")->type_name("ВЫХОД.rsp")->required();
        // Comparisons with nan are false at both ends of a range, so the range check needs
        // FiniteNumber beside it. Zero seconds is allowed.
        cmd.add_option("--time", Seconds, "предел времени в секундах (по умолчанию 10)")
            ->type_name("СЕКУНДЫ")
            ->check(FiniteNumber)
            ->check(CLI::Range(0.0, 3600.0));
        cmd.add_option("--work", Work,
                       "предел в единицах работы вместо времени: одинаковый итог на любой машине")
            ->type_name("ЕДИНИЦ")
            ->check(CLI::Range(1LL, 1000000000000LL));
        cmd.add_option("--seed", Seed, "начальное значение случайных чисел (по умолчанию 1)")
            ->type_name("N")
            ->check(NotEmpty);
        cmd.add_flag("--json", Json, "итоги в формате JSON");
        Quality.Declare(cmd);
    }

    // Improves the loaded schedule in place, so the diagnosis and the save that follow both work
    // on the improved state. Nothing is printed until SaveRas has returned: if it throws, no
    // result is reported for a file that was not written.
    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
        TImproveOptions opt;
        opt.Seconds = Seconds;
        opt.Seed = Seed;
        opt.Work = Work;
        opt.Quality = Quality.Settings();
        const TImproveResult r = Command::Improve(*ras, opt);
        // The hours no timetable of these data places with a free room.
        const int bound = Diagnose(*ras).LowerBound;
        // SaveRas gets no path and writes under FileName, so the name must be changed first, or
        // the result would go to the input file.
        ras->FileName = Out;
        ras->SaveRas();
        // The closing line with the file name is left out here, to keep the output a single JSON
        // value.
        if (Json) {
            PrintJson(r, bound, ctx.Out);
            return ExitOk;
        }
        PrintText(r, bound, ctx.Out);
        ctx.Out << "Записан файл " << ras->FileName << "\n";
        return ExitOk;
    }
};

// Building this constant registers the command. Nothing else here refers to TImprove, so without
// it the command would be unknown.
const TCliRegistrar
    reg("improve", "ФАЙЛ.rsp -o ВЫХОД.rsp [--time СЕКУНДЫ | --work ЕДИНИЦ] [--seed N] [--json]",
        "улучшение расписания: размещает оставшиеся занятия, даёт аудитории, "
        "убирает окна",
        CliCommand<TImprove>);

} // namespace
