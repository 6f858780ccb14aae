/*
 * Builds timetable workbooks for teachers, groups or rooms. ExportTimetable adds a sheet for each
 * object within range; for each requested week BuildWeekBlock collects the cell texts in memory
 * and WriteBlock puts them on the sheet, starting at the row the previous block returned. Runs of
 * equal texts are found while the block is built and kept as spans, which the writer merely
 * follows when it merges cells. The file is saved once, after the last sheet.
 */
#include "export/TimetableSheets.h"

#include "export/Workbook.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "reports/CellTexts.h"
#include "reports/ReportTexts.h"

#include <xlsxwriter.h>

#include <algorithm>

namespace {

// Days count from 1, so index 0 is only a filler.
const char* const DayTitles[8] = {"",        "Понедельник", "Вторник", "Среда",
                                  "Четверг", "Пятница",     "Суббота", "Воскресенье"};
const char* const Titles[3] = {"Расписание занятий преподавателя", "Расписание занятий группы",
                               "Расписание занятости аудитории"};
// A double booking is not one lesson: its hours stay apart.
const char* const Conflict = "????????";

constexpr lxw_row_t TitleRow = 0, NameRow = 1, HeaderRow = 2, FirstBlockRow = 3;
constexpr double HourRowHeight = 48;

// The title and the object on the left, the schedule's identity and the
// export date on the right, then the column header, frozen.
void WriteSheetTop(lxw_worksheet* ws, const TBookFormats& f, const std::string& title,
                   const std::string& name, const std::string& identity, const std::string& date) {
    worksheet_set_column(ws, 0, 0, 8, nullptr);
    worksheet_set_column(ws, 1, 7, 26, nullptr);
    worksheet_write_string(ws, TitleRow, 0, title.c_str(), f.Title);
    worksheet_write_string(ws, NameRow, 0, name.c_str(), f.Title);
    worksheet_write_string(ws, TitleRow, 5, identity.c_str(), f.Note);
    worksheet_write_string(ws, NameRow, 5, date.c_str(), f.Note);
    worksheet_set_row(ws, HeaderRow, 24, nullptr);
    worksheet_write_string(ws, HeaderRow, 0, "Номер часа", f.Header);
    for (int d = 1; d <= 7; ++d)
        worksheet_write_string(ws, HeaderRow, static_cast<lxw_col_t>(d), DayTitles[d], f.Header);
    // Freezes the three top rows and the hour column on screen; printed pages repeat the header
    // row alone.
    worksheet_freeze_panes(ws, FirstBlockRow, 1);
    worksheet_repeat_rows(ws, HeaderRow, HeaderRow);
}

// Writes the block at row; answers the row after it.
lxw_row_t WriteBlock(lxw_worksheet* ws, const TBookFormats& f, const TWeekBlock& b, lxw_row_t row) {
    CheckXlsx(worksheet_merge_range(ws, row, 0, row, 7, b.WeekLine.c_str(), f.Week),
              "Не удалось записать строку недели");
    ++row;
    for (int h = 1; h <= b.Hours; ++h) {
        const lxw_row_t r = row + static_cast<lxw_row_t>(h - 1);
        worksheet_set_row(ws, r, HourRowHeight, nullptr);
        worksheet_write_number(ws, r, 0, h, f.Hour);
        for (int d = 1; d <= 7; ++d) {
            const lxw_col_t c = static_cast<lxw_col_t>(d);
            // The block has as many rows as the week's longest day, so shorter days end in grey:
            // with 8 rows and 6 hours in the day, hours 7 and 8 get the Off format. The test must
            // come first, because BuildWeekBlock leaves those cells with an empty text and a span
            // of 1, like a free hour.
            if (h > b.DayHours[d]) {
                worksheet_write_blank(ws, r, c, f.Off);
                continue;
            }
            const int span = b.SpanAt(h, d);
            // The merge written at the run's first hour already covers this cell; writing here
            // would overwrite part of it.
            if (span == 0)
                continue;
            const std::string& text = b.Text(h, d);
            // libxlsxwriter refuses to merge a single cell, so a span of 1 is written as an
            // ordinary one.
            if (span > 1)
                CheckXlsx(worksheet_merge_range(ws, r, c, r + static_cast<lxw_row_t>(span - 1), c,
                                                text.c_str(), f.Cell),
                          "Не удалось объединить ячейки");
            else if (text.empty())
                worksheet_write_blank(ws, r, c, f.Cell);
            else
                worksheet_write_string(ws, r, c, text.c_str(), f.Cell);
        }
    }
    return row + static_cast<lxw_row_t>(b.Hours);
}

} // namespace

