/*
 * Lays out the load reports as workbooks: report rows computed elsewhere go under a common top
 * block and header row, with a row of totals below them. Sums and percentages are written twice,
 * as a formula over the sheet's cells and as a value worked out here, so the two must follow the
 * same arithmetic. Both exported functions gather their main rows first, then open a TWorkbook,
 * fill it and call its Close, which alone puts the file at the path; an exception before that
 * leaves the target as it was.
 */
#include "export/LoadSheets.h"

#include "export/Workbook.h"
#include "model/ERasError.h"
#include "reports/LoadRows.h"
#include "reports/ReportTexts.h"

#include <xlsxwriter.h>

namespace {

// Rows are 0-based, as the library counts them: rows 0 to 2 belong to the top block, the header is
// the sheet's row 4 and the data begin at its row 5.
constexpr lxw_row_t HeaderRow = 3, FirstRow = 4;

// "D12" for row 11, column 3 (0-based).
std::string Ref(lxw_row_t row, lxw_col_t col) {
    // One letter is enough only for columns 0 to 25; the widest sheet here ends at column 8, "I".
    return std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
}

// Both ends are included: column 3 with rows 4 to 6 gives "=SUM(D5:D7)".
std::string SumOf(lxw_col_t col, lxw_row_t first, lxw_row_t last) {
    return "=SUM(" + Ref(first, col) + ":" + Ref(last, col) + ")";
}

// part / whole as a percentage, empty when whole is 0.
void WritePercent(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, lxw_col_t partCol,
                  lxw_col_t wholeCol, long long part, long long whole, lxw_format* f) {
    // For row 4, partCol 5 and wholeCol 4 this is =IF(E5>0,F5/E5,""). The cell holds a fraction,
    // 30 of 40 hours being 0.75, and the format f shows it as 75%.
    const std::string formula = "=IF(" + Ref(row, wholeCol) + ">0," + Ref(row, partCol) + "/" +
                                Ref(row, wholeCol) + ",\"\")";
    // The stored value takes the same branch as the formula, which also keeps a zero whole out of
    // the division; the empty result is text and needs the string call.
    if (whole > 0)
        worksheet_write_formula_num(ws, row, col, formula.c_str(), f,
                                    static_cast<double>(part) / static_cast<double>(whole));
    else
        worksheet_write_formula_str(ws, row, col, formula.c_str(), f, "");
}

// Fills rows 0 and 1 and sets up the header row, whose captions the caller writes. noteCol has to
// lie clear of the cells the caller fills in those rows.
void WriteTop(lxw_worksheet* ws, const TBookFormats& f, const std::string& title,
              const std::string& identity, const std::string& date, lxw_col_t noteCol) {
    worksheet_write_string(ws, 0, 0, title.c_str(), f.Title);
    worksheet_write_string(ws, 0, noteCol, identity.c_str(), f.Note);
    worksheet_write_string(ws, 1, noteCol, date.c_str(), f.Note);
    worksheet_set_row(ws, HeaderRow, 45, nullptr);
    // The split is given as the first row that scrolls, so FirstRow keeps everything through the
    // header in view; the repeated row does the same for printed pages.
    worksheet_freeze_panes(ws, FirstRow, 0);
    worksheet_repeat_rows(ws, HeaderRow, HeaderRow);
}

std::string ExportDate(double now) {
    return "Дата экспорта: " + ReportDateTime(now);
}

// The sheet of the load with the day-to-day changes, after the all-teachers
// sheet: the planned load, the hours moved, and the load as taught as a formula.
void WriteChangesSheet(TWorkbook& book, const std::vector<TNagrChangesRow>& rows,
                       const std::string& identity, const std::string& date) {
    // Expects at least one row: the totals below have no branch for an empty table.
    const TBookFormats& f = book.Formats();
    lxw_worksheet* ws = book.AddSheet("Замены", identity, date);
    worksheet_set_column(ws, 0, 0, 6, nullptr);
    worksheet_set_column(ws, 1, 1, 32, nullptr);
    worksheet_set_column(ws, 2, 6, 16, nullptr);
    WriteTop(ws, f, NagrChangesTitle, identity, date, 4);
    for (lxw_col_t c = 0; c < 7; ++c)
        worksheet_write_string(ws, HeaderRow, c, NagrChangesColumns[c], f.Header);
    lxw_row_t row = FirstRow;
    // The first four sums follow the order of figures, the fifth is for the hours as taught.
    long long sums[5] = {};
    for (size_t i = 0; i < rows.size(); ++i, ++row) {
        const TNagrChangesRow& r = rows[i];
        const int figures[4] = {r.Planned, r.Taken, r.Given, r.Cancelled};
        worksheet_write_number(ws, row, 0, static_cast<double>(i + 1), f.Number);
        worksheet_write_string(ws, row, 1, r.FIO.c_str(), f.Cell);
        for (lxw_col_t c = 0; c < 4; ++c) {
            worksheet_write_number(ws, row, static_cast<lxw_col_t>(2 + c), figures[c], f.Number);
            sums[c] += figures[c];
        }
        // For the first row this is =C5+D5-E5-F5: 40 planned, 4 taken, 6 given and 2 cancelled
        // make 36. The order of figures decides which columns are added and which subtracted, and
        // r.Actual() has to give the same result.
        const std::string actual =
            "=" + Ref(row, 2) + "+" + Ref(row, 3) + "-" + Ref(row, 4) + "-" + Ref(row, 5);
        worksheet_write_formula_num(ws, row, 6, actual.c_str(), f.Number, r.Actual());
        sums[4] += r.Actual();
    }
    worksheet_write_string(ws, row, 1, "Итого", f.SumLabel);
    // Columns 2 to 6 take sums 0 to 4; row is now one past the last data row, so the range ends at
    // row - 1.
    for (lxw_col_t c = 2; c < 7; ++c) {
        const std::string formula = SumOf(c, FirstRow, row - 1);
        worksheet_write_formula_num(ws, row, c, formula.c_str(), f.SumNumber,
                                    static_cast<double>(sums[c - 2]));
    }
}

} // namespace

