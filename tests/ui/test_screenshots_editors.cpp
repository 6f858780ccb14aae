// The source-data editors of the hour grid, the teachers, the categories, the
// rooms and the lesson types on a generated schedule, rendered to PNG files in
// the build tree (screenshots/) for a look by eye. Run by the "screenshots"
// test; each case checks that what it shows is there and filled.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "UiSupport.h"
#include "ui/editors/EditPrep.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetKat.h"
#include "ui/editors/SetPrep.h"
#include "ui/editors/SetSetka.h"
#include "ui/editors/SetTypeZan.h"
#include "ui/widgets/AvailabilityGrid.h"
#include "ui/widgets/EnterGrid.h"
#include "ui/widgets/RasListModel.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

TEST_F(Screenshots, DISABLED_TfSetSetka) {
    TRaspisaniy& ras = Generated();
    TfSetSetka d(ras, Win->Dialogs(), Win.get());
    d.sg->SelectItem(2);
    d.sbEdit->click();
    d.eW[6]->setValue(0); // a Saturday without lessons shows in maroon
    ASSERT_EQ(d.sg->model()->rowCount(), 6);
    EXPECT_EQ(d.lAllNed->text(), "Всего учебных недель: 6");
    EXPECT_EQ(d.Mode(), TfSetSetka::Editing);
    EXPECT_EQ(d.lParNed->text(), "Параметры недели № 2");
    EXPECT_GT(d.eAH->value(), 0);
    EXPECT_GT(d.eW[1]->value(), 0);
    EXPECT_FALSE(d.sg->List()->Text(6, 3).isEmpty());
    SaveShot(d, "TfSetSetka.png");
    EXPECT_EQ(d.PZagl->height(), 20);
}

TEST_F(Screenshots, DISABLED_TfSetPrep) {
    TRaspisaniy& ras = Generated();
    TfSetPrep d(ras, Win->Dialogs(), Win.get());
    d.sgPrep->SelectItem(3);
    ASSERT_EQ(d.sgPrep->model()->rowCount(), 24);
    EXPECT_EQ(d.LPrep->text(), "Всего преподавателей: 24");
    EXPECT_FALSE(d.sgPrep->List()->Text(1, 0).isEmpty());
    EXPECT_FALSE(d.sgPrep->List()->Text(1, 2).isEmpty());
    EXPECT_TRUE(d.sbEdit->isEnabled());
    SaveShot(d, "TfSetPrep.png");
}

TEST_F(Screenshots, DISABLED_TfEditPrep) {
    TRaspisaniy& ras = Generated();
    ras.SetCurPrep(ras.Prep[2].Kod.View());
    TfEditPrep d(ras, Win->Dialogs(), Win.get());
    EXPECT_FALSE(d.IsNew());
    EXPECT_FALSE(d.Ef->text().isEmpty());
    EXPECT_FALSE(d.Ei->text().isEmpty());
    EXPECT_FALSE(d.CB->currentText().isEmpty());
    EXPECT_EQ(d.CB->count(), ras.KatCount);
    SaveShot(d, "TfEditPrep.png");
}

TEST_F(Screenshots, DISABLED_TfSetKat) {
    TRaspisaniy& ras = Generated();
    TfSetKat d(ras, Win->Dialogs(), Win.get());
    ASSERT_GT(ras.KatCount, 0);
    EXPECT_EQ(d.sg->rowCount(), ras.KatCount);
    EXPECT_FALSE(d.sg->Cell(0, 0).isEmpty());
    SaveShot(d, "TfSetKat.png");
}

TEST_F(Screenshots, DISABLED_TfSetAud) {
    TRaspisaniy& ras = Generated();
    TfSetAud d(ras, Win->Dialogs(), Win.get());
    // Three rooms in the buffer, one room open for editing.
    d.SrcList->clearSelection();
    for (int r : {1, 4, 7})
        d.SrcList->item(r)->setSelected(true);
    d.IncludeBtn->click();
    d.SrcList->clearSelection();
    d.SrcList->item(2)->setSelected(true);
    d.sbEdit->click();
    EXPECT_EQ(d.SrcList->count(), 9);
    EXPECT_EQ(d.DstList->count(), 3);
    EXPECT_EQ(ras.AudCount, 9);
    EXPECT_EQ(d.Mode(), TfSetAud::Editing);
    EXPECT_FALSE(d.eKodAud->text().isEmpty());
    EXPECT_FALSE(d.eName->text().isEmpty());
    SaveShot(d, "TfSetAud.png");
}

TEST_F(Screenshots, DISABLED_TfSetTypeZan) {
    TRaspisaniy& ras = Generated();
    TfSetTypeZan d(ras, Win->Dialogs(), Win.get());
    ASSERT_GT(ras.TZCount, 1);
    EXPECT_EQ(d.sg->rowCount(), ras.TZCount);
    EXPECT_FALSE(d.sg->Cell(0, 0).isEmpty());
    EXPECT_FALSE(d.sg->Cell(0, 1).isEmpty());
    EXPECT_FALSE(d.CB->currentText().isEmpty());
    SaveShot(d, "TfSetTypeZan.png");
}

TEST_F(Screenshots, DISABLED_TfAvailability) {
    TRaspisaniy& ras = Generated();
    const std::string kod = ras.Prep[2].Kod.Str();
    // Free on Mondays and in the mornings of Wednesday; away in week 2 on Friday.
    for (int h = 1; h <= 8; ++h)
        ras.Constraints.PrepOff[kod].Set(0, 1, h, true);
    for (int h = 1; h <= 3; ++h)
        ras.Constraints.PrepOff[kod].Set(0, 3, h, true);
    ras.Constraints.PrepOff[kod].Set(2, 5, 4, true);
    ras.Constraints.PrepDayMax[kod] = 5;
    ras.SetCurPrep(kod);
    TfEditPrep d(ras, Win->Dialogs(), Win.get());
    auto* grid = d.findChild<TAvailabilityGrid*>("Availability");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(d.findChild<QGroupBox*>("gbAvailability")->title(), "Доступность");
    EXPECT_EQ(grid->cbWeek->currentText(), "Все недели");
    EXPECT_EQ(grid->tbCells->horizontalHeaderItem(0)->text(), "Пн");
    for (int h = 1; h <= 8; ++h)
        EXPECT_EQ(grid->tbCells->item(h - 1, 0)->text(), "×") << h;
    EXPECT_EQ(grid->tbCells->item(0, 2)->text(), "×");
    EXPECT_EQ(grid->tbCells->item(3, 2)->text(), "");
    EXPECT_EQ(grid->tbCells->item(3, 4)->text(), ""); // week 2's own cell is not shown here
    EXPECT_EQ(d.seDayMax->value(), 5);
    SaveShot(d, "TfAvailability.png");
}
