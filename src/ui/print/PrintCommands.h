#pragma once
// The print commands of the main window: the mPrn items, the tool button
// ToolButton2 that shows them, and the popup items pmGr0_Print and
// pmPrep0_Print. Each fills the print request, asks for the object and the
// weeks in TfSetRezPrn where the report needs them, lays out the whole run
// and shows it in one print preview.
//
// The institution's passport for the page headers comes from a source that
// the window's owner may replace (the institution database); by default the
// passport table cannot be opened.

#include "reports/Passport.h"
#include "reports/ReportRuns.h"

#include <QObject>

#include <memory>

class TfRas;

class TPrintCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands into the window, which then owns this object.
    explicit TPrintCommands(TfRas& fRas);

    void SetPassportSource(std::unique_ptr<TPassportSource> source);

    // The procedures of the commands (kind: 0 teachers, 1 groups, 2 rooms).
    void PrintAll(int kind);
    void PrintOne(int kind);
    void PrintNagrAll();
    void PrintNagrObj(int kind);
    // The changes sheet of the dates chosen in TfChangesDates.
    void PrintChanges();

private:
    // The report form's passport: the message when the table cannot be opened.
    TPassport OpenPassport();
    void Preview(TReportDocument doc, const QString& name);

    TfRas& Ras1;
    std::unique_ptr<TPassportSource> Passport;
};
