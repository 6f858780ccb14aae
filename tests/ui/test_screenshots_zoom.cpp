// The grid at 150 %: wider columns, taller rows and larger texts together.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "engine/Optimizer.h"
#include "model/Raspisaniy.h"
#include "ui/grid/GridSeam.h"
#include "view/RaspGrid.h"

#include <QImage>
#include <QPainter>

TEST_F(Screenshots, DISABLED_Zoom150) {
    NewWindow();
    TGenOptions o = TinyInstance();
    o.Groups = 6;
    GenerateInstitution(Win->R1(), o);
    OptimRasAll(Win->R1());
    Win->resize(1100, 720);
    Win->setAll();
    A("mZoomReset")->trigger();
    for (int i = 0; i < 3; ++i)
        A("mZoomIn")->trigger();
    auto* grid = W<TRaspGrid>("R1");
    ASSERT_EQ(grid->Zoom(), 150);
    EXPECT_EQ(grid->ColWidth(1), 113);
    EXPECT_EQ(grid->RowHeight(2), 59);
    // The cells are painted at the new size: the grid line after the first
    // group's column lies where that column ends at 150 %, and the column
    // header's inside is plain where the line ended at 100 %.
    SaveShot(*Win, "zoom_150.png");
    QImage img(grid->viewport()->size(), QImage::Format_RGB32);
    QPainter p(&img);
    grid->PaintGrid(p, img.size());
    p.end();
    const int cellLeft = grid->ColWidth(0) + 1;
    const int separator = grid->RowHeight(0) + 1 + grid->RowHeight(1) / 2;
    const int lesson = grid->RowHeight(0) + 1 + grid->RowHeight(1) + 1 + grid->RowHeight(2) / 2;
    const QColor line(0x80, 0x80, 0x80);
    EXPECT_EQ(QColor(img.pixel(cellLeft + 113, lesson)), line);
    EXPECT_EQ(QColor(img.pixel(cellLeft + 113, separator)), line);
    EXPECT_NE(QColor(img.pixel(cellLeft + 75, separator)), line);
    EXPECT_EQ(Win->findChild<QAction*>("mZoomReset")->shortcut(), QKeySequence("Ctrl+0"));
}
