/*
 * Lays a report out as pages of draw items by moving one vertical position, Y, down the current
 * page. Run opens the first page, prints a detail per data row and then the summary, and closes
 * the last page. PrintBand prepares a band and breaks the page if needed, and Place paints it
 * through a canvas that shifts band coordinates to the page. The footer alone ignores Y and goes
 * to a fixed place.
 */
#include "reports/BandReport.h"

TDrawItem& TBandCanvas::Text(const TDrawRect& r, const std::string& text, int fontSize,
                             TTextAlign align, bool wrap) {
    TDrawItem it;
    it.Kind = TDrawItem::TKind::Text;
    it.Rect = Abs(r);
    it.Text = text;
    it.FontSize = fontSize;
    it.Align = align;
    it.Wrap = wrap;
    Out.push_back(std::move(it));
    return Out.back();
}

void TBandCanvas::Fill(const TDrawRect& r, TDrawColor color) {
    TDrawItem it;
    it.Kind = TDrawItem::TKind::Fill;
    it.Rect = Abs(r);
    it.Color = color;
    Out.push_back(std::move(it));
}

void TBandCanvas::Frame(const TDrawRect& r, int sides) {
    TDrawItem it;
    it.Kind = TDrawItem::TKind::Frame;
    it.Rect = Abs(r);
    it.Sides = sides;
    it.PenWidth = 3; // 0.3 mm
    Out.push_back(std::move(it));
}

void TBandCanvas::Line(int x1, int y1, int x2, int y2) {
    TDrawItem it;
    it.Kind = TDrawItem::TKind::Line;
    it.Rect = Abs({x1, y1, x2, y2});
    it.PenWidth = 3;
    Out.push_back(std::move(it));
}

int TBandReport::ContentWidth() const {
    return (Orientation == TPageOrientation::Portrait ? A4Short : A4Long) - 2 * PageMargin;
}

// A portrait page with a footer of 50 gives 2970 - 100 - 50 = 2820. A footer without Paint
// reserves nothing, whatever its Height.
int TBandReport::BottomLimit() const {
    const int page = Orientation == TPageOrientation::Portrait ? A4Long : A4Short;
    return page - PageMargin - (PageFooter.Paint ? PageFooter.Height : 0);
}

void TBandReport::Place(TReportBand& band, TBandKind kind) {
    TReportPage& page = Pages.back();
    TBandCanvas canvas(page.Items, PageMargin, Y, ContentWidth(), band.Height);
    band.Paint(canvas);
    page.Bands.push_back(kind);
    Y += band.Height;
}

void TBandReport::PrintBand(TReportBand& band, TBandKind kind, bool mayBreak) {
    if (band.Prepare)
        band.Prepare();
    if (!band.Paint)
        return;
    // A band taller than a whole page prints where it is rather than forever
    // moving on to the next page.
    if (mayBreak && !Fresh && Y + band.Height > BottomLimit()) {
        // This band is already prepared, so the old page's footer and the new page's headers run
        // with the state of the row about to print.
        EndPage();
        StartPage(false);
    }
    Place(band, kind);
    Fresh = false;
}

void TBandReport::StartPage(bool first) {
    TReportPage page;
    page.Orientation = Orientation;
    page.Number = PageNumber() + 1;
    Pages.push_back(std::move(page));
    Y = PageMargin;
    // The headers may not break the page, as that would start another page from within StartPage.
    PrintBand(PageHeader, TBandKind::PageHeader, false);
    if (first)
        PrintBand(Title, TBandKind::Title, false);
    PrintBand(ColumnHeader, TBandKind::ColumnHeader, false);
    // Set last, because each band printed above clears it.
    Fresh = true;
}

void TBandReport::EndPage() {
    if (PageFooter.Prepare)
        PageFooter.Prepare();
    if (!PageFooter.Paint)
        return;
    Y = BottomLimit();
    Place(PageFooter, TBandKind::PageFooter);
}

std::vector<TReportPage> TBandReport::Run() {
    Pages.clear();
    if (Prepare && !Prepare())
        return {};
    StartPage(true);
    while (DataStep && DataStep())
        PrintBand(Detail, TBandKind::Detail, true);
    PrintBand(Summary, TBandKind::Summary, true);
    EndPage();
    return std::move(Pages);
}
