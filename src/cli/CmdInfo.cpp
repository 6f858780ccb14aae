// tavrilo-cli info FILE.rsp [--json]: what a schedule file holds.

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "model/Raspisaniy.h"
#include "model/RspFormat.h"

#include <fstream>
#include <ostream>

namespace {

// The header version as the file states it (0 for the older header).
int FileVersion(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string first, second;
    std::getline(in, first);
    if (first.rfind(RspHeaderV0Prefix(), 0) == 0)
        return 0;
    std::getline(in, second);
    return std::atoi(second.c_str());
}

struct TInfo : TCliCommand {
    std::string File;
    bool Json = false;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_flag("--json", Json, "вывод в формате JSON");
    }

    int Run(TCliContext& ctx) override {
        auto ras = LoadSchedule(File, ctx.Host);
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
        const int version = FileVersion(File);
        const std::string type = ras->Typical ? "Типовое" : "Сквозное";

        if (Json) {
            ctx.Out << "{\"version\":" << version << ",\"type\":" << JsonString(type);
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
        for (size_t i = 0; i < std::size(counts); ++i)
            ctx.Out << labels[i] << ": " << counts[i].second << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("info", "ФАЙЛ.rsp [--json]", "что содержит файл расписания",
                        CliCommand<TInfo>);

} // namespace
