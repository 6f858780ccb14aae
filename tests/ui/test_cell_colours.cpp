// The colour coding of lesson cells as a view setting: off by default, one of
// three exclusive items, passed to the grid and kept in the settings file.

#include "UiSupport.h"
#include "ui/main/FenmarUnit.h"
#include "view/RaspGrid.h"

namespace {

TCellColouring GridColouring(TfRas& win) {
    return win.findChild<TRaspGrid*>("R1")->Colouring();
}

} // namespace

TEST_F(UiTest, CellColouringIsOffByDefaultExclusiveAndSurvivesARestart) {
    NewWindow();
    EXPECT_EQ(GridColouring(*Win), TCellColouring::None);
    EXPECT_TRUE(A("mColorNone")->isChecked());
    EXPECT_EQ(A("mColorZan")->text(), "Цвет занятий");

    struct TStep {
        const char* Item;
        TCellColouring Colouring;
    } steps[] = {{"mColorPred", TCellColouring::BySubject},
                 {"mColorPrep", TCellColouring::ByTeacher},
                 {"mColorNone", TCellColouring::None},
                 {"mColorPred", TCellColouring::BySubject}};
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Item);
        A(s.Item)->trigger();
        EXPECT_EQ(GridColouring(*Win), s.Colouring);
        for (const char* item : {"mColorNone", "mColorPred", "mColorPrep"})
            EXPECT_EQ(A(item)->isChecked(), std::string(item) == s.Item) << item;
        // The window keeps the setting across a restart.
        DropWindow();
        {
            QSettings f(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
            EXPECT_EQ(f.value(QString("fRas/") + s.Item).toString(), "1");
        }
        NewWindow();
        EXPECT_EQ(GridColouring(*Win), s.Colouring);
        EXPECT_TRUE(A(s.Item)->isChecked());
    }
    // A checked item clicked again stays checked: "none" is one of the three.
    A("mColorPred")->trigger();
    EXPECT_TRUE(A("mColorPred")->isChecked());
    EXPECT_EQ(GridColouring(*Win), TCellColouring::BySubject);
}

// A settings file with none of the three checked (written by an older
// version, or edited by hand) gives the plain look.
TEST_F(UiTest, CellColouringWithNoItemStoredIsThePlainLook) {
    {
        QSettings f(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        f.setValue("fRas/mColorNone", 0);
        f.setValue("fRas/mColorPred", 0);
    }
    NewWindow();
    EXPECT_TRUE(A("mColorNone")->isChecked());
    EXPECT_EQ(GridColouring(*Win), TCellColouring::None);
}
