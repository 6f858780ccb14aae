/*
 * Runs the load report of a single teacher or group, with Kind choosing the captions and the data.
 * Prepare fetches the table for Request.Obj up to QueryDate, clears the sums and sizes the summary
 * band. DataStep turns one table row into seven texts and adds its hours to the sums, which
 * PaintSummary prints after the rows. Request and QueryDate are read when the run starts, so a
 * caller can change them between construction and Run.
 */
#include "reports/PrnNagrObj.h"

#include <cmath>

// Adds the widths of the columns before i: column 0 starts at 0 and column 3 at 90 + 360 + 450 =
// 900. An i of 7 gives the full width, 1900, and is the largest allowed.
int NagrColumnLeft(int i) {
    int x = 0;
    for (int k = 0; k < i; ++k)
        x += TPrnNagrObj::Columns[k];
    return x;
}

// The floor drops the fraction of Now, leaving a whole day number. Kind must be 0 or 1, since it
// indexes the title and caption arrays.
TPrnNagrObj::TPrnNagrObj(const TReportContext& ctx, const TPrnRequest& request, int kind)
    : Request(request), QueryDate(std::floor(ctx.Now)), Ctx(ctx), Kind(kind) {
    Report.Orientation = TPageOrientation::Portrait;
    SetCommonBands(Report, Ctx);
    Report.Title.Height = 220;
    Report.Title.Paint = [this](TBandCanvas& c) { PaintTitle(c); };
    Report.ColumnHeader.Height = 130;
    Report.ColumnHeader.Paint = [this](TBandCanvas& c) { PaintColumnHeader(c); };
    Report.Detail.Height = RowHeight;
    Report.Detail.Paint = [this](TBandCanvas& c) { PaintDetail(c); };
    Report.Summary.Height = SumsHeight;
    Report.Summary.Paint = [this](TBandCanvas& c) { PaintSummary(c); };
    Report.Prepare = [this] { return Prepare(); };
    Report.DataStep = [this] { return DataStep(); };
}

std::vector<TReportPage> TPrnNagrObj::Run() {
    return Report.Run();
}

bool TPrnNagrObj::Prepare() {
    RowIdx = 0;
    SumHours = SumPlan = SumProv = SumNeProv = 0;
    std::optional<TNagrObjRows> table = NagrObjRows(Ctx.Ras, Kind, Request.Obj, QueryDate);
    // A missing table and one without rows both refuse the run, and Table is replaced only after
    // this check.
    if (!table || table->Rows.empty())
        return false;
    Table = std::move(*table);
    Changes.reset();
    // Only a teacher's report asks for the changes; for a group Changes stays empty and the extra
    // line is left out.
    if (Kind == 0)
        Changes = NagrChangesRowOf(Ctx.Ras, Request.Obj);
    // The height is set anew on each run: 80 without the changes line and 150 with it.
    Report.Summary.Height = SumsHeight + (Changes ? ChangesLineHeight : 0);
    return true;
}

bool TPrnNagrObj::DataStep() {
    if (RowIdx >= Table.Rows.size())
        return false;
    const TNagrObjRow& r = Table.Rows[RowIdx];
    Row[0] = std::to_string(RowIdx + 1);
    Row[1] = r.Column2;
    Row[2] = r.Column3;
    Row[3] = std::to_string(r.Vsego);
    Row[4] = std::to_string(r.Plan);
    // The two percentages have different bases: conducted hours against those due by the date,
    // remaining hours against the total. 30 conducted of 40 due gives "30(75%)"; with nothing due
    // the bare number is printed.
    Row[5] = WithPercent(r.Prov, r.Plan);
    Row[6] = WithPercent(r.NeProv, r.Vsego);
    SumHours += r.Vsego;
    SumPlan += r.Plan;
    SumProv += r.Prov;
    SumNeProv += r.NeProv;
    ++RowIdx;
    return true;
}

void TPrnNagrObj::PaintTitle(TBandCanvas& c) const {
    const int w = c.Width();
    TDrawItem& title = c.Text({0, 20, w, 80}, NagrObjTitles[Kind], Pt12, TTextAlign::Center);
    title.Bold = true;
    title.Underline = true;
    c.Frame({0, 110, w / 2 - 20, 180});
    c.Text({15, 125, w / 2 - 35, 175}, Table.ObjectLabel, Pt10).Bold = true;
    c.Frame({w / 2 + 20, 110, w, 180});
    c.Text({w / 2 + 35, 125, w - 15, 175}, "Дата запроса: " + ReportDate(QueryDate), Pt10).Bold =
        true;
}

void TPrnNagrObj::PaintColumnHeader(TBandCanvas& c) const {
    const int h = c.Height();
    // Only the second and third captions depend on Kind; the four figure captions are common to
    // both reports.
    const char* captions[7] = {"№  п/п",
                               NagrObjColumn2[Kind],
                               NagrObjColumn3[Kind],
                               NagrFigureColumns[0],
                               NagrFigureColumns[1],
                               NagrFigureColumns[2],
                               NagrFigureColumns[3]};
    for (int i = 0; i < 7; ++i) {
        const int x = NagrColumnLeft(i);
        c.Frame({x, 0, x + Columns[i], h});
        c.Text({x + 8, 10, x + Columns[i] - 8, h - 5}, captions[i], Pt8, TTextAlign::Center, true)
            .Bold = true;
    }
}

void TPrnNagrObj::PaintDetail(TBandCanvas& c) const {
    const int h = c.Height();
    for (int i = 0; i < 7; ++i) {
        const int x = NagrColumnLeft(i);
        c.Frame({x, 0, x + Columns[i], h});
        c.Text({x + 8, 8, x + Columns[i] - 8, h - 4}, Row[i], Pt8,
               i >= 3 || i == 0 ? TTextAlign::Center : TTextAlign::Left, true);
    }
}

void TPrnNagrObj::PaintSummary(TBandCanvas& c) const {
    // The sums keep to the top 80 units, so c.Height() would not do here: it also takes in the
    // changes line when there is one.
    const int h = SumsHeight;
    c.Text({NagrColumnLeft(1), 15, NagrColumnLeft(3) - 20, h}, "Итого", Pt12, TTextAlign::Right)
        .Bold = true;
    // The percentages are worked out from the summed hours, not averaged over the rows.
    const std::string sums[4] = {std::to_string(SumHours), std::to_string(SumPlan),
                                 WithPercent(SumProv, SumPlan), WithPercent(SumNeProv, SumHours)};
    for (int i = 0; i < 4; ++i) {
        const int x = NagrColumnLeft(3 + i);
        c.Frame({x, 0, x + Columns[3 + i], h});
        c.Text({x + 8, 20, x + Columns[3 + i] - 8, h - 4}, sums[i], Pt10, TTextAlign::Center).Bold =
            true;
    }
    // The line is placed from 95 to 150, below the sums. Working on a copy leaves Changes as
    // Prepare stored it.
    if (Changes) {
        // The planned figure is the total of this report.
        TNagrChangesRow row = *Changes;
        row.Planned = SumHours;
        c.Text({0, h + 15, c.Width(), h + ChangesLineHeight}, NagrChangesLine(row), Pt10).Bold =
            true;
    }
}
