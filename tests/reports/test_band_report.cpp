// The band engine: which bands print where, page breaks, and the common
// page header and footer.

#include "ReportsFixture.h"

#include "reports/BandReport.h"
#include "reports/ReportFrame.h"

namespace {

using B = TBandKind;

// A report of n detail rows of the given height, each row's text its number.
struct TRows {
    TBandReport R;
    // Row is the number of the current row. It starts at 0, before the first row, and is not
    // reset, so an object serves one run.
    int N, Row = 0;
    TRows(int n, int rowHeight) : N(n) {
        R.Orientation = TPageOrientation::Portrait;
        auto band = [](int h, const char* text) {
            TReportBand b;
            b.Height = h;
            // The lambda copies only the pointer, so text has to outlive the report; the string
            // literals passed below do.
            b.Paint = [text](TBandCanvas& c) { c.Text({0, 0, c.Width(), c.Height()}, text, 80); };
            return b;
        };
        R.PageHeader = band(50, "header");
        R.Title = band(200, "title");
        R.ColumnHeader = band(100, "columns");
        R.Summary = band(300, "summary");
        R.PageFooter = band(60, "footer");
        R.Detail.Height = rowHeight;
        // Row is read at painting time, so each row shows its own number. Capturing this ties the
        // report to the object's address: a copied TRows would still count in the original.
        R.Detail.Paint = [this](TBandCanvas& c) {
            c.Text({0, 0, c.Width(), c.Height()}, std::to_string(Row), 80);
        };
        // Advances before testing, so the first call yields row 1 and the call after row N ends
        // the data.
        R.DataStep = [this] { return ++Row <= N; };
    }
};

TEST(BandReport, BandsFillPagesInOrderAndBreakBeforeTheFooter) {
    // Portrait: 2770 between the margins. Page 1: 50 + 200 + 100 above the
    // rows and 60 below: 2360 for rows of 200, 11 of them; later pages 2560,
    // 12 rows.
    TRows rows(30, 200);
    const std::vector<TReportPage> pages = rows.R.Run();
    ASSERT_EQ(pages.size(), 3u);
    auto details = [](const TReportPage& p) {
        return std::count(p.Bands.begin(), p.Bands.end(), B::Detail);
    };
    EXPECT_EQ(details(pages[0]), 11);
    EXPECT_EQ(details(pages[1]), 12);
    // The 7 rows left take 1400 of 2560, so the summary of 300 still fits on this page.
    EXPECT_EQ(details(pages[2]), 7);
    EXPECT_EQ(pages[0].Bands.front(), B::PageHeader);
    EXPECT_EQ(pages[0].Bands[1], B::Title);
    EXPECT_EQ(pages[0].Bands[2], B::ColumnHeader);
    EXPECT_EQ(pages[1].Bands,
              (std::vector<B>{B::PageHeader, B::ColumnHeader, B::Detail, B::Detail, B::Detail,
                              B::Detail, B::Detail, B::Detail, B::Detail, B::Detail, B::Detail,
                              B::Detail, B::Detail, B::Detail, B::PageFooter}));
    EXPECT_EQ(pages[2].Bands.back(), B::PageFooter);
    EXPECT_EQ(pages[2].Bands[pages[2].Bands.size() - 2], B::Summary);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].Number, static_cast<int>(i) + 1);
        // The footer sits at the bottom margin of every page.
        const TDrawItem* footer = FindText(pages[i], "footer");
        ASSERT_NE(footer, nullptr);
        // Holds on the last page too, where the bands above end well before the footer.
        EXPECT_EQ(footer->Rect.B, A4Long - PageMargin);
        EXPECT_EQ(FindText(pages[i], "header")->Rect.T, PageMargin);
        EXPECT_EQ(FindText(pages[i], "header")->Rect.L, PageMargin);
    }
    // The first row follows the column header directly.
    EXPECT_EQ(FindText(pages[0], "1")->Rect.T, PageMargin + 350);
    // Row 12 opens page 2 because page 1 took 11. The title is not repeated, so only 50 + 100 lie
    // above it.
    EXPECT_EQ(FindText(pages[1], "12")->Rect.T, PageMargin + 150);
}

// The 11 rows use 2200 of 2360, and the remaining 160 cannot hold the summary of 300. The new page
// repeats the column header although no row follows.
TEST(BandReport, SummaryThatDoesNotFitGoesToANewPageWithItsHeaders) {
    // Exactly 11 rows fill the first page; the summary follows on page 2.
    TRows rows(11, 200);
    const std::vector<TReportPage> pages = rows.R.Run();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Bands,
              (std::vector<B>{B::PageHeader, B::ColumnHeader, B::Summary, B::PageFooter}));
}

TEST(BandReport, NoRowsStillPrintTheFrameAndAFalsePreparationPrintsNothing) {
    TRows rows(0, 200);
    const std::vector<TReportPage> pages = rows.R.Run();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Bands, (std::vector<B>{B::PageHeader, B::Title, B::ColumnHeader, B::Summary,
                                              B::PageFooter}));
    TRows none(5, 200);
    none.R.Prepare = [] { return false; };
    EXPECT_TRUE(none.R.Run().empty());
    // Row still at 0 proves that the data was never stepped once the preparation had refused.
    EXPECT_EQ(none.Row, 0);
}

