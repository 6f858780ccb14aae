/*
 * Prints the load of all teachers as a six-column table with a total. Prepare builds the whole
 * table at once, DataStep copies one row of it into Row and sizes the band to the text, and the
 * painters draw from Row and Rows. The total arrives ready in Rows.Sum, so nothing is added up
 * while the rows are printed.
 */
#include "reports/PrnNagrAllPrep.h"

#include "model/Raspisaniy.h"

namespace {

int ColumnLeft(int i) {
    return ::ColumnLeft(TfPrnNagrAllPrep::Columns, i);
}

} // namespace

TfPrnNagrAllPrep::TfPrnNagrAllPrep(const TReportContext& ctx) : Ctx(ctx) {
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

std::vector<TReportPage> TfPrnNagrAllPrep::Run() {
    return Report.Run();
}

bool TfPrnNagrAllPrep::Prepare() {
    RowIdx = 0;
    // With no teachers the run is refused before any rows are built.
    if (Ctx.Ras.PrepCount <= 0)
        return false;
    Rows = NagrAllPrepRows(Ctx.Ras);
    return true;
}

bool TfPrnNagrAllPrep::DataStep() {
    if (RowIdx >= Rows.Rows.size())
        return false;
    const TNagrAllPrepRow& r = Rows.Rows[RowIdx];
    // RowIdx counts from 0 and the printed number from 1. The six texts must keep the order of
    // Columns and NagrAllPrepColumns.
    Row[0] = std::to_string(RowIdx + 1);
    Row[1] = r.FIO;
    Row[2] = r.Preds;
    Row[3] = r.Groups;
    Row[4] = std::to_string(r.Hours);
    Row[5] = r.Note;
    // The height has to be set after Row is filled, because it is worked out from these texts and
    // the column widths.
    Report.Detail.Height = WrappedRowHeight(Row, Columns, 6, RowHeight);
    ++RowIdx;
    return true;
}

void TfPrnNagrAllPrep::PaintTitle(TBandCanvas& c) const {
    PaintTableTitle(c, NagrAllPrepTitle);
}

void TfPrnNagrAllPrep::PaintColumnHeader(TBandCanvas& c) const {
    PaintColumnHeads(c, Columns, NagrAllPrepColumns, 6);
}

void TfPrnNagrAllPrep::PaintDetail(TBandCanvas& c) const {
    const int h = c.Height();
    for (int i = 0; i < 6; ++i) {
        const int x = ColumnLeft(i);
        // Column 4, the hours, gets a grey ground; it is filled before the frame and text so that
        // it does not cover them.
        if (i == 4)
            c.Fill({x, 0, x + Columns[i], h}, TDrawColor::Silver);
        c.Frame({x, 0, x + Columns[i], h});
        TDrawItem& t = c.Text({x + 8, 8, x + Columns[i] - 8, h - 4}, Row[i], Pt8,
                              i == 0 || i == 4 ? TTextAlign::Center : TTextAlign::Left, true);
        t.Bold = i == 4;
    }
}

void TfPrnNagrAllPrep::PaintSummary(TBandCanvas& c) const {
    const int h = c.Height();
    c.Fill({0, 0, c.Width(), h}, TDrawColor::Silver);
    c.Frame({0, 0, c.Width(), h});
    // The label takes the space of columns 1 to 3 and ends 20 units short of column 4, where the
    // total stands centred under the hours.
    c.Text({ColumnLeft(1), 15, ColumnLeft(4) - 20, h}, "Итого", Pt12, TTextAlign::Right).Bold =
        true;
    c.Text({ColumnLeft(4), 15, ColumnLeft(5), h}, std::to_string(Rows.Sum), Pt12,
           TTextAlign::Center)
        .Bold = true;
}