TWeekBlock BuildWeekBlock(const TRaspisaniy& ras, int kind, int object, int week) {
    TWeekBlock b;
    b.Week = week;
    b.WeekLine = WeekLine(ras, week);
    for (int d = 1; d <= 7; ++d) {
        b.DayHours[d] = DayHours(ras, week, d);
        b.Hours = std::max(b.Hours, b.DayHours[d]);
    }
    // Sized only now, because the loop above had to settle Hours as the longest day. Eight slots
    // per hour let the day number serve as the offset: Cell(2, 3) is 1 * 8 + 3 = 11.
    b.Texts.resize(static_cast<size_t>(b.Hours) * 8);
    b.Span.assign(static_cast<size_t>(b.Hours) * 8, 1);
    for (int d = 1; d <= 7; ++d) {
        // Starts anew for each day, so a run never crosses from one day into the next.
        int first = 0; // the first hour of the run of equal texts
        for (int h = 1; h <= b.DayHours[d]; ++h) {
            const size_t i = TWeekBlock::Cell(h, d);
            b.Texts[i] = CellText(ras, kind, object, {week, d, h});
            // Each text is compared with the first of its run. Empty cells and conflict marks
            // never join, so free hours and double bookings stay single cells.
            const bool joins = first > 0 && !b.Texts[i].empty() && b.Texts[i] != Conflict &&
                               b.Texts[i] == b.Text(first, d);
            if (joins) {
                // Three equal texts in hours 2 to 4 end with spans 3, 0, 0: the first hour gains
                // one for every hour that joins it.
                b.Span[i] = 0;
                ++b.Span[TWeekBlock::Cell(first, d)];
            } else {
                // This may also point at an empty or conflict cell, but no run grows from there,
                // since a joining text has to be equal to it and yet be neither.
                first = h;
            }
        }
    }
    return b;
}

std::vector<int> ExportWeeks(const TRaspisaniy& ras, int week) {
    std::vector<int> weeks;
    if (week == 0)
        for (int w = 1; w <= ras.NedCount; ++w)
            weeks.push_back(w);
    else
        weeks.push_back(week);
    return weeks;
}

std::string SheetNameOf(const TRaspisaniy& ras, int kind, int object) {
    // Keeps the 1-based index inside the lists read below. Past this check, any kind other than 0
    // and 1 is read as a room.
    if (object < 1 || object > ObjectCount(ras, kind))
        return "";
    switch (kind) {
    case 0:
        return U8(ras.PrepFIO(ras.Prep[static_cast<size_t>(object)].Kod.View()));
    case 1:
        return U8(ras.Gr[static_cast<size_t>(object)].Name.View());
    default:
        return U8(ras.Aud[static_cast<size_t>(object)].KodAud.View());
    }
}

int ExportTimetable(const TRaspisaniy& ras, int kind, const std::vector<int>& objects, int week,
                    double now, const std::string& path) {
    // kind indexes Titles below, so it is checked before a file is begun.
    if (kind < 0 || kind > 2)
        throw ERasError("Неизвестный вид расписания");
    const std::string identity = ScheduleIdentity(ras);
    const std::string date = "Дата экспорта: " + ReportDateTime(now);
    TWorkbook book(path);
    const TBookFormats& f = book.Formats();
    for (int object : objects) {
        // Numbers outside the list are passed over, so there can be fewer sheets than entries in
        // objects.
        if (object < 1 || object > ObjectCount(ras, kind))
            continue;
        lxw_worksheet* ws = book.AddSheet(SheetNameOf(ras, kind, object), identity, date);
        WriteSheetTop(ws, f, Titles[kind], OneObjectName(ras, kind, object), identity, date);
        lxw_row_t row = FirstBlockRow;
        for (int w : ExportWeeks(ras, week)) {
            const TWeekBlock b = BuildWeekBlock(ras, kind, object, w);
            // A week without hours leaves no trace, not even its week line, and the next block
            // takes the same row.
            if (b.Hours > 0)
                row = WriteBlock(ws, f, b, row);
        }
    }
    // Reached when objects is empty or holds only numbers out of range. Throwing before Close lets
    // the destructor remove the temporary file, and an existing target stays as it was.
    if (book.SheetCount() == 0)
        throw ERasError("Нечего выгружать: нет ни одного объекта");
    book.Close();
    return book.SheetCount();
}
