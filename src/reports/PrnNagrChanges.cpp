/*
 * Prints, for the teachers whose load the changes move, the planned hours beside the changed ones,
 * with totals. Prepare fetches the rows and clears Sum, DataStep formats one row and adds it to
 * Sum, and PaintSummary prints Sum. The totals are therefore complete only after DataStep has gone
 * through the last row. Rows and totals share Figures, which keeps their columns in step.
 */
#include "reports/PrnNagrChanges.h"

#include "model/Raspisaniy.h"

namespace {

int ColumnLeft(int i) {
    return ::ColumnLeft(TfPrnNagrChanges::Columns, i);
}

// The six texts after the row number.
void Figures(const TNagrChangesRow& r, std::string* out) {
    // The caller provides room for six strings. The last figure comes from Actual() on the row
    // passed in, so for the totals it is worked out from the summed fields.
    out[0] = r.FIO;
    out[1] = std::to_string(r.Planned);
    out[2] = std::to_string(r.Taken);
    out[3] = std::to_string(r.Given);
    out[4] = std::to_string(r.Cancelled);
    out[5] = std::to_string(r.Actual());
}

} // namespace

TfPrnNagrChanges::TfPrnNagrChanges(const TReportContext& ctx) : Ctx(ctx) {
    Report.Orientation = TPageOrientation::Portrait;
    SetCommonBands(Report, Ctx);
    Report.Title.Height = 120;
    Report.Title.Paint = [this](TBandCanvas& c) { PaintTitle(c); };
    Report.ColumnHeader.Height = 130;
    Report.ColumnHeader.Paint = [this](TBandCanvas& c) { PaintColumnHeader(c); };
    Report.Detail.Height = RowHeight;
    Report.Detail.Paint = [this](TBandCanvas& c) { PaintDetail(c); };
    Report.Summary.Height = 80;
    Report.Summary.Paint = [this](TBandCanvas& c) { PaintSummary(c); };
    Report.Prepare = [this] { return Prepare(); };
    Report.DataStep = [this] { return DataStep(); };
}

std::vector<TReportPage> TfPrnNagrChanges::Run() {
    return Report.Run();
}

bool TfPrnNagrChanges::Prepare() {
    RowIdx = 0;
    // Without this a second Run would add its rows on top of the first run's totals.
    Sum = {};
    Rows = NagrChangesRows(Ctx.Ras);
    // An empty list refuses the run, so a section with no rows is not started.
    return !Rows.empty();
}

bool TfPrnNagrChanges::DataStep() {
    if (RowIdx >= Rows.size())
        return false;
    const TNagrChangesRow& r = Rows[RowIdx];
    Row[0] = std::to_string(RowIdx + 1);
    // Row + 1 leaves Row[0] to the number and fills Row[1] to Row[6].
    Figures(r, Row + 1);
    // Only the four stored counts are added; Sum keeps no name and no separate total for the last
    // column.
    Sum.Planned += r.Planned;
    Sum.Taken += r.Taken;
    Sum.Given += r.Given;
    Sum.Cancelled += r.Cancelled;
    Report.Detail.Height = WrappedRowHeight(Row, Columns, 7, RowHeight);
    ++RowIdx;
    return true;
}

void TfPrnNagrChanges::PaintTitle(TBandCanvas& c) const {
    PaintTableTitle(c, NagrChangesTitle);
}

void TfPrnNagrChanges::PaintColumnHeader(TBandCanvas& c) const {
    PaintColumnHeads(c, Columns, NagrChangesColumns, 7);
}

void TfPrnNagrChanges::PaintDetail(TBandCanvas& c) const {
    const int h = c.Height();
    for (int i = 0; i < 7; ++i) {
        const int x = ColumnLeft(i);
        // The load as taught stands out beside the planned one.
        if (i == 6)
            c.Fill({x, 0, x + Columns[i], h}, TDrawColor::Silver);
        c.Frame({x, 0, x + Columns[i], h});
        c.Text({x + 8, 8, x + Columns[i] - 8, h - 4}, Row[i], Pt8,
               i == 1 ? TTextAlign::Left : TTextAlign::Center, true)
            .Bold = i == 6;
    }
}

void TfPrnNagrChanges::PaintSummary(TBandCanvas& c) const {
    const int h = c.Height();
    c.Fill({0, 0, c.Width(), h}, TDrawColor::Silver);
    c.Frame({0, 0, c.Width(), h});
    c.Text({ColumnLeft(1), 15, ColumnLeft(2) - 20, h}, "Итого", Pt12, TTextAlign::Right).Bold =
        true;
    std::string sums[6];
    // Sum has no FIO, so sums[0] carries no name and the loop starts at column 2. Column i takes
    // sums[i - 1]: the planned hours, sums[1], fall in column 2 and the actual ones, sums[5], in
    // column 6.
    Figures(Sum, sums);
    for (int i = 2; i < 7; ++i)
        c.Text({ColumnLeft(i), 15, ColumnLeft(i) + Columns[i], h}, sums[i - 1], Pt12,
               TTextAlign::Center)
            .Bold = true;
}
