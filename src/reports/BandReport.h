#pragma once
// The band report engine. A report is made of bands: the title (once, at the
// top of the first page), the column header (below the title and at the top
// of every page), the page header (at the top of every page), the detail
// (once per data row), the summary (once after the last row) and the page
// footer (at the bottom of every page). A run lays the bands out on pages of
// drawn items; nothing is drawn on a device here.
//
// Sizes are tenths of a millimetre; pages are A4 with 10 mm margins.

#include "draw/DrawItem.h"

#include <functional>
#include <string>
#include <vector>

enum class TPageOrientation { Portrait, Landscape };

// A4 in tenths of a millimetre, and the margins on all four sides.
constexpr int A4Short = 2100, A4Long = 2970, PageMargin = 100;

// Old report designs measure in screen pixels of 96 to the inch: such a size
// in tenths of a millimetre.
constexpr int Qr(int units) {
    return (units * 2540 + 480) / 960;
}

enum class TBandKind { PageHeader, Title, ColumnHeader, Detail, Summary, PageFooter };

// Draws into one band: coordinates are relative to the band's top left corner.
class TBandCanvas {
public:
    TBandCanvas(TDrawList& out, int left, int top, int width, int height)
        : Out(out), Left(left), Top(top), W(width), H(height) {}
    int Width() const { return W; }
    int Height() const { return H; }

    // A text in the font size (tenths of a point); the returned item may be styled further.
    TDrawItem& Text(const TDrawRect& r, const std::string& text, int fontSize,
                    TTextAlign align = TTextAlign::Left, bool wrap = false);
    void Fill(const TDrawRect& r, TDrawColor color);
    void Frame(const TDrawRect& r, int sides = AllSides);
    void Line(int x1, int y1, int x2, int y2);

private:
    TDrawRect Abs(const TDrawRect& r) const {
        return {r.L + Left, r.T + Top, r.R + Left, r.B + Top};
    }
    TDrawList& Out;
    int Left, Top, W, H;
};

struct TReportBand {
    int Height = 0;
    // The band's own preparation, run each time before it prints; it may
    // change the height.
    std::function<void()> Prepare;
    // Draws the band from the report's state.
    std::function<void(TBandCanvas&)> Paint;
};

// One laid-out page: its items in page coordinates and the bands on it, in order.
struct TReportPage {
    TPageOrientation Orientation = TPageOrientation::Portrait;
    int Number = 0; // the report's own page number, from 1
    TDrawList Items;
    std::vector<TBandKind> Bands;
    int Width() const { return Orientation == TPageOrientation::Portrait ? A4Short : A4Long; }
    int Height() const { return Orientation == TPageOrientation::Portrait ? A4Long : A4Short; }
};

class TBandReport {
public:
    TPageOrientation Orientation = TPageOrientation::Portrait;
    TReportBand PageHeader, Title, ColumnHeader, Detail, Summary, PageFooter;
    // Runs before the first band; false: the report is not printed (no pages).
    std::function<bool()> Prepare;
    // Runs before each detail row; fills the report's state for it and
    // answers whether there is a row to print. The first false ends the report.
    std::function<bool()> DataStep;

    // The number of the page being laid out (the page footer shows it).
    int PageNumber() const { return static_cast<int>(Pages.size()); }

    // Lays the report out and answers its pages.
    std::vector<TReportPage> Run();

private:
    void StartPage(bool first);
    void EndPage();
    // Prints a band at the current position; a band that does not fit above
    // the page footer goes to the next page first.
    void PrintBand(TReportBand& band, TBandKind kind, bool mayBreak);
    void Place(TReportBand& band, TBandKind kind);
    int ContentWidth() const;
    int BottomLimit() const;

    std::vector<TReportPage> Pages;
    int Y = 0;
    bool Fresh = true; // nothing but the page's own headers on it yet
};