// A row of 5000 exceeds the 2770 of any page, so moving it on until it fits would never end.
TEST(BandReport, BandTallerThanAPagePrintsOnceInsteadOfBreakingForever) {
    TRows rows(2, 5000);
    const std::vector<TReportPage> pages = rows.R.Run();
    ASSERT_EQ(pages.size(), 3u);
}

TEST(BandReport, PreparationOfABandRunsEachTimeBeforeItPrints) {
    TRows rows(30, 200);
    int prepared = 0;
    rows.R.ColumnHeader.Prepare = [&] { ++prepared; };
    EXPECT_EQ(rows.R.Run().size(), 3u);
    // One preparation for each of the three pages, since the column header is repeated on every
    // page.
    EXPECT_EQ(prepared, 3);
}

class ReportFrame : public TReportsFixture {};

TEST_F(ReportFrame, CommonHeaderAndFooterShowPassportIdentityDateAndPage) {
    Ras->Version = "16";
    Ras->FileName = "/home/plan/Вар.rsp";
    // The added 0.75 is 18:00; the identity shows only the date.
    Ras->ChangedAt = DateFromCivil(2026, 11, 3) + 0.75;
    EXPECT_EQ(ScheduleIdentity(*Ras), "ТАВРИЛО - Расписание(16) - /home/plan/Вар.rsp(03.11.2026)");
    EXPECT_EQ(ReportDate(DateFromCivil(2026, 1, 5)), "05.01.2026");
    EXPECT_EQ(ReportDateTime(Now), "20.12.2026 10:30:15");

    const TReportContext ctx = Context();
    TRows rows(30, 200);
    // Puts the common header and footer in place of the plain ones from TRows, while its rows and
    // other bands stay.
    SetCommonBands(rows.R, ctx);
    const std::vector<TReportPage> pages = rows.R.Run();
    ASSERT_EQ(pages.size(), 3u);
    // A middle page is used because its rows start beyond 2, so the text "2" can only be the page
    // number. On page 1 a row would carry the same text as the page number.
    const TReportPage& p = pages[1];
    const TDrawItem* city = FindText(p, "Город");
    const TDrawItem* name = FindText(p, "Колледж");
    const TDrawItem* id = FindText(p, ScheduleIdentity(*Ras));
    // Stops the test on a missing text before the pointers are used below.
    ASSERT_TRUE(city && name && id);
    EXPECT_TRUE(city->Italic && name->Italic && id->Italic);
    EXPECT_EQ(city->FontSize, 80);
    EXPECT_LT(city->Rect.L, name->Rect.L);
    EXPECT_EQ(id->Align, TTextAlign::Right);
    EXPECT_EQ(id->Rect.R, A4Short - PageMargin);
    const TDrawItem* date = FindText(p, "20.12.2026 10:30:15");
    const TDrawItem* page = FindText(p, "2");
    ASSERT_TRUE(date && page);
    EXPECT_TRUE(page->Bold);
    EXPECT_EQ(page->FontSize, 100);
    EXPECT_EQ(page->Align, TTextAlign::Right);
    // The date starts below the top edge of the footer band, which leaves room for the line above
    // it.
    EXPECT_GT(date->Rect.T, A4Long - PageMargin - PageFooterHeight);
    // The line below the header and the one above the footer.
    int lines = 0;
    // TRows draws no lines itself, so both must come from the common bands.
    for (const TDrawItem& it : p.Items)
        lines += it.Kind == TDrawItem::TKind::Line;
    EXPECT_EQ(lines, 2);
}

TEST_F(ReportFrame, NeverSavedScheduleShowsItsDefaultFileAndCreationDate) {
    TRaspisaniy fresh;
    // Gives the new schedule a default file name without any saving, which the next check confirms
    // before the identity is compared.
    fresh.NewRas(true);
    ASSERT_FALSE(fresh.FileName.empty());
    // The schedule was created just now, so today's date is expected in the brackets.
    EXPECT_EQ(ScheduleIdentity(fresh), "ТАВРИЛО - Расписание(" + fresh.Version + ") - " +
                                           fresh.FileName + "(" + ReportDate(NowDateTime()) + ")");
}

TEST_F(ReportFrame, WithoutThePassportCityAndShortNameAreEmpty) {
    TReportContext ctx{*Ras, TPassport{}, Now};
    TRows rows(1, 200);
    SetCommonBands(rows.R, ctx);
    // The page is copied because the vector returned by Run dies at the end of this statement; a
    // reference to its element would dangle.
    const TReportPage p = rows.R.Run().at(0);
    EXPECT_EQ(FindText(p, "Город"), nullptr);
    // The identity comes from the schedule, not the passport, so it prints even when the passport
    // is empty.
    EXPECT_NE(FindText(p, ScheduleIdentity(*Ras)), nullptr);
    TNoPassportSource none;
    EXPECT_FALSE(none.OpenPassport().has_value());
}

} // namespace
