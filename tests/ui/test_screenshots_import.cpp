// The import panels of the groups, teachers and rooms editors, open and
// filled from the demo institution database, rendered to PNG files in the
// build tree (screenshots/) for a look by eye. Run by the "screenshots" test;
// each case checks that what it shows is there and filled.

#include "ScreenshotSupport.h"
#include "UiSupport.h"

#include "dbase/DbConfig.h"
#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetPrep.h"
#include "ui/widgets/DbGrid.h"
#include "ui/widgets/RasListModel.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

// The demo institution connected to the window for one test.
class TDemoDb {
public:
    explicit TDemoDb(TfRas& win) : Win(win) {
        Ok = Dm.Connect(SqliteConfig(DemoDatabasePath())).isEmpty();
        Win.SetDataModule(&Dm);
    }
    ~TDemoDb() { Win.SetDataModule(nullptr); }
    TfRas& Win;
    Tdm_Ras Dm{"ui_screenshots_import"};
    bool Ok = false;
};

} // namespace

TEST_F(Screenshots, DISABLED_TfSetGroups_import) {
    NewWindow();
    TDemoDb db(*Win);
    ASSERT_TRUE(db.Ok);
    TfSetGroups d(Win->R1(), Win->Dialogs(), Win.get());
    d.sbImport->click();
    d.DBGGroup->SelectRow(1);
    d.sbPost->click();
    d.nbLast->click();
    d.DBGBudPer->SelectRow(1);
    d.DBGGroup->SelectRow(1);
    d.sbPost->click();
    ASSERT_TRUE(Dlg->Errors.isEmpty());
    EXPECT_EQ(d.lAllGr->text(), "Всего учебных групп: 2");
    EXPECT_TRUE(d.pImport->isVisibleTo(&d));
    EXPECT_EQ(d.NameSuz->text(), "Программирование в КС");
    EXPECT_GT(d.DBGBudPer->model()->rowCount(), 1);
    EXPECT_EQ(d.DBGGroup->model()->rowCount(), 2);
    EXPECT_GT(d.DBGPredPer->model()->rowCount(), 3);
    EXPECT_FALSE(d.DBGPredPer->Text(0, 0).isEmpty());
    EXPECT_EQ(d.sgGrRas->List()->Text(1, 0), "П-21");
    EXPECT_TRUE(d.sgGrRas->List()->Text(1, 4).startsWith("Программирование (год:"));
    EXPECT_NE(d.sgGrRas->List()->Text(1, 1), "0");
    SaveShot(d, "TfSetGroups_import.png");
    // The panel's lists are wide enough for their columns.
    EXPECT_GE(d.DBGBudPer->viewport()->width(), d.DBGBudPer->columnWidth(0) * 3);
}

TEST_F(Screenshots, DISABLED_TfSetPrep_import) {
    NewWindow();
    TDemoDb db(*Win);
    ASSERT_TRUE(db.Ok);
    TfSetPrep d(Win->R1(), Win->Dialogs(), Win.get());
    d.sbImport->click();
    for (int row : {0, 3, 7}) {
        d.DBGPrep->SelectRow(row);
        d.sbAddOne->click();
    }
    d.DBGPrep->SelectRow(4);
    ASSERT_TRUE(Dlg->Errors.isEmpty());
    EXPECT_EQ(d.LPrep->text(), "Всего преподавателей: 3");
    EXPECT_TRUE(d.pTavrilo->isVisibleTo(&d));
    EXPECT_GT(d.DBGPrep->model()->rowCount(), 30);
    EXPECT_FALSE(d.DBGPrep->Text(0, 0).isEmpty());
    EXPECT_FALSE(d.DBGPrep->Text(0, 3).isEmpty());
    EXPECT_FALSE(d.sgPrep->List()->Text(1, 0).isEmpty());
    SaveShot(d, "TfSetPrep_import.png");
}

TEST_F(Screenshots, DISABLED_TfSetAud_import) {
    NewWindow();
    TDemoDb db(*Win);
    ASSERT_TRUE(db.Ok);
    TfSetAud d(Win->R1(), Win->Dialogs(), Win.get());
    d.sbImport->click();
    // Three rooms into the schedule, the rest stays in the buffer.
    d.DstList->clearSelection();
    for (int row : {0, 1, 2})
        d.DstList->item(row)->setSelected(true);
    d.ExcludeBtn->click();
    ASSERT_TRUE(Dlg->Errors.isEmpty());
    EXPECT_EQ(Win->R1().AudCount, 3);
    EXPECT_EQ(d.SrcList->count(), 3);
    EXPECT_GT(d.DstList->count(), 5);
    EXPECT_TRUE(d.Imported());
    EXPECT_FALSE(d.sbImport->isEnabled());
    EXPECT_TRUE(d.sbClear->isEnabled());
    SaveShot(d, "TfSetAud_import.png");
}
