#pragma once
// The layout and the run shared by the load reports of one teacher
// (TfPrnNagrPrep) and of one group (TfPrnNagrGr), portrait: one row per
// subject entry with the total hours, the hours due by the query date, the
// hours conducted and the hours still to give, and their sums; for a teacher
// whose load the day-to-day changes move, a line with the load as taught.

#include "reports/LoadRows.h"
#include "reports/ReportFrame.h"

#include <optional>

class TPrnNagrObj {
public:
    virtual ~TPrnNagrObj() = default;

    TPrnRequest Request; // Obj: the 1-based teacher or group
    // The date up to which the hours are due ("Дата запроса: ").
    double QueryDate = 0;
    std::vector<TReportPage> Run();

    // The column widths, left to right.
    static constexpr int Columns[7] = {90, 360, 450, 250, 250, 250, 250};
    static constexpr int RowHeight = 80;
    static constexpr int SumsHeight = 80, ChangesLineHeight = 70;

    // "part(percent%)" when whole > 0, else "part".
    static std::string WithPercent(int part, int whole) { return ::WithPercent(part, whole); }

protected:
    // kind: 0 a teacher, 1 a group.
    TPrnNagrObj(const TReportContext& ctx, const TPrnRequest& request, int kind);

    const TReportContext& Ctx;

private:
    bool Prepare();
    bool DataStep();
    void PaintTitle(TBandCanvas& c) const;
    void PaintColumnHeader(TBandCanvas& c) const;
    void PaintDetail(TBandCanvas& c) const;
    void PaintSummary(TBandCanvas& c) const;

    TBandReport Report;
    int Kind;
    TNagrObjRows Table;
    size_t RowIdx = 0;
    int SumHours = 0, SumPlan = 0, SumProv = 0, SumNeProv = 0;
    // A teacher's hours moved by the day-to-day changes: a line under the
    // sums, only when there are such hours.
    std::optional<TNagrChangesRow> Changes;
    // The row being printed: its seven texts.
    std::string Row[7];
};

// The x of column i's left edge.
int NagrColumnLeft(int i);