int ExportNagrObj(const TRaspisaniy& ras, int kind, int obj, double queryDate, double now,
                  const std::string& path) {
    // Looked up before the workbook is opened, so an unknown object fails without creating
    // anything. kind also picks the title and captions below.
    const std::optional<TNagrObjRows> table = NagrObjRows(ras, kind, obj, queryDate);
    if (!table)
        throw ERasError("Нет такого объекта для отчёта о нагрузке");
    const std::string identity = ScheduleIdentity(ras), date = ExportDate(now);
    TWorkbook book(path);
    const TBookFormats& f = book.Formats();
    lxw_worksheet* ws = book.AddSheet(table->ObjectLabel, identity, date);
    worksheet_set_column(ws, 0, 0, 6, nullptr);
    worksheet_set_column(ws, 1, 2, 30, nullptr);
    worksheet_set_column(ws, 3, 8, 14, nullptr);
    WriteTop(ws, f, NagrObjTitles[kind], identity, date, 5);
    // The sheet's name may be cleaned and cut to 31 characters, so the label is repeated here in
    // full.
    worksheet_write_string(ws, 1, 0, table->ObjectLabel.c_str(), f.Title);
    worksheet_write_string(ws, 2, 0, ("Дата запроса: " + ReportDate(queryDate)).c_str(), nullptr);
    const std::string captions[9] = {"№  п/п",
                                     NagrObjColumn2[kind],
                                     NagrObjColumn3[kind],
                                     NagrFigureColumns[0],
                                     NagrFigureColumns[1],
                                     "Выполнение плана, час",
                                     "Выполнение плана, %",
                                     NagrFigureColumns[3],
                                     "Остаток учебной нагрузки, %"};
    for (lxw_col_t c = 0; c < 9; ++c)
        worksheet_write_string(ws, HeaderRow, c, captions[c].c_str(), f.Header);
    lxw_row_t row = FirstRow;
    long long sums[4] = {};
    for (size_t i = 0; i < table->Rows.size(); ++i, ++row) {
        const TNagrObjRow& r = table->Rows[i];
        worksheet_write_number(ws, row, 0, static_cast<double>(i + 1), f.Number);
        worksheet_write_string(ws, row, 1, r.Column2.c_str(), f.Cell);
        worksheet_write_string(ws, row, 2, r.Column3.c_str(), f.Cell);
        worksheet_write_number(ws, row, 3, r.Vsego, f.Number);
        worksheet_write_number(ws, row, 4, r.Plan, f.Number);
        worksheet_write_number(ws, row, 5, r.Prov, f.Number);
        // Hours done against the plan so far; the other percentage, in column 8, sets the hours
        // left against the whole load in column 3.
        WritePercent(ws, row, 6, 5, 4, r.Prov, r.Plan, f.Percent);
        worksheet_write_number(ws, row, 7, r.NeProv, f.Number);
        WritePercent(ws, row, 8, 7, 3, r.NeProv, r.Vsego, f.Percent);
        sums[0] += r.Vsego;
        sums[1] += r.Plan;
        sums[2] += r.Prov;
        sums[3] += r.NeProv;
    }
    // The sums over the rows above: an empty table sums nothing.
    const lxw_row_t last = row > FirstRow ? row - 1 : FirstRow;
    worksheet_write_string(ws, row, 2, "Итого", f.SumLabel);
    // Columns 6 and 8 are left out because percentages do not add up; they get their own formulas
    // below.
    const lxw_col_t sumCols[4] = {3, 4, 5, 7};
    for (int k = 0; k < 4; ++k) {
        // Without data the totals stand in FirstRow itself, and a SUM from there would include its
        // own cell.
        const std::string formula = row > FirstRow ? SumOf(sumCols[k], FirstRow, last) : "=0";
        worksheet_write_formula_num(ws, row, sumCols[k], formula.c_str(), f.SumNumber,
                                    static_cast<double>(sums[k]));
    }
    // A ratio of the totals, not a mean of the rows: 10 of 20 and 30 of 30 hours give 40 of 50,
    // 80%, where the mean would be 75%.
    WritePercent(ws, row, 6, 5, 4, sums[2], sums[1], f.SumPercent);
    WritePercent(ws, row, 8, 7, 3, sums[3], sums[0], f.SumPercent);
    // Without this call the destructor would drop the book and nothing would reach path.
    book.Close();
    return static_cast<int>(table->Rows.size());
}

