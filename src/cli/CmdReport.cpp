// tavrilo-cli report FILE.rsp KIND [--name NAME] [--week W] [--date YYYY-MM-DD]
//                    [--db FILE | --service NAME] -o OUT.pdf
// The printed reports as one PDF file holding every page the window's print
// preview would show: the timetable of one or all teachers, groups or rooms,
// and the load reports. The reports need Qt's painting, which runs here on
// the offscreen platform, so no display is needed.

#include "Cli.h"
#include "DbTool.h"
#include "EngineArgs.h"

#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "reports/ReportRender.h"
#include "reports/ReportRuns.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace {

// The report kinds: the print request's object kind, and whether it covers
// all objects, one object, or is a load report.
struct TKind {
    const char* Name;
    int PrnKind;
    enum { One, All, NagrObj, NagrAll } Run;
};

const TKind Kinds[] = {{"prep", 0, TKind::One},          {"group", 1, TKind::One},
                       {"aud", 2, TKind::One},           {"preps", 0, TKind::All},
                       {"groups", 1, TKind::All},        {"auds", 2, TKind::All},
                       {"nagr-prep", 0, TKind::NagrObj}, {"nagr-group", 1, TKind::NagrObj},
                       {"nagr-all", 0, TKind::NagrAll}};

const char* const KindList =
    "prep, group, aud, preps, groups, auds, nagr-prep, nagr-group, nagr-all";

double ParseQueryDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    const std::string fault = "Неверная дата: " + text + " (нужно ГГГГ-ММ-ДД)";
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || y < 1900 || m < 1 ||
        m > 12 || d < 1 || d > 31)
        throw ERasError(fault);
    const double date = DateFromCivil(y, m, d);
    const TCivilDate back = CivilFromDate(date);
    if (back.Year != y || back.Month != m || back.Day != d)
        throw ERasError(fault);
    return date;
}

// Qt's painting needs an application object; the command line has no display.
void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime directory and the like) are not the
    // tool's messages.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg)
            std::abort();
    });
    static int argc = 1;
    static char name[] = "tavrilo-cli";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: fonts and painters may be used by any
    // later command of an in-process run.
    new QGuiApplication(argc, argv);
}

struct TReport : TCliCommand {
    std::string File, Kind, Name, Date, Db, Service, Out;
    int Week = 0;
    CLI::Option* NameGiven = nullptr;
    CLI::Option* DateGiven = nullptr;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        cmd.add_option("ВИД", Kind, std::string("вид отчёта: ") + KindList)->required();
        NameGiven =
            cmd.add_option("--name", Name, "преподаватель (код), группа или аудитория (название)")
                ->type_name("ИМЯ");
        cmd.add_option("--week", Week, "неделя (0 или без неё: все недели)")->type_name("Н");
        DateGiven =
            cmd.add_option("--date", Date, "дата запроса отчётов о нагрузке (по умолчанию сегодня)")
                ->type_name("ГГГГ-ММ-ДД");
        CLI::Option* db = cmd.add_option("--db", Db, "база данных учебного заведения (файл SQLite)")
                              ->type_name("ФАЙЛ");
        cmd.add_option("--service", Service, "база данных учебного заведения (служба PostgreSQL)")
            ->type_name("ИМЯ")
            ->excludes(db);
        cmd.add_option("-o", Out, "файл PDF")->type_name("ФАЙЛ.pdf")->required();
    }

    const TKind& FindKind() const {
        for (const TKind& k : Kinds)
            if (Kind == k.Name)
                return k;
        throw ERasError("Неизвестный вид отчёта: " + Kind + " (" + KindList + ")");
    }

    // The 1-based index of the named teacher, group or room.
    int FindObject(const TRaspisaniy& ras, int prnKind) const {
        if (NameGiven->count() == 0)
            throw ERasError("Для отчёта " + Kind + " нужен --name");
        switch (prnKind) {
        case 0:
            return ras.FindPrep(RequirePrep(ras, Name));
        case 1:
            return ras.FindGr(RequireGr(ras, Name));
        default:
            return ras.FindAud(RequireAud(ras, Name));
        }
    }

    int Run(TCliContext& ctx) override {
        const TKind& kind = FindKind();
        const double queryDate =
            DateGiven->count() > 0 ? ParseQueryDate(Date) : std::floor(NowDateTime());
        auto ras = LoadSchedule(File, ctx.Host);
        if (Week < 0 || Week > ras->NedCount)
            throw ERasError("Неделя " + std::to_string(Week) + " вне сетки часов (недели 1.." +
                            std::to_string(ras->NedCount) + ")");
        TPrnRequest req{kind.PrnKind, kind.Run == TKind::All, 0, Week};
        if (kind.Run == TKind::One || kind.Run == TKind::NagrObj)
            req.Obj = FindObject(*ras, kind.PrnKind);
        else if (kind.Run == TKind::All)
            req.Obj = kind.PrnKind == 0 ? ras->PrepCount
                                        : (kind.PrnKind == 1 ? ras->GrCount : ras->AudCount);
        EnsureGuiApplication();
        // The page headers carry the institution's passport; without it they
        // go with empty fields after the message, as in the window.
        TPassport passport;
        if (!ReadPassport({Db, Service}, passport.City, passport.NameSS))
            ctx.Err << PassportMissingText << "\n";
        const TReportContext rc{*ras, passport, NowDateTime()};
        TReportDocument doc;
        switch (kind.Run) {
        case TKind::One:
            doc = RunRasOne(rc, req);
            break;
        case TKind::All:
            doc = RunRasAll(rc, req);
            break;
        case TKind::NagrObj:
            doc = RunNagrObj(rc, req, queryDate);
            break;
        case TKind::NagrAll:
            doc = RunNagrAllPrep(rc);
            break;
        }
        WriteReportPdf(doc, QString::fromStdString(Out));
        ctx.Out << Out << ": страниц " << doc.Pages.size() << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("report",
                        "ФАЙЛ.rsp ВИД [--name ИМЯ] [--week Н] [--date ГГГГ-ММ-ДД] [--db ФАЙЛ | "
                        "--service ИМЯ] -o ФАЙЛ.pdf",
                        "печатные отчёты (расписания, нагрузка) в один файл PDF",
                        CliCommand<TReport>);

} // namespace
