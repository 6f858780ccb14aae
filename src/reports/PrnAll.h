#pragma once
// TfPrnRasAll: the week timetable of all teachers, groups or rooms, landscape,
// seven objects side by side as columns and the days and hours as rows. One
// run prints strip Strip (objects (Strip - 1) * 7 + 1 .. + 7) of week Request.Ned.

#include "reports/CellTexts.h"
#include "reports/ReportFrame.h"

class TfPrnRasAll {
public:
    TfPrnRasAll(const TReportContext& ctx, const TPrnRequest& request);

    TPrnRequest Request; // Obj is the number of objects; the command sets Ned
    int Strip = 1;       // set by the print command before each run
    std::vector<TReportPage> Run();

    static constexpr int StripSize = 7;
    static constexpr int HourColumn = Qr(68);
    static constexpr int ObjColumn = Qr(140);
    static constexpr int DayRowHeight = Qr(15);
    static constexpr int HourRowHeight = Qr(45);

private:
    bool Prepare();
    bool DataStep();
    void PrepareColumnHeader();
    void PaintTitle(TBandCanvas& c) const;
    void PaintColumnHeader(TBandCanvas& c) const;
    void PaintDetail(TBandCanvas& c) const;
    std::string Polosa() const;

    const TReportContext& Ctx;
    TBandReport Report;
    // State of a run.
    std::string qrlTitle, QRLName, QRLNedNum;
    std::string qrlZ[StripSize + 1];
    int First = 0, InStrip = 0, RowCount = 0, RowNo = 0, CurDay = 0, CurHour = 0;
    // The row being printed.
    bool DayRow = false;
    std::string qrlNumHour;
    TCellText qrl[StripSize + 1];
};

// The number of strips of seven objects for n objects.
int StripCount(int objects);
