// Renders the grid of a generated schedule in the three views, with and
// without details, to PNG files for a look by eye. Run by the "screenshots"
// test label only.
#include "Generator.h"
#include "view/RaspGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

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
            const QString file =
                QStringLiteral("%1/grid_%2%3.png").arg(dir, names[mode], details ? "_details" : "");
            ASSERT_TRUE(grid.grab().save(file)) << file.toStdString();
            EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
        }
}

} // namespace
