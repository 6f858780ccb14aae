#pragma once
// TfPrnRasOne: the week timetable of one teacher, group or room, landscape,
// the days as columns and the hours as rows. One run prints the week of
// Request.Ned.

#include "reports/CellTexts.h"
#include "reports/ReportFrame.h"

class TfPrnRasOne {
public:
    TfPrnRasOne(const TReportContext& ctx, const TPrnRequest& request);

    TPrnRequest Request; // the print command sets Ned before each run
    std::vector<TReportPage> Run();

    // Column widths: the hour column and each day column.
    static constexpr int HourColumn = Qr(68);
    static constexpr int DayColumn = Qr(140);
    static constexpr int RowHeight = Qr(45);

private:
    bool Prepare();
    bool DataStep();
    void PaintTitle(TBandCanvas& c) const;
    void PaintColumnHeader(TBandCanvas& c) const;
    void PaintDetail(TBandCanvas& c) const;

    const TReportContext& Ctx;
    TBandReport Report;
    // State of a run.
    std::string qrlTitle, QRLName, QRLNedNum;
    int MaxHour = 0;
    int CurHour = 0;
    // The row being printed: its hour, and per day its text, frame and colour.
    int RowHour = 0;
    TCellText qrl[8];
    bool BottomLine[8] = {};
    bool HasHours[8] = {};
};
