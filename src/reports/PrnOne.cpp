/*
 * Prints the week of one teacher, group or room as a grid with hours down and days across. Prepare
 * checks the request and finds the longest day, which sets the number of rows. DataStep gathers
 * the seven cells of one hour together with two flags per day, and PaintDetail turns those flags
 * into grounds and borders. The day arrays are indexed from 1 to 7 throughout.
 */
#include "reports/PrnOne.h"

#include "model/Raspisaniy.h"
#include "reports/CellFit.h"
#include "reports/CellTexts.h"

#include <algorithm>

namespace {

// The blank first entry lets the day number index the titles directly, with 1 for Monday.
const char* const DayTitles[8] = {"",        "Понедельник", "Вторник", "Среда",
                                  "Четверг", "Пятница",     "Суббота", "Воскресенье"};

} // namespace

TfPrnRasOne::TfPrnRasOne(const TReportContext& ctx, const TPrnRequest& request)
    : Request(request), Ctx(ctx) {
    Report.Orientation = TPageOrientation::Landscape;
    SetCommonBands(Report, Ctx);
    Report.Title.Height = 260;
    Report.Title.Paint = [this](TBandCanvas& c) { PaintTitle(c); };
    Report.ColumnHeader.Height = 60;
    Report.ColumnHeader.Paint = [this](TBandCanvas& c) { PaintColumnHeader(c); };
    Report.Detail.Height = RowHeight;
    Report.Detail.Paint = [this](TBandCanvas& c) { PaintDetail(c); };
    Report.Summary.Height = 40;
    Report.Summary.Paint = [](TBandCanvas& c) {
        c.Fill({0, 0, c.Width(), c.Height()}, TDrawColor::Silver);
    };
    Report.Prepare = [this] { return Prepare(); };
    Report.DataStep = [this] { return DataStep(); };
}

std::vector<TReportPage> TfPrnRasOne::Run() {
    return Report.Run();
}

bool TfPrnRasOne::Prepare() {
    const TRaspisaniy& ras = Ctx.Ras;
    static const char* const Titles[3] = {"Расписание занятий преподавателя",
                                          "Расписание занятий группы",
                                          "Расписание занятости аудитории"};
    qrlTitle = Request.Kind >= 0 && Request.Kind <= 2 ? Titles[Request.Kind] : "";
    QRLName = OneObjectName(ras, Request.Kind, Request.Obj);
    // The longest day decides the row count: days of 6, 4 and 0 hours give MaxHour 6, so shorter
    // days have cells below their last hour.
    MaxHour = 0;
    for (int d = 1; d <= 7; ++d)
        MaxHour = std::max(MaxHour, DayHours(ras, Request.Ned, d));
    QRLNedNum = WeekLine(ras, Request.Ned);
    CurHour = 1;
    // The run is refused for an object or week out of range, and for a week in which no day has
    // hours.
    return Request.Obj >= 1 && Request.Obj <= ObjectCount(ras, Request.Kind) && Request.Ned >= 1 &&
           Request.Ned <= ras.NedCount && MaxHour >= 1;
}

bool TfPrnRasOne::DataStep() {
    if (CurHour > MaxHour)
        return false;
    for (int d = 1; d <= 7; ++d) {
        const int hours = DayHours(Ctx.Ras, Request.Ned, d);
        // A day of 4 hours in a week of 6 rows has BottomLine true for hours 1 to 4 and false for
        // 5 and 6, while HasHours stays true in all six rows.
        BottomLine[d] = hours >= CurHour;
        HasHours[d] = hours > 0;
        qrl[d] = CellTextParts(Ctx.Ras, Request.Kind, Request.Obj, {Request.Ned, d, CurHour});
    }
    // The hour is kept apart because CurHour has already moved on when PaintDetail draws the row.
    RowHour = CurHour;
    ++CurHour;
    return true;
}

void TfPrnRasOne::PaintTitle(TBandCanvas& c) const {
    PaintTimetableTitle(c, qrlTitle, QRLNedNum, QRLName);
}

void TfPrnRasOne::PaintColumnHeader(TBandCanvas& c) const {
    const int h = c.Height();
    c.Fill({0, 0, c.Width(), h}, TDrawColor::Silver);
    c.Frame({0, 0, HourColumn, h});
    c.Text({5, 12, HourColumn - 5, h}, "Номер часа", Pt8, TTextAlign::Center).Bold = true;
    for (int d = 1; d <= 7; ++d) {
        const int x = HourColumn + (d - 1) * DayColumn;
        c.Frame({x, 0, x + DayColumn, h});
        c.Text({x + 5, 12, x + DayColumn - 5, h}, DayTitles[d], Pt8, TTextAlign::Center).Bold =
            true;
    }
}

void TfPrnRasOne::PaintDetail(TBandCanvas& c) const {
    const int h = c.Height();
    c.Frame({0, 0, HourColumn, h});
    TDrawItem& hour =
        c.Text({0, 15, HourColumn, h}, std::to_string(RowHour), Pt16, TTextAlign::Center);
    hour.Bold = true;
    hour.Italic = true;
    hour.Underline = true;
    for (int d = 1; d <= 7; ++d) {
        const int x = HourColumn + (d - 1) * DayColumn;
        // The ground is grey for a day without hours and white otherwise, even below the day's
        // last hour. It is filled before the frame so that the borders stay visible.
        c.Fill({x, 0, x + DayColumn, h}, HasHours[d] ? TDrawColor::White : TDrawColor::Silver);
        // The sides are drawn in each row, but the bottom line only while the day lasts, so the
        // cells below its last hour run together into one open column.
        c.Frame({x, 0, x + DayColumn, h}, SideLeft | SideRight | (BottomLine[d] ? SideBottom : 0));
        CellTextItem(c, {x + 8, 8, x + DayColumn - 8, h - 4}, qrl[d], Pt8);
    }
}
