/*
 * Builds the reports of the open schedule and shows each in a preview. Most commands first ask for
 * the objects or dates, then gather the schedule, the passport and the current time into a report
 * context, run the report and pass the document to Preview. The passport comes from a replaceable
 * source and is asked for anew for each report. Cancelling the request ends the command before the
 * passport is read, so no message about a missing one appears.
 */
#include "ui/print/PrintCommands.h"

#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "ui/main/FileFolders.h"
#include "ui/main/Ras1.h"
#include "ui/print/ChangesDates.h"
#include "ui/print/ReportPreview.h"
#include "ui/print/SetRezPrn.h"

#include <QFileInfo>

#include <cmath>

TPrintCommands::TPrintCommands(TfRas& fRas)
    : QObject(&fRas), Ras1(fRas), Passport(std::make_unique<TNoPassportSource>()) {
    setObjectName("PrintCommands");
    // The schedule lists that each command needs; without them it does nothing.
    fRas.WireCommand({"mPrnRasPrepAll"}, [this] { PrintAll(0); });
    fRas.WireCommand({"mPrnRasPrep", "pmPrep0_Print"}, [this] { PrintOne(0); });
    fRas.WireCommand({"mPrnRasGrAll"}, [this] { PrintAll(1); });
    fRas.WireCommand({"mPrnGr", "pmGr0_Print"}, [this] { PrintOne(1); });
    fRas.WireCommand({"mPrnRasAud"}, [this] { PrintOne(2); });
    fRas.WireCommand({"mPrnRasAudAll"}, [this] { PrintAll(2); });
    fRas.WireCommand({"mNagrPrep"}, [this] { PrintNagrAll(); });
    fRas.WireCommand({"mNagPrep"}, [this] { PrintNagrObj(0); });
    fRas.WireCommand({"mNagrGr"}, [this] { PrintNagrObj(1); });
    fRas.WireCommand({"mPrnChanges"}, [this] { PrintChanges(); });
}

void TPrintCommands::SetPassportSource(std::unique_ptr<TPassportSource> source) {
    // A null source is replaced by a TNoPassportSource, so Passport is never null and OpenPassport
    // can use it without a test.
    Passport = source ? std::move(source) : std::make_unique<TNoPassportSource>();
}

TPassport TPrintCommands::OpenPassport() {
    if (std::optional<TPassport> p = Passport->OpenPassport())
        return *p;
    // A missing passport does not stop the report: the user gets the message and the report goes
    // on with an empty passport.
    Ras1.Dialogs().Error(PassportMissingText);
    return {};
}

void TPrintCommands::Preview(TReportDocument doc, const QString& name) {
    const QFileInfo file(QString::fromStdString(Ras1.R1().FileName));
    // Beside the schedule, or in the folder of new schedules when that
    // folder cannot be written.
    const QString preset =
        SaveDialogStart(file.absolutePath() + "/" + file.completeBaseName() + "_" + name + ".pdf");
    // The document is moved into the preview, which is a local object and lives only until Exec
    // returns.
    TfReportPreview preview(std::move(doc), Ras1.Dialogs(), preset, &Ras1);
    Ras1.Dialogs().Exec(preview);
}

void TPrintCommands::PrintAll(int kind) {
    const std::optional<TPrnRequest> request = AskTimetableRequest(Ras1, kind, true);
    if (!request)
        return;
    // Built only after the request is confirmed, because OpenPassport may show an error message.
    const TReportContext ctx{Ras1.R1(), OpenPassport(), NowDateTime()};
    static const char* const Names[3] = {"preps", "groups", "auds"};
    Preview(RunRasAll(ctx, *request), Names[kind]);
}

void TPrintCommands::PrintOne(int kind) {
    const std::optional<TPrnRequest> request = AskTimetableRequest(Ras1, kind, false);
    if (!request)
        return;
    const TReportContext ctx{Ras1.R1(), OpenPassport(), NowDateTime()};
    static const char* const Names[3] = {"prep", "group", "aud"};
    Preview(RunRasOne(ctx, *request), Names[kind]);
}

void TPrintCommands::PrintNagrAll() {
    // Covers all teachers, so there is nothing to ask and the report starts at once.
    const TReportContext ctx{Ras1.R1(), OpenPassport(), NowDateTime()};
    Preview(RunNagrAllPrep(ctx), "nagr_all");
}

void TPrintCommands::PrintNagrObj(int kind) {
    const std::optional<TPrnRequest> request = AskLoadRequest(Ras1, kind);
    if (!request)
        return;
    const double now = NowDateTime();
    const TReportContext ctx{Ras1.R1(), OpenPassport(), now};
    // Only the object is taken from the answer; the request for the report is put together anew.
    // The rounded-down time gives the day without its hours, while the context keeps the full time
    // of the same clock reading.
    Preview(RunNagrObj(ctx, {kind, false, request->Obj, 0}, std::floor(now)),
            kind == 0 ? "nagr_prep" : "nagr_group");
}

void TPrintCommands::PrintChanges() {
    // One clock reading serves both the preset date and the report, so they agree even if the
    // dialog stays open past midnight.
    const double now = NowDateTime();
    TfChangesDates dlg(Ras1.R1(), Ras1.Dialogs(), DayNumber(now), &Ras1);
    Ras1.Dialogs().Exec(dlg);
    // No result means the dialog was left without a confirmed range.
    if (!dlg.Result())
        return;
    const TReportContext ctx{Ras1.R1(), OpenPassport(), now};
    Preview(RunChanges(ctx, dlg.Result()->first, dlg.Result()->second), "changes");
}
