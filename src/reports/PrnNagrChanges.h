#pragma once
// TfPrnNagrChanges: the section "Замены в учебной нагрузке преподавателей"
// after the all-teachers load report, portrait: one row per teacher whose
// load the day-to-day changes move, the planned load beside what the
// changes make of it. A schedule without such changes prints nothing here.

#include "reports/LoadRows.h"
#include "reports/ReportFrame.h"

#include <vector>

class TfPrnNagrChanges {
public:
    explicit TfPrnNagrChanges(const TReportContext& ctx);
    std::vector<TReportPage> Run();

    static constexpr int Columns[7] = {90, 460, 270, 270, 270, 270, 270};
    static constexpr int RowHeight = 70;

private:
    bool Prepare();
    bool DataStep();
    void PaintTitle(TBandCanvas& c) const;
    void PaintColumnHeader(TBandCanvas& c) const;
    void PaintDetail(TBandCanvas& c) const;
    void PaintSummary(TBandCanvas& c) const;

    const TReportContext& Ctx;
    TBandReport Report;
    std::vector<TNagrChangesRow> Rows;
    size_t RowIdx = 0;
    TNagrChangesRow Sum;
    std::string Row[7];
};
