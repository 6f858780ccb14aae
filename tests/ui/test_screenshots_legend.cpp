// The legend window, and the grid coloured by subject.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "engine/Optimizer.h"
#include "ui/help/Legend.h"
#include "ui/help/LegendSamples.h"
#include "view/RaspGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include <set>

// Renders two windows to PNG and checks the widgets behind each picture. The legend case opens the
// window through its menu action, then finds labels by the object names listed in LegendCells and
// LegendHints, so those tables and the window must agree on names. The colour case optimises a
// generated schedule, switches the colouring, and repaints the grid into an image of its own to
// count the subject colours that appear there.
TEST_F(Screenshots, DISABLED_Legend) {
    NewWindow();
    Win->Action("mLegend")->trigger();
    auto* legend = W<TfLegend>("fLegend");
    ASSERT_NE(legend, nullptr);
    legend->resize(legend->sizeHint());
    SaveShot(*legend, "legend.png");
    // Every sample picture and caption is there and filled; the about part
    // names the version and the libraries.
    for (const TLegendCell& c : LegendCells()) {
        auto* picture = legend->findChild<QLabel*>(c.Name);
        ASSERT_NE(picture, nullptr) << c.Name;
        EXPECT_FALSE(picture->pixmap().isNull()) << c.Name;
        EXPECT_TRUE(picture->isVisible()) << c.Name;
        EXPECT_FALSE(legend->findChild<QLabel*>(QString(c.Name) + "Text")->text().isEmpty());
    }
    for (const TLegendHint& h : LegendHints())
        EXPECT_TRUE(legend->findChild<QLabel*>(h.Name)->isVisible()) << h.Name;
    EXPECT_TRUE(legend->findChild<QLabel*>("lVersion")->text().startsWith("Версия "));
    EXPECT_EQ(legend->findChild<QTableWidget*>("tbLibraries")->rowCount(), 6);
}

TEST_F(Screenshots, DISABLED_ColourBySubject) {
    TRaspisaniy& ras = Generated();
    OptimRasAll(ras);
    Win->resize(1100, 720);
    Win->Action("mColorPred")->trigger();
    Win->setAll();
    SaveShot(*Win, "colour_by_subject.png");
    auto* grid = W<TRaspGrid>("R1");
    ASSERT_EQ(grid->Colouring(), TCellColouring::BySubject);
    // The lesson cells in view show several subjects' colours.
    QImage img(grid->viewport()->size(), QImage::Format_RGB32);
    QPainter p(&img);
    grid->PaintGrid(p, img.size());
    p.end();
    std::set<unsigned> subjects, shown;
    for (int k = 1; k <= ras.PredCount; ++k)
        subjects.insert(PastelOf(ras.Pred[static_cast<size_t>(k)].Kod.View()));
    // Sampling every second pixel both ways reads a quarter of the image, which still hits filled
    // cells. The mask drops the top byte, which a Format_RGB32 image reads back as 0xFF, so that a
    // pixel can equal a colour in the subjects set.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (subjects.count(img.pixel(x, y) & 0xFFFFFFu))
                shown.insert(img.pixel(x, y) & 0xFFFFFFu);
    EXPECT_GE(shown.size(), 4u);
}
