/*
 * Prints the changes of a range of dates as a table whose rows come in several kinds. Prepare
 * collects the dates that have something to show, and DataStep walks them with DateIdx and RowIdx,
 * choosing a Kind and storing the texts and the row height. PaintDetail then draws by Kind, so it
 * depends on what the last DataStep left behind.
 */
#include "reports/PrnChanges.h"

#include "model/Raspisaniy.h"

namespace {

int ColumnLeft(int i) {
    // The leading :: is needed because this one-argument function hides the global one of the same
    // name.
    return ::ColumnLeft(TfPrnChanges::Columns, i);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    // The separator goes in only once s has text, so two names give "A; B" and an empty list gives
    // an empty string.
    for (const std::string& p : parts)
        s += (s.empty() ? "" : "; ") + p;
    return s;
}

} // namespace

TfPrnChanges::TfPrnChanges(const TReportContext& ctx, int from, int to)
    : Ctx(ctx), From(from), To(to) {
    Report.Orientation = TPageOrientation::Portrait;
    SetCommonBands(Report, Ctx);
    Report.Title.Height = 120;
    Report.Title.Paint = [this](TBandCanvas& c) { PaintTitle(c); };
    Report.ColumnHeader.Height = 80;
    Report.ColumnHeader.Paint = [this](TBandCanvas& c) { PaintColumnHeader(c); };
    Report.Detail.Height = RowHeight;
    Report.Detail.Paint = [this](TBandCanvas& c) { PaintDetail(c); };
    Report.Prepare = [this] { return Prepare(); };
    Report.DataStep = [this] { return DataStep(); };
}

std::vector<TReportPage> TfPrnChanges::Run() {
    return Report.Run();
}

bool TfPrnChanges::Prepare() {
    // A range without any change prints its title and one line saying so;
    // otherwise only the dates that have something.
    Dates.clear();
    for (TChangeDate& d : ChangeDates(Ctx.Ras, From, To))
        if (!d.Empty())
            Dates.push_back(std::move(d));
    DateIdx = 0;
    // Kind and Lesson are reset as well as the position. A Kind left at Nothing would make
    // DataStep end an empty run before its one line, and an old Lesson would point into rows
    // already cleared.
    RowIdx = -2;
    Lesson = nullptr;
    Kind = TRowKind::Date;
    return true;
}

bool TfPrnChanges::DataStep() {
    if (Dates.empty()) {
        // Kind doubles as the mark that the line has been given: the first call sets it to Nothing
        // and the second one stops.
        if (Kind == TRowKind::Nothing)
            return false;
        Kind = TRowKind::Nothing;
        Line = "Замен нет.";
        Report.Detail.Height = RowHeight + 20;
        return true;
    }
    while (DateIdx < Dates.size()) {
        const TChangeDate& d = Dates[DateIdx];
        // RowIdx advances before the row is handled. A date with no absences and two lessons
        // passes through -2 (heading), -1 (skipped), 0 and 1 (lessons), and 2, which moves on to
        // the next date.
        const int row = RowIdx++;
        if (row == -2) {
            Kind = TRowKind::Date;
            Line = d.Heading;
            Report.Detail.Height = RowHeight + 30;
            return true;
        }
        if (row == -1) {
            if (d.Absent.empty())
                continue;
            Kind = TRowKind::Absent;
            Line = "Отсутствуют: " + Joined(d.Absent);
            // The absences are measured as a single cell spanning the seven columns.
            const int width[1] = {ColumnLeft(7)};
            Report.Detail.Height = WrappedRowHeight(&Line, width, 1, RowHeight);
            return true;
        }
        if (static_cast<size_t>(row) < d.Rows.size()) {
            Kind = TRowKind::Lesson;
            // The pointer stays good until the next Prepare, since Dates is not changed during the
            // run.
            Lesson = &d.Rows[static_cast<size_t>(row)];
            // The order must match Columns and ChangeColumns, and PaintDetail picks its styles by
            // these indexes.
            const std::string texts[7] = {Lesson->Group,   Lesson->Hours,  Lesson->Subject,
                                          Lesson->Planned, Lesson->Change, Lesson->Room,
                                          Lesson->Note};
            for (int i = 0; i < 7; ++i)
                Row[i] = texts[i];
            Report.Detail.Height = WrappedRowHeight(Row, Columns, 7, RowHeight);
            return true;
        }
        ++DateIdx;
        RowIdx = -2;
    }
    return false;
}

void TfPrnChanges::PaintTitle(TBandCanvas& c) const {
    PaintTableTitle(c, ChangesTitle(From, To));
}

void TfPrnChanges::PaintColumnHeader(TBandCanvas& c) const {
    PaintColumnHeads(c, Columns, ChangeColumns, 7);
}

void TfPrnChanges::PaintDetail(TBandCanvas& c) const {
    const int h = c.Height();
    switch (Kind) {
    case TRowKind::Date: {
        TDrawItem& t = c.Text({0, 25, c.Width(), h}, Line, Pt12);
        t.Bold = true;
        t.Italic = true;
        c.Line(0, h - 2, c.Width(), h - 2);
        return;
    }
    case TRowKind::Absent:
    case TRowKind::Nothing:
        c.Text({8, 10, c.Width() - 8, h - 4}, Line, Pt10, TTextAlign::Left, true);
        return;
    case TRowKind::Lesson:
        break;
    }
    // Lesson is read only past the switch, where Kind is Lesson. The yellow ground goes down first
    // so that frames and texts lie over it.
    if (Lesson->Uncovered)
        c.Fill({0, 0, c.Width(), h}, TDrawColor::Yellow);
    for (int i = 0; i < 7; ++i) {
        const int x = ColumnLeft(i);
        c.Frame({x, 0, x + Columns[i], h});
        TDrawItem& t = c.Text({x + 8, 8, x + Columns[i] - 8, h - 4}, Row[i], Pt8,
                              i == 1 ? TTextAlign::Center : TTextAlign::Left, true);
        // Column 4 holds the change and is bold; a cancelled lesson has its subject and planned
        // teacher, columns 2 and 3, struck through.
        t.Bold = i == 4;
        t.StrikeOut = Lesson->Cancelled && (i == 2 || i == 3);
    }
}
