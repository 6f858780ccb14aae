#pragma once
// The runs of the print commands: which report runs how often with which
// request, gathered into one document of pages in the order the runs print.
// A run that does not print adds no pages.

#include "reports/ReportFrame.h"

#include <vector>

struct TReportDocument {
    TPageOrientation Orientation = TPageOrientation::Portrait;
    std::vector<TReportPage> Pages;
};

// One teacher, group or room (request.Obj): the week request.Ned, or every
// week 1..NedCount in turn when it is 0.
TReportDocument RunRasOne(const TReportContext& ctx, const TPrnRequest& request);
// All objects of the kind (request.Obj of them) in strips of seven: for each
// strip, the week request.Ned or every week in turn.
TReportDocument RunRasAll(const TReportContext& ctx, const TPrnRequest& request);
// The load of one teacher (request.Kind 0) or one group (1), due by queryDate.
TReportDocument RunNagrObj(const TReportContext& ctx, const TPrnRequest& request, double queryDate);
// The load of all teachers, and after it, when the day-to-day changes move
// hours between teachers, the section of the load with the changes.
TReportDocument RunNagrAllPrep(const TReportContext& ctx);
// The changes sheet of the dates from..to (day numbers of the hour grid,
// checked with CheckChangeRange first).
TReportDocument RunChanges(const TReportContext& ctx, int from, int to);
