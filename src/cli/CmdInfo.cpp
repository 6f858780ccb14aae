// tavrilo-cli info FILE.rsp [--json]: what a schedule file holds.

#include "Cli.h"
#include "Json.h"

#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "model/RspFormat.h"

#include <fstream>
#include <memory>
#include <ostream>

namespace {

// The header version as the file states it (0 for the older header).
int FileVersion(const std::string& path) {
    // If the file can't be opened, both strings stay empty and the result is 0, the same as for
    // the older header.
    std::ifstream in(path, std::ios::binary);
    std::string first, second;
    std::getline(in, first);
    // rfind with position 0 tests only the start of the line, so the prefix is not searched for
    // further along.
    if (first.rfind(RspHeaderV0Prefix(), 0) == 0)
        return 0;
    std::getline(in, second);
    // atoi stops at the first character that is not a digit, so a carriage return left by binary
    // reading does no harm: "3" followed by one gives 3. A line without a leading number gives 0.
    return std::atoi(second.c_str());
}

int RunInfo(const std::vector<std::string>& raw, TCliContext& ctx) {
    // The empty list means that no option of this command takes a value.
    TCliArgs args(raw, {});
    if (args.Positional().size() != 1)
        throw ERasError("Использование: tavrilo-cli info ФАЙЛ.rsp [--json]");
    const std::string path = args.Positional()[0];
    auto ras = std::make_unique<TRaspisaniy>();
    // One run, no undo: the steps are not recorded.
    ras->SetUndoEnabled(false);
    ras->LoadRas(path);

    // The first of each pair is the JSON key. The text output pairs these rows with labels by
    // index, so a row added, removed or moved here needs the same change there.
    const std::pair<const char*, int> counts[] = {{"weeks", ras->NedCount},
                                                  {"groups", ras->GrCount},
                                                  {"teachers", ras->PrepCount},
                                                  {"rooms", ras->AudCount},
                                                  {"lessonTypes", ras->TZCount},
                                                  {"streams", ras->PotokCount},
                                                  {"subjects", ras->PredCount},
                                                  {"lessons", ras->ZanCount()},
                                                  {"additionalLessons", ras->DopZanCount()},
                                                  {"possibleRooms", ras->PosAudCount}};
    // The version is read from the file itself in a second pass, after the schedule has been
    // loaded.
    const int version = FileVersion(path);
    const std::string type = ras->Typical ? "Типовое" : "Сквозное";

    if (args.Has("--json")) {
        ctx.Out << "{\"version\":" << version << ",\"type\":" << JsonString(type);
        // Each count brings its own leading comma, as version and type are already written.
        for (const auto& [name, n] : counts)
            ctx.Out << ",\"" << name << "\":" << n;
        ctx.Out << "}\n";
        return ExitOk;
    }
    static const char* labels[] = {"Недель",
                                   "Групп",
                                   "Преподавателей",
                                   "Аудиторий",
                                   "Типов занятий",
                                   "Потоков",
                                   "Предметов",
                                   "Занятий",
                                   "Дополнительных занятий",
                                   "Возможных аудиторий"};
    ctx.Out << "Версия заголовка: " << version << "\n";
    ctx.Out << "Тип расписания: " << type << "\n";
    // The loop is bounded by counts but also indexes labels, which therefore must not be the
    // shorter of the two.
    for (size_t i = 0; i < std::size(counts); ++i)
        ctx.Out << labels[i] << ": " << counts[i].second << "\n";
    return ExitOk;
}

TCliRegistrar reg("info", "info ФАЙЛ.rsp [--json]   что содержит файл расписания", RunInfo);

} // namespace
