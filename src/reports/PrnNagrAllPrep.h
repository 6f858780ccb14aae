#pragma once
// TfPrnNagrAllPrep: "Учебная нагрузка преподавателей", portrait, one row per
// teacher with the teacher's subjects, groups and total hours, broken down by
// lesson type.

#include "reports/LoadRows.h"
#include "reports/ReportFrame.h"

#include <vector>

class TfPrnNagrAllPrep {
public:
    explicit TfPrnNagrAllPrep(const TReportContext& ctx);
    std::vector<TReportPage> Run();

    static constexpr int Columns[6] = {90, 380, 380, 380, 270, 400};
    static constexpr int RowHeight = 100;

private:
    bool Prepare();
    bool DataStep();
    void PaintTitle(TBandCanvas& c) const;
    void PaintColumnHeader(TBandCanvas& c) const;
    void PaintDetail(TBandCanvas& c) const;
    void PaintSummary(TBandCanvas& c) const;

    const TReportContext& Ctx;
    TBandReport Report;
    size_t RowIdx = 0;
    TNagrAllPrepRows Rows;
    // The row being printed: QRLN, QRLFIO, QRLPred, QRLGroups, QRLHour, QRLKoment.
    std::string Row[6];
};
