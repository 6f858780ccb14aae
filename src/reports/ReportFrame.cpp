/*
 * Draws the parts the reports share and works out how tall a row of wrapped texts must be.
 * SetCommonBands stores paint functions in the report, which run later, when its bands print; the
 * other painters draw at once into the canvas they are given. Coordinates are tenths of a
 * millimetre. Text returns the new item by reference, and its bold, italic or underline is set
 * through that.
 */
#include "reports/ReportFrame.h"

#include "model/Raspisaniy.h"

#include <algorithm>
#include <utility>

// Every width must be above 16, as 16 goes to the side margins and the rest is the divisor. For
// example, 13 letters in a column of 140 take 260 of the 124 left per line: (260 + 123) / 124 = 3
// lines, so 3 * 34 + 20 = 122.
int WrappedRowHeight(const std::string* texts, const int* widths, int count, int minHeight) {
    // Estimated without measuring: a character of the 8 pt font takes at
    // most about 2 mm, a line 3.4 mm.
    int lines = 1;
    for (int i = 0; i < count; ++i) {
        const int width = widths[i] - 16;
        int chars = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte
        // Cyrillic letter once.
        for (unsigned char ch : texts[i])
            chars += (ch & 0xC0) != 0x80;
        lines = std::max(lines, (chars * 20 + width - 1) / width);
    }
    return std::max(minHeight, lines * 34 + 20);
}

void SetCommonBands(TBandReport& report, const TReportContext& ctx,
                    std::function<std::string()> middle) {
    report.PageHeader.Height = PageHeaderHeight;
    report.PageHeader.Paint = [&ctx](TBandCanvas& c) {
        const int w = c.Width();
        c.Text({0, 0, w / 8, 40}, ctx.Passport.City, Pt8).Italic = true;
        c.Text({w / 8, 0, w / 3, 40}, ctx.Passport.NameSS, Pt8).Italic = true;
        c.Text({w / 3, 0, w, 40}, ScheduleIdentity(ctx.Ras), Pt8, TTextAlign::Right).Italic = true;
        c.Line(0, 44, w, 44);
    };
    report.PageFooter.Height = PageFooterHeight;
    // The paint functions keep ctx and report by reference, so both must outlive the printing.
    report.PageFooter.Paint = [&ctx, &report, middle = std::move(middle)](TBandCanvas& c) {
        const int w = c.Width();
        c.Line(0, 6, w, 6);
        c.Text({0, 15, w / 3, 55}, ReportDateTime(ctx.Now), Pt10);
        if (middle) {
            TDrawItem& m = c.Text({w / 3, 15, 2 * w / 3, 55}, middle(), Pt10, TTextAlign::Center);
            m.Bold = true;
            m.Italic = true;
        }
        c.Text({2 * w / 3, 15, w, 55}, std::to_string(report.PageNumber()), Pt10, TTextAlign::Right)
            .Bold = true;
    };
}

void PaintTimetableTitle(TBandCanvas& c, const std::string& title, const std::string& week,
                         const std::string& name) {
    const int w = c.Width();
    TDrawItem& titleItem = c.Text({0, 20, w, 90}, title, Pt14, TTextAlign::Center);
    titleItem.Bold = true;
    titleItem.Underline = true;
    TDrawItem& weekItem = c.Text({w / 3, 130, 2 * w / 3, 190}, week, Pt12, TTextAlign::Center);
    weekItem.Bold = true;
    weekItem.Italic = true;
    c.Frame({2 * w / 3 + 20, 115, w, 205});
    c.Text({2 * w / 3 + 40, 130, w - 20, 190}, name, Pt12, TTextAlign::Center).Bold = true;
}

int ColumnLeft(const int* widths, int i) {
    int x = 0;
    for (int k = 0; k < i; ++k)
        x += widths[k];
    return x;
}

void PaintTableTitle(TBandCanvas& c, const std::string& title) {
    TDrawItem& item = c.Text({0, 25, c.Width(), 95}, title, Pt14, TTextAlign::Center);
    item.Bold = true;
    item.Underline = true;
}

void PaintColumnHeads(TBandCanvas& c, const int* widths, const char* const* names, int count) {
    const int h = c.Height();
    // The fill comes first so that the frames and names lie over it.
    c.Fill({0, 0, c.Width(), h}, TDrawColor::Silver);
    for (int i = 0; i < count; ++i) {
        const int x = ColumnLeft(widths, i);
        c.Frame({x, 0, x + widths[i], h});
        c.Text({x + 8, 10, x + widths[i] - 8, h - 5}, names[i], Pt8, TTextAlign::Center, true)
            .Bold = true;
    }
}
