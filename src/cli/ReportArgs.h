#pragma once
// The arguments shared by the report and export commands:
//   FILE.rsp KIND [--name NAME] [--week W] [--date YYYY-MM-DD] -o OUT
// the kinds of output, and their checks against the loaded schedule.

#include "Cli.h"

#include <memory>
#include <string>

class TRaspisaniy;

// An output kind: the print request's object kind, and whether it covers all
// objects, one object, or is a load report.
struct TReportKind {
    const char* Name;
    int PrnKind; // 0 teachers, 1 groups, 2 rooms
    enum { One, All, NagrObj, NagrAll, Changes } Run;
};

// The checked arguments: the schedule and what to put out of it.
struct TReportJob {
    const TReportKind* Kind = nullptr;
    std::unique_ptr<TRaspisaniy> Ras;
    int Obj = 0;  // the 1-based object, or with All the number of objects
    int Week = 0; // 0: every week
    double QueryDate = 0;
    int From = 0,
        To = 0; // the changes sheet's dates (day numbers), not yet checked against the grid
};

struct TReportArgs {
    std::string File, Kind, Name, Date, To, Out;
    int Week = 0;
    CLI::Option* NameGiven = nullptr;
    CLI::Option* DateGiven = nullptr;
    CLI::Option* ToGiven = nullptr;

    // Declares the arguments and --name, --week, --date; with changes also
    // the kind "changes" (the changes sheet, a PDF report only) and --to.
    void Declare(CLI::App& cmd, const std::string& what, bool changes = false);
    // Declares -o; outHelp and outType describe the file.
    void DeclareOut(CLI::App& cmd, const std::string& outHelp, const std::string& outType);
    // Checks the kind (and that --name is given only to a kind of one
    // object), that -o is not the schedule itself, the date, loads the
    // schedule and checks the week and the object; ERasError on any fault,
    // before any file is written.
    TReportJob Check(TCliContext& ctx) const;

private:
    const TReportKind& FindKind() const;
    void CheckChangeDates(TReportJob& job) const;
    bool WithChanges = false;
    int FindObject(const TRaspisaniy& ras, int prnKind) const;
};
