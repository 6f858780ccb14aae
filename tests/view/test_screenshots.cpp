// Renders the grid of a generated schedule in the three views, with and
// without details, to PNG files, the pictures of the user guide. Run by the
// "screenshots" test label only; each picture's columns are checked to be
// those of its view, through the header cells' drawn items.
#include "Generator.h"
#include "model/Cp1251.h"
#include "view/CellPainter.h"
#include "view/RaspGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Whether a text item of the cell's drawn items holds text.
bool CellShows(const TRaspisaniy& ras, const TRaspGrid& grid, int col, int row,
               const std::string& text) {
    const TCellRect rect{0, 0, grid.ColWidth(col), grid.RowHeight(row)};
    for (const TDrawItem& it : PaintCell(ras, col, row, grid.RowToTime(row), rect))
        if (it.Kind == TDrawItem::TKind::Text && it.Text.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(Screenshots, DISABLED_GridInEveryViewMode) {
    auto ras = std::make_unique<TRaspisaniy>();
    TGenOptions opt = MediumInstance(7);
    opt.PlacedShare = 85;
    opt.SubgroupShare = 30;
    GenerateInstitution(*ras, opt);

    const QString dir = QStringLiteral(TAVRILO_BUILD_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    TRaspGrid grid(*ras);
    grid.resize(1280, 800);
    grid.show();
    const char* names[3] = {"groups", "teachers", "rooms"};
    for (int mode = 0; mode < 3; ++mode)
        for (bool details : {false, true}) {
            ras->ShowDetails = details;
            grid.SetViewMode(mode);
            // A column for each group, teacher or room, the first one's name
            // (a teacher's or room's short name) in its header.
            const int objects[3] = {ras->GrCount, ras->PrepCount, ras->AudCount};
            const std::string first[3] = {U8(ras->Gr[1].Name.Str()), U8(ras->Prep[1].Alias.Str()),
                                          U8(ras->Aud[1].Alias.Str())};
            EXPECT_EQ(grid.ColCount() - grid.FixedCols(), objects[mode]) << names[mode];
            EXPECT_TRUE(CellShows(*ras, grid, grid.FixedCols(), 0, first[mode])) << names[mode];
            // The details add the lessons' figures under a teacher or a room.
            if (mode > 0) {
                EXPECT_EQ(CellShows(*ras, grid, grid.FixedCols(), 0, "Зан("), details)
                    << names[mode];
            }
            const QString file =
                QStringLiteral("%1/grid_%2%3.png").arg(dir, names[mode], details ? "_details" : "");
            ASSERT_TRUE(grid.grab().save(file)) << file.toStdString();
            EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
        }
}

} // namespace
