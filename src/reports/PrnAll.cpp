/*
 * Lays out one strip of the week timetable as a banded report. The constructor hangs the methods
 * on Report's hooks, and Run hands control to Report. Prepare turns Strip and Request into a range
 * of objects and a row count, which PrepareColumnHeader and DataStep then rely on. DataStep stores
 * the texts of one row and moves the day and hour on, and PaintDetail draws from those stored
 * texts. Strip and Request must therefore be set before Run.
 */
#include "reports/PrnAll.h"

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "model/TimeUtil.h"
#include "reports/CellFit.h"
#include "reports/CellTexts.h"
#include "reports/PrnOne.h"

#include <algorithm>

// Rounds up to whole strips: 7 objects give 13 / 7 = 1, and 8 objects give 14 / 7 = 2.
int StripCount(int objects) {
    return objects <= 0 ? 0 : (objects + TfPrnRasAll::StripSize - 1) / TfPrnRasAll::StripSize;
}

TfPrnRasAll::TfPrnRasAll(const TReportContext& ctx, const TPrnRequest& request)
    : Request(request), Ctx(ctx) {
    Report.Orientation = TPageOrientation::Landscape;
    // The hooks capture this and Ctx is a reference, so the object must stay where it was built
    // and the context must outlive it.
    SetCommonBands(Report, Ctx, [this] { return Polosa(); });
    Report.Title.Height = 260;
    Report.Title.Paint = [this](TBandCanvas& c) { PaintTitle(c); };
    Report.ColumnHeader.Height = Qr(40);
    Report.ColumnHeader.Prepare = [this] { PrepareColumnHeader(); };
    Report.ColumnHeader.Paint = [this](TBandCanvas& c) { PaintColumnHeader(c); };
    Report.Detail.Height = HourRowHeight;
    Report.Detail.Paint = [this](TBandCanvas& c) { PaintDetail(c); };
    Report.Summary.Height = 40;
    Report.Summary.Paint = [](TBandCanvas& c) {
        c.Fill({0, 0, c.Width(), c.Height()}, TDrawColor::Silver);
    };
    Report.Prepare = [this] { return Prepare(); };
    Report.DataStep = [this] { return DataStep(); };
}

std::vector<TReportPage> TfPrnRasAll::Run() {
    return Report.Run();
}

std::string TfPrnRasAll::Polosa() const {
    return Strip >= 2 ? "Полоса " + std::to_string(Strip) : std::string();
}

bool TfPrnRasAll::Prepare() {
    const TRaspisaniy& ras = Ctx.Ras;
    RowCount = 0;
    // A heading row is added to the hours of a day: 6 hours take 7 rows, and a day without hours
    // still takes one.
    for (int d = 1; d <= 7; ++d)
        RowCount += DayHours(ras, Request.Ned, d) + 1;
    QRLNedNum = WeekLine(ras, Request.Ned);
    RowNo = 1;
    CurDay = 1;
    CurHour = 0;
    // With 17 objects and Strip 3, First is 14 and InStrip is 3, so QRLName begins "15 - 17". A
    // Strip past the last one leaves InStrip at zero or below, which the final check refuses.
    First = (Strip - 1) * StripSize;
    InStrip = std::min(StripSize, Request.Obj - First);
    static const char* const Titles[3] = {"Расписание занятий преподавателей",
                                          "Расписание занятий групп",
                                          "Расписание занятости аудиторий"};
    qrlTitle = Request.Kind >= 0 && Request.Kind <= 2 ? Titles[Request.Kind] : "";
    QRLName = std::to_string(First + 1) + " - " + std::to_string(First + InStrip) +
              "  Всего:" + std::to_string(Request.Obj);
    return Request.Obj >= 1 && Request.Ned >= 1 && Request.Ned <= ras.NedCount && RowCount >= 1 &&
           InStrip >= 1;
}

void TfPrnRasAll::PrepareColumnHeader() {
    // The captions outlive a run, so a short last strip would otherwise keep names from the strip
    // before it.
    for (std::string& z : qrlZ)
        z.clear();
    for (int n = 1; n <= InStrip; ++n)
        qrlZ[n] = StripObjectName(Ctx.Ras, Request.Kind, First + n);
}

bool TfPrnRasAll::DataStep() {
    // RowCount ends the run, so CurDay is not used once it has passed 7.
    if (RowNo > RowCount)
        return false;
    DayRow = CurHour == 0;
    for (TCellText& t : qrl)
        t = {};
    if (DayRow) {
        Report.Detail.Height = DayRowHeight;
        qrlNumHour.clear();
        const std::string day = U8(DayName(CurDay, 1));
        // The day name goes into all seven columns, even those beyond InStrip; on hour rows those
        // extra columns stay empty from the clearing above.
        for (int n = 1; n <= StripSize; ++n)
            qrl[n] = {day, 0};
    } else {
        Report.Detail.Height = HourRowHeight;
        qrlNumHour = std::to_string(CurHour);
        for (int n = 1; n <= InStrip; ++n)
            qrl[n] =
                CellTextParts(Ctx.Ras, Request.Kind, First + n, {Request.Ned, CurDay, CurHour});
    }
    // For a day of 2 hours CurHour goes 0, 1, 2 and back to 0 for the next day. A day without
    // hours goes straight from its heading to the next heading.
    if (CurHour >= DayHours(Ctx.Ras, Request.Ned, CurDay)) {
        CurHour = 0;
        ++CurDay;
    } else {
        ++CurHour;
    }
    ++RowNo;
    return true;
}

void TfPrnRasAll::PaintTitle(TBandCanvas& c) const {
    PaintTimetableTitle(c, qrlTitle, QRLNedNum, QRLName);
}

void TfPrnRasAll::PaintColumnHeader(TBandCanvas& c) const {
    const int h = c.Height();
    c.Fill({0, 0, c.Width(), h}, TDrawColor::Silver);
    c.Frame({0, 0, HourColumn, h});
    c.Text({5, 10, HourColumn - 5, h}, "Номер часа", Pt8, TTextAlign::Center, true).Bold = true;
    for (int n = 1; n <= StripSize; ++n) {
        const int x = HourColumn + (n - 1) * ObjColumn;
        c.Frame({x, 0, x + ObjColumn, h});
        c.Text({x + 5, 10, x + ObjColumn - 5, h - 4}, qrlZ[n], Pt8, TTextAlign::Center, true).Bold =
            true;
    }
}

void TfPrnRasAll::PaintDetail(TBandCanvas& c) const {
    const int h = c.Height();
    const TDrawColor back = DayRow ? TDrawColor::Silver : TDrawColor::White;
    c.Fill({0, 0, c.Width(), h}, back);
    c.Frame({0, 0, HourColumn, h});
    if (!qrlNumHour.empty()) {
        TDrawItem& hour = c.Text({0, 15, HourColumn, h}, qrlNumHour, Pt16, TTextAlign::Center);
        hour.Bold = true;
        hour.Italic = true;
        hour.Underline = true;
    }
    for (int n = 1; n <= StripSize; ++n) {
        const int x = HourColumn + (n - 1) * ObjColumn;
        c.Frame({x, 0, x + ObjColumn, h});
        if (DayRow)
            c.Text({x + 5, 3, x + ObjColumn - 5, h}, qrl[n].Text, Pt8, TTextAlign::Center).Bold =
                true;
        else
            CellTextItem(c, {x + 8, 8, x + ObjColumn - 8, h - 4}, qrl[n], Pt8);
    }
}
