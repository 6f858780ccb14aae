#pragma once
// One .xlsx workbook being written: libxlsxwriter writes it (and its own
// temporary files) in a private folder of this run, where no planted link can
// meet it, and Close puts the finished file in the target's place as the
// schedule is saved (SaveFileSafely: a fresh temporary file, synced, renamed;
// a target that is a link is written through). A failed export leaves no file
// behind. Sheets get their names through TSheetNames.

#include "export/SheetNames.h"
#include "model/SafeFile.h"

#include <string>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The cell formats every export uses.
struct TBookFormats {
    lxw_format* Title = nullptr;  // bold, larger
    lxw_format* Note = nullptr;   // italic, the identity line
    lxw_format* Header = nullptr; // bold, centred, framed, silver
    lxw_format* Week = nullptr;   // bold italic, framed, the week line
    lxw_format* Hour = nullptr;   // bold, centred, framed, the hour number
    lxw_format* Cell = nullptr;   // wrapped, top, framed
    lxw_format* Off = nullptr;    // framed, silver: outside the day's hours
    lxw_format* Number = nullptr; // framed, centred integer
    lxw_format* Percent = nullptr;
    lxw_format* SumLabel = nullptr;
    lxw_format* SumNumber = nullptr;
    lxw_format* SumPercent = nullptr;
};

class TWorkbook {
public:
    // Starts the workbook for path (UTF-8); ERasError when it cannot be made.
    explicit TWorkbook(const std::string& path);
    // Without Close the temporary file is removed.
    ~TWorkbook();
    TWorkbook(const TWorkbook&) = delete;
    TWorkbook& operator=(const TWorkbook&) = delete;

    // A new sheet named after `wanted`, set up for A4 landscape printing one
    // page wide, with the page header: left the identity, right the date.
    lxw_worksheet* AddSheet(const std::string& wanted, const std::string& identity,
                            const std::string& date);
    const TBookFormats& Formats() const { return Fmt; }
    int SheetCount() const { return Sheets; }
    // The private folder the library writes in (tests take it away to make the write fail).
    const std::string& WorkFolder() const { return Work.Path(); }

    // Writes the file and gives it the target's name; ERasError on failure.
    void Close();

private:
    std::string Target;
    TPrivateFolder Work;
    std::string Temp; // the library's file in Work
    lxw_workbook* Book = nullptr;
    TBookFormats Fmt;
    TSheetNames Names;
    int Sheets = 0;
};

// Throws ERasError when a libxlsxwriter call failed (err != 0).
void CheckXlsx(int err, const std::string& what);
