// tavrilo-cli publish FILE.rsp -o FOLDER [--title TEXT] [--from YYYY-MM-DD]
// [--to YYYY-MM-DD]: the schedule as a static web site with one page and one
// calendar feed per group, teacher and room. The bell times and the time zone
// come from the settings file, section [Bells].

#include "Cli.h"
#include "EngineArgs.h"

#include "Version.h"
#include "dbase/BellsConfig.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "publish/Publish.h"

#include <chrono>
#include <ostream>

namespace {

// A day number from "YYYY-MM-DD", or the error naming the option.
double ParseIsoDate(const std::string& text, const char* option) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) == 3;
    if (shaped && y >= 1900 && m >= 1 && m <= 12 && d >= 1 && d <= 31) {
        const double date = DateFromCivil(y, m, d);
        const TCivilDate back = CivilFromDate(date);
        if (back.Year == y && back.Month == m && back.Day == d)
            return date;
    }
    throw ERasError(std::string(option) + ": «" + text + "» — не дата вида ГГГГ-ММ-ДД");
}

long long NowUtc() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct TPublish : TCliCommand {
    std::string File, Folder, Title = "Расписание занятий", From, To;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_option("-o", Folder, "папка сайта (создаётся, если её нет)")
            ->type_name("ПАПКА")
            ->required();
        cmd.add_option("--title", Title, "заголовок сайта (по умолчанию «Расписание занятий»)")
            ->type_name("ТЕКСТ");
        cmd.add_option("--from", From, "первый день публикуемого периода")->type_name("ГГГГ-ММ-ДД");
        cmd.add_option("--to", To, "последний день публикуемого периода")->type_name("ГГГГ-ММ-ДД");
    }

    int Run(TCliContext& ctx) override {
        TPublishRequest request;
        request.Folder = Folder;
        request.Site.Title = Title;
        if (!From.empty())
            request.Site.From = ParseIsoDate(From, "--from");
        if (!To.empty())
            request.Site.To = ParseIsoDate(To, "--to");
        request.Site.Bells = ReadUserBellsConfig();
        request.StampUtc = NowUtc();
        request.Version = TAVRILO_VERSION;
        auto ras = LoadSchedule(File, ctx.Host);
        const TPublishResult r = PublishSite(*ras, request);
        ctx.Out << "Опубликовано страниц: " << r.Pages << ", событий в календарях: " << r.Events
                << "\n";
        ctx.Out << "Сайт: " << Folder << "/index.html\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("publish",
                        "ФАЙЛ.rsp -o ПАПКА [--title ТЕКСТ] [--from ГГГГ-ММ-ДД] [--to ГГГГ-ММ-ДД]",
                        "сайт расписания: страницы и календари групп, преподавателей, аудиторий",
                        CliCommand<TPublish>);

} // namespace
