#pragma once
// What every report shares: the context it runs in (the schedule, the
// institution's passport, the moment of printing), the print request of the
// main window, the common page header and footer, and the date texts.

#include "reports/BandReport.h"
#include "reports/Passport.h"
#include "reports/ReportTexts.h"

#include <functional>
#include <string>

class TRaspisaniy;

// The print request: the fields PrnKind, PrnAll, PrnObj, PrnNed of the main window.
struct TPrnRequest {
    int Kind = 0; // 0 teachers, 1 groups, 2 rooms
    bool All = false;
    int Obj = 0; // with All the number of objects, else the 1-based object; < 0 cancelled
    int Ned = 0; // the week, 0 = all weeks, -1 cancelled
};

struct TReportContext {
    const TRaspisaniy& Ras;
    TPassport Passport; // empty fields when the passport table could not be opened
    double Now = 0;     // the current date and time of the run
};

// Heights of the common bands.
constexpr int PageHeaderHeight = 50, PageFooterHeight = 60;

// Sets the report's page header and footer bands. middle: the text in the
// middle of the footer, asked for each time the footer prints.
void SetCommonBands(TBandReport& report, const TReportContext& ctx,
                    std::function<std::string()> middle = {});

// Common font sizes, tenths of a point.
constexpr int Pt8 = 80, Pt10 = 100, Pt12 = 120, Pt14 = 140, Pt16 = 160;

// A table row tall enough for the longest of its count texts, each set in the
// 8 pt font and wrapped in its column of widths[i], at least minHeight.
int WrappedRowHeight(const std::string* texts, const int* widths, int count, int minHeight);

// The x of column i of a table whose columns are widths wide.
int ColumnLeft(const int* widths, int i);
// The title of a table report: bold and underlined, 14 pt, centred across
// the band.
void PaintTableTitle(TBandCanvas& c, const std::string& title);
// A table's column header: a silver band, each of the count columns framed
// with its name centred, bold, 8 pt, wrapped.
void PaintColumnHeads(TBandCanvas& c, const int* widths, const char* const* names, int count);

// The title band of the weekly timetables: the title bold and underlined
// across the page, the week bold italic in the middle, and the framed name of
// the group, teacher or room at the right.
void PaintTimetableTitle(TBandCanvas& c, const std::string& title, const std::string& week,
                         const std::string& name);
