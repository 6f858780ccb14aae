// Drawing laid-out pages: frames draw only their chosen sides, texts stay
// inside their rectangles at any scale, and the PDF file is all or nothing.

#include "ReportsFixture.h"

#include "model/ERasError.h"
#include "reports/ReportRender.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int Dpi = 254; // one pixel per tenth of a millimetre

TReportPage PageWith(std::vector<TDrawItem> items) {
    TReportPage p;
    p.Orientation = TPageOrientation::Portrait;
    p.Items = std::move(items);
    return p;
}

// Whether any pixel of the rectangle (page units) is darker than light grey.
bool Ink(const QImage& img, int l, int t, int r, int b) {
    for (int y = std::max(0, t); y < std::min(img.height(), b); ++y)
        for (int x = std::max(0, l); x < std::min(img.width(), r); ++x)
            if (qGray(img.pixel(x, y)) < 160)
                return true;
    return false;
}

TEST(ReportRender, FrameDrawsOnlyItsChosenSides) {
    TDrawItem f;
    f.Kind = TDrawItem::TKind::Frame;
    f.Rect = {200, 200, 600, 400};
    f.Sides = SideLeft | SideRight;
    f.PenWidth = 3;
    const QImage img = ReportPageImage(PageWith({f}), Dpi);
    EXPECT_TRUE(Ink(img, 195, 250, 205, 350));  // left
    EXPECT_TRUE(Ink(img, 595, 250, 605, 350));  // right
    EXPECT_FALSE(Ink(img, 250, 190, 550, 210)); // no top
    EXPECT_FALSE(Ink(img, 250, 390, 550, 410)); // no bottom
}

TEST(ReportRender, TextsStayInsideTheirRectanglesAtEveryScale) {
    TDrawItem wrap;
    wrap.Rect = {200, 200, 500, 330};
    wrap.Text = "Программирование(4-Лаб) ИвановИ.С. (ауд: 104) и ещё очень длинный хвост текста "
                "который не помещается";
    wrap.FontSize = 80;
    wrap.Align = TTextAlign::Left;
    TDrawItem line = wrap;
    line.Rect = {200, 500, 400, 540};
    line.Text = "ОченьДлиннаяСтрокаБезПробеловКотораяНеПомещается";
    line.Wrap = false;
    for (int dpi : {96, 254, 600}) {
        const double k = dpi / 254.0;
        const QImage img = ReportPageImage(PageWith({wrap, line}), dpi);
        auto in = [&](int l, int t, int r, int b) {
            return Ink(img, static_cast<int>(l * k), static_cast<int>(t * k),
                       static_cast<int>(r * k), static_cast<int>(b * k));
        };
        EXPECT_TRUE(in(200, 200, 500, 330)) << dpi;
        EXPECT_TRUE(in(200, 500, 400, 540)) << dpi;
        // Nothing spills out to the right or below.
        EXPECT_FALSE(in(502, 190, 900, 340)) << dpi;
        EXPECT_FALSE(in(190, 332, 520, 480)) << dpi;
        EXPECT_FALSE(in(402, 490, 900, 560)) << dpi;
    }
}

// The page count pdfinfo reads from the file.
int PdfPages(const std::string& path) {
    const std::string cmd = "pdfinfo '" + path + "' 2>/dev/null";
    FILE* in = popen(cmd.c_str(), "r");
    if (!in)
        return -1;
    char line[256];
    int pages = -1;
    while (fgets(line, sizeof line, in))
        if (std::sscanf(line, "Pages: %d", &pages) == 1)
            break;
    pclose(in);
    return pages;
}

TEST(ReportRender, PdfHoldsEveryPageAndAFailedWriteLeavesNoFile) {
    TTempDir dir;
    TReportDocument doc;
    doc.Orientation = TPageOrientation::Landscape;
    for (int i = 0; i < 3; ++i) {
        TDrawItem t;
        t.Rect = {200, 200, 1200, 300};
        t.Text = "Страница " + std::to_string(i + 1);
        TReportPage p = PageWith({t});
        p.Orientation = TPageOrientation::Landscape;
        doc.Pages.push_back(p);
    }
    const std::string path = dir.File("doc.pdf");
    WriteReportPdf(doc, QString::fromStdString(path));
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(PdfPages(path), 3);
    // An empty run still makes a readable file of one blank page.
    const std::string empty = dir.File("empty.pdf");
    WriteReportPdf(TReportDocument{}, QString::fromStdString(empty));
    EXPECT_EQ(PdfPages(empty), 1);

    const std::string bad = dir.File("no/such/dir/doc.pdf");
    EXPECT_THROW(WriteReportPdf(doc, QString::fromStdString(bad)), ERasError);
    EXPECT_FALSE(std::filesystem::exists(bad));
}

} // namespace
