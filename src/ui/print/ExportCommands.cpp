/*
 * Turns menu commands into workbooks written from the open schedule. Apart from the load of all
 * teachers, which needs no choice, a command first asks what to export, then AskFile asks where,
 * and only then is the export function called. Leaving either dialog ends the command with nothing
 * written. Methods that take a kind use it to pick both the objects and the ending of the proposed
 * file name.
 */
#include "ui/print/ExportCommands.h"

#include "export/LoadSheets.h"
#include "export/TimetableSheets.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "ui/main/FileFolders.h"
#include "ui/main/Ras1.h"
#include "ui/print/SetRezPrn.h"

#include <QFileInfo>

#include <cmath>
#include <numeric>

TExportCommands::TExportCommands(TfRas& fRas) : QObject(&fRas), Ras1(fRas) {
    setObjectName("ExportCommands");
    // Where two names share a handler, the menu item and the popup item run the same command.
    fRas.WireCommand({"mExportXlsxRasPrepAll"}, [this] { ExportAll(0); });
    fRas.WireCommand({"mExportXlsxRasPrep", "pmPrep0_Export"}, [this] { ExportOne(0); });
    fRas.WireCommand({"mExportXlsxRasGrAll"}, [this] { ExportAll(1); });
    fRas.WireCommand({"mExportXlsxGr", "pmGr0_Export"}, [this] { ExportOne(1); });
    fRas.WireCommand({"mExportXlsxRasAud"}, [this] { ExportOne(2); });
    fRas.WireCommand({"mExportXlsxRasAudAll"}, [this] { ExportAll(2); });
    fRas.WireCommand({"mExportXlsxNagrPrep"}, [this] { ExportNagrAll(); });
    fRas.WireCommand({"mExportXlsxNagPrep"}, [this] { ExportNagrObj(0); });
    fRas.WireCommand({"mExportXlsxNagrGr"}, [this] { ExportNagrObj(1); });
}

QString TExportCommands::AskFile(const QString& name) {
    // For a schedule "Plan.rsp" and the name "preps" the proposal is "Plan_preps.xlsx"; only the
    // last suffix is cut, so "a.b.rsp" gives "a.b_preps.xlsx".
    const QFileInfo file(QString::fromStdString(Ras1.R1().FileName));
    // Beside the schedule, or in the folder of new schedules when that
    // folder cannot be written.
    const QString preset =
        SaveDialogStart(file.absolutePath() + "/" + file.completeBaseName() + "_" + name + ".xlsx");
    const std::optional<QString> chosen =
        Ras1.Dialogs().SaveFileName("Экспорт в Excel", "Книга Excel (*.xlsx)", preset);
    if (!chosen || chosen->isEmpty())
        return {};
    // Any suffix counts, not just .xlsx: "plan" becomes "plan.xlsx", but "plan.v2" is kept as
    // typed.
    return QFileInfo(*chosen).suffix().isEmpty() ? *chosen + ".xlsx" : *chosen;
}

void TExportCommands::ExportAll(int kind) {
    const std::optional<TPrnRequest> request = AskTimetableRequest(Ras1, kind, true);
    if (!request)
        return;
    // Indexed by kind, which must therefore be 0, 1 or 2.
    static const char* const Names[3] = {"preps", "groups", "auds"};
    const QString path = AskFile(Names[kind]);
    if (path.isEmpty())
        return;
    // For a request for all, Obj is used as the number of objects, and these are numbered from 1:
    // Obj = 3 gives the list 1, 2, 3.
    std::vector<int> objects(static_cast<size_t>(request->Obj));
    std::iota(objects.begin(), objects.end(), 1);
    ExportTimetable(Ras1.R1(), kind, objects, request->Ned, NowDateTime(), path.toStdString());
}

void TExportCommands::ExportOne(int kind) {
    const std::optional<TPrnRequest> request = AskTimetableRequest(Ras1, kind, false);
    if (!request)
        return;
    static const char* const Names[3] = {"prep", "group", "aud"};
    const QString path = AskFile(Names[kind]);
    if (path.isEmpty())
        return;
    // Here Obj is the number of the one chosen object, passed as a list of one.
    ExportTimetable(Ras1.R1(), kind, {request->Obj}, request->Ned, NowDateTime(),
                    path.toStdString());
}

void TExportCommands::ExportNagrAll() {
    const QString path = AskFile("nagr_all");
    if (path.isEmpty())
        return;
    ExportNagrAllPrep(Ras1.R1(), NowDateTime(), path.toStdString());
}

void TExportCommands::ExportNagrObj(int kind) {
    const std::optional<TPrnRequest> request = AskLoadRequest(Ras1, kind);
    if (!request)
        return;
    const QString path = AskFile(kind == 0 ? "nagr_prep" : "nagr_group");
    if (path.isEmpty())
        return;
    // The clock is read once, so that the whole day and the exact moment passed on belong
    // together: 45000.75 gives day 45000. The leading :: selects the free function, since the
    // plain name would find this method.
    const double now = NowDateTime();
    ::ExportNagrObj(Ras1.R1(), kind, request->Obj, std::floor(now), now, path.toStdString());
}