int ExportNagrAllPrep(const TRaspisaniy& ras, double now, const std::string& path) {
    const TNagrAllPrepRows table = NagrAllPrepRows(ras);
    const std::string identity = ScheduleIdentity(ras), date = ExportDate(now);
    TWorkbook book(path);
    const TBookFormats& f = book.Formats();
    lxw_worksheet* ws = book.AddSheet("Нагрузка преподавателей", identity, date);
    worksheet_set_column(ws, 0, 0, 6, nullptr);
    worksheet_set_column(ws, 1, 3, 32, nullptr);
    worksheet_set_column(ws, 4, 4, 16, nullptr);
    worksheet_set_column(ws, 5, 5, 40, nullptr);
    WriteTop(ws, f, NagrAllPrepTitle, identity, date, 3);
    for (lxw_col_t c = 0; c < 6; ++c)
        worksheet_write_string(ws, HeaderRow, c, NagrAllPrepColumns[c], f.Header);
    lxw_row_t row = FirstRow;
    for (size_t i = 0; i < table.Rows.size(); ++i, ++row) {
        const TNagrAllPrepRow& r = table.Rows[i];
        worksheet_write_number(ws, row, 0, static_cast<double>(i + 1), f.Number);
        worksheet_write_string(ws, row, 1, r.FIO.c_str(), f.Cell);
        worksheet_write_string(ws, row, 2, r.Preds.c_str(), f.Cell);
        worksheet_write_string(ws, row, 3, r.Groups.c_str(), f.Cell);
        worksheet_write_number(ws, row, 4, r.Hours, f.Number);
        worksheet_write_string(ws, row, 5, r.Note.c_str(), f.Cell);
    }
    worksheet_write_string(ws, row, 3, "Итого", f.SumLabel);
    const std::string formula = row > FirstRow ? SumOf(4, FirstRow, row - 1) : "=0";
    worksheet_write_formula_num(ws, row, 4, formula.c_str(), f.SumNumber,
                                static_cast<double>(table.Sum));
    // The sheet is added only when there are rows, which is what its totals rely on.
    if (const std::vector<TNagrChangesRow> changes = NagrChangesRows(ras); !changes.empty())
        WriteChangesSheet(book, changes, identity, date);
    book.Close();
    return static_cast<int>(table.Rows.size());
}
