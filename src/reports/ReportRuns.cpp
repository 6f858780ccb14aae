/*
 * Turns a print request into one document: sets the page orientation, creates the report, runs it
 * as often as the request needs and appends the pages of each run. The timetable runs reuse one
 * report object and change its public fields between runs, while the load and changes reports run
 * once each.
 */
#include "reports/ReportRuns.h"

#include "model/Raspisaniy.h"
#include "reports/PrnAll.h"
#include "reports/PrnChanges.h"
#include "reports/PrnNagrAllPrep.h"
#include "reports/PrnNagrChanges.h"
#include "reports/PrnNagrGr.h"
#include "reports/PrnNagrPrep.h"
#include "reports/PrnOne.h"

namespace {

void Append(TReportDocument& doc, std::vector<TReportPage> pages) {
    for (TReportPage& p : pages)
        doc.Pages.push_back(std::move(p));
}

// The weeks a timetable run prints.
std::vector<int> Weeks(const TRaspisaniy& ras, int ned) {
    // Week 0 with NedCount 3 gives 1, 2, 3. Other values pass through unchecked as a single week,
    // so a cancelled request (-1) has to be stopped by the caller.
    std::vector<int> weeks;
    if (ned == 0)
        for (int w = 1; w <= ras.NedCount; ++w)
            weeks.push_back(w);
    else
        weeks.push_back(ned);
    return weeks;
}

} // namespace

TReportDocument RunRasOne(const TReportContext& ctx, const TPrnRequest& request) {
    TReportDocument doc;
    doc.Orientation = TPageOrientation::Landscape;
    TfPrnRasOne report(ctx, request);
    for (int w : Weeks(ctx.Ras, request.Ned)) {
        report.Request.Ned = w;
        Append(doc, report.Run());
    }
    return doc;
}

TReportDocument RunRasAll(const TReportContext& ctx, const TPrnRequest& request) {
    TReportDocument doc;
    doc.Orientation = TPageOrientation::Landscape;
    TfPrnRasAll report(ctx, request);
    const std::vector<int> weeks = Weeks(ctx.Ras, request.Ned);
    // The strip is the outer loop: two strips and weeks 1 and 2 print as strip 1 week 1, strip 1
    // week 2, strip 2 week 1, strip 2 week 2, which keeps the weeks of one strip together.
    for (int strip = 1; strip <= StripCount(request.Obj); ++strip) {
        report.Strip = strip;
        for (int w : weeks) {
            report.Request.Ned = w;
            Append(doc, report.Run());
        }
    }
    return doc;
}

TReportDocument RunNagrObj(const TReportContext& ctx, const TPrnRequest& request,
                           double queryDate) {
    TReportDocument doc;
    doc.Orientation = TPageOrientation::Portrait;
    // Only 0 selects the teacher report; every other Kind takes the group branch. QueryDate is set
    // before Run in both.
    if (request.Kind == 0) {
        TfPrnNagrPrep report(ctx, request);
        report.QueryDate = queryDate;
        Append(doc, report.Run());
    } else {
        TfPrnNagrGr report(ctx, request);
        report.QueryDate = queryDate;
        Append(doc, report.Run());
    }
    return doc;
}

TReportDocument RunNagrAllPrep(const TReportContext& ctx) {
    TReportDocument doc;
    doc.Orientation = TPageOrientation::Portrait;
    TfPrnNagrAllPrep report(ctx);
    Append(doc, report.Run());
    // The changes' section follows on pages of its own; nothing without changes.
    TfPrnNagrChanges changes(ctx);
    Append(doc, changes.Run());
    return doc;
}

TReportDocument RunChanges(const TReportContext& ctx, int from, int to) {
    TReportDocument doc;
    doc.Orientation = TPageOrientation::Portrait;
    TfPrnChanges report(ctx, from, to);
    Append(doc, report.Run());
    return doc;
}
