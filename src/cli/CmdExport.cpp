// tavrilo-cli export FILE.rsp KIND [--name NAME] [--week W] [--date YYYY-MM-DD] -o OUT.xlsx
// The timetables and load tables of the printed reports as an .xlsx workbook:
// one sheet per teacher, group or room, or the load table on one sheet. The
// arguments and their errors are those of the report command; on an error
// no file is left.

#include "Cli.h"
#include "ReportArgs.h"

#include "export/LoadSheets.h"
#include "export/TimetableSheets.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"

#include <numeric>
#include <ostream>

namespace {

struct TExport : TCliCommand {
    TReportArgs Args;

    void Declare(CLI::App& cmd) override {
        Args.Declare(cmd, "что выгрузить");
        Args.DeclareOut(cmd, "файл Excel", "ФАЙЛ.xlsx");
    }

    int Run(TCliContext& ctx) override {
        TReportJob job = Args.Check(ctx);
        TRaspisaniy& ras = *job.Ras;
        const double now = NowDateTime();
        const int kind = job.Kind->PrnKind;
        switch (job.Kind->Run) {
        case TReportKind::One:
        case TReportKind::All: {
            std::vector<int> objects;
            if (job.Kind->Run == TReportKind::One) {
                objects.push_back(job.Obj);
            } else {
                objects.resize(static_cast<size_t>(job.Obj));
                std::iota(objects.begin(), objects.end(), 1);
            }
            const int sheets = ExportTimetable(ras, kind, objects, job.Week, now, Args.Out);
            ctx.Out << Args.Out << ": листов " << sheets << "\n";
            break;
        }
        case TReportKind::NagrObj: {
            const int rows = ExportNagrObj(ras, kind, job.Obj, job.QueryDate, now, Args.Out);
            ctx.Out << Args.Out << ": строк " << rows << "\n";
            break;
        }
        case TReportKind::NagrAll: {
            const int rows = ExportNagrAllPrep(ras, now, Args.Out);
            ctx.Out << Args.Out << ": строк " << rows << "\n";
            break;
        }
        case TReportKind::Changes: // not a kind of the export
            break;
        }
        return ExitOk;
    }
};

const TCliRegistrar reg("export",
                        "ФАЙЛ.rsp ВИД [--name ИМЯ] [--week Н] [--date ГГГГ-ММ-ДД] -o ФАЙЛ.xlsx",
                        "расписания и нагрузка в книгу Excel (.xlsx)", CliCommand<TExport>);

} // namespace
