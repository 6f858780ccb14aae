#pragma once
// The spreadsheet export of the main window: the items of the "Экспорт в
// Excel..." submenu (the same reports as printing) and the popup items
// pmGr0_Export and pmPrep0_Export. Each fills the print request, asks for
// the object and the weeks in TfSetRezPrn as printing does, then for the
// .xlsx file in a save dialog, and writes the workbook.

#include <QObject>
#include <QString>

class TfRas;

class TExportCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands into the window, which then owns this object.
    explicit TExportCommands(TfRas& fRas);

    // The procedures of the commands (kind: 0 teachers, 1 groups, 2 rooms).
    void ExportAll(int kind);
    void ExportOne(int kind);
    void ExportNagrAll();
    void ExportNagrObj(int kind);

private:
    // The file chosen in the save dialog, with ".xlsx" added when it has no
    // suffix; empty when the dialog is cancelled.
    QString AskFile(const QString& name);

    TfRas& Ras1;
};
