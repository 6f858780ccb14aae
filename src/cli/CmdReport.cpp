// tavrilo-cli report FILE.rsp KIND [--name NAME] [--week W] [--date YYYY-MM-DD]
//                    [--to DATE] [--db FILE | --service NAME] -o OUT.pdf
// The printed reports as one PDF file holding every page the window's print
// preview would show: the timetable of one or all teachers, groups or rooms,
// the load reports, and the changes sheet of a date or a range of dates. The reports need Qt's
// painting, which runs here on the offscreen platform, so no display is needed.

#include "Cli.h"
#include "DbTool.h"
#include "ReportArgs.h"

#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "reports/ChangeRows.h"
#include "reports/ReportRender.h"
#include "reports/ReportRuns.h"

#include <QGuiApplication>

#include <cstdlib>
#include <ostream>

namespace {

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
    TReportArgs Args;
    std::string Db, Service;
    CLI::Option* DbOpt = nullptr;
    CLI::Option* ServiceOpt = nullptr;

    void Declare(CLI::App& cmd) override {
        Args.Declare(cmd, "вид отчёта", true);
        DbOpt = cmd.add_option("--db", Db, "база данных учебного заведения (файл SQLite)")
                    ->type_name("ФАЙЛ");
        ServiceOpt = cmd.add_option("--service", Service,
                                    "база данных учебного заведения (служба PostgreSQL)")
                         ->type_name("ИМЯ")
                         ->excludes(DbOpt);
        Args.DeclareOut(cmd, "файл PDF", "ФАЙЛ.pdf");
    }

    int Run(TCliContext& ctx) override {
        const TDbSource source{Db, Service, DbOpt->count() > 0, ServiceOpt->count() > 0};
        CheckDbSource(source);
        TReportJob job = Args.Check(ctx);
        if (job.Kind->Run == TReportKind::Changes)
            CheckChangeRange(*job.Ras, job.From, job.To);
        TPrnRequest req{job.Kind->PrnKind, job.Kind->Run == TReportKind::All, job.Obj, job.Week};
        EnsureGuiApplication();
        // The page headers carry the institution's passport; without it they
        // go with empty fields after the message, as in the window.
        TPassport passport;
        if (!ReadPassport(source, passport.City, passport.NameSS))
            ctx.Err << PassportMissingText << "\n";
        const TReportContext rc{*job.Ras, passport, NowDateTime()};
        TReportDocument doc;
        switch (job.Kind->Run) {
        case TReportKind::One:
            doc = RunRasOne(rc, req);
            break;
        case TReportKind::All:
            doc = RunRasAll(rc, req);
            break;
        case TReportKind::NagrObj:
            doc = RunNagrObj(rc, req, job.QueryDate);
            break;
        case TReportKind::NagrAll:
            doc = RunNagrAllPrep(rc);
            break;
        case TReportKind::Changes:
            doc = RunChanges(rc, job.From, job.To);
            break;
        }
        WriteReportPdf(doc, QString::fromStdString(Args.Out));
        ctx.Out << Args.Out << ": страниц " << doc.Pages.size() << "\n";
        return ExitOk;
    }
};

const TCliRegistrar reg("report",
                        "ФАЙЛ.rsp ВИД [--name ИМЯ] [--week Н] [--date ГГГГ-ММ-ДД] [--to ДАТА] "
                        "[--db ФАЙЛ | --service ИМЯ] -o ФАЙЛ.pdf",
                        "печатные отчёты (расписания, нагрузка, замены) в один файл PDF",
                        CliCommand<TReport>);

} // namespace
