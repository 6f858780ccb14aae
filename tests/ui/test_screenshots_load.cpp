// The load planning and distribution dialogs and the load chart on a
// generated typical schedule, rendered to PNG files in the build tree
// (screenshots/) for a look by eye. Run by the "screenshots" test; each case
// checks that what it shows is there and filled.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "UiSupport.h"
#include "load/Nagr.h"
#include "model/Cp1251.h"
#include "ui/editors/QuSetPrep.h"
#include "ui/editors/SetPrepZan.h"
#include "ui/load/EditNagr.h"
#include "ui/load/NagrChart.h"
#include "ui/load/RaspNagr.h"
#include "ui/widgets/EnterGrid.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>

namespace {

// A typical schedule of a small college whose load is partly distributed:
// the teachers of every third subject are taken away.
TRaspisaniy& LoadSchedule(TfRas& win) {
    TRaspisaniy& ras = win.R1();
    TGenOptions o = TinyInstance();
    o.Typical = true;
    o.Groups = 4;
    o.Teachers = 12;
    o.SubjectsPerGroup = 5;
    o.LessonsPerSubject = 14;
    o.AdditionalLessons = 30;
    GenerateInstitution(ras, o);
    // Subjects count from 1, so this clears 1, 4, 7 and so on and leaves 2, 3, 5, 6 alone. The
    // schedule then has both distributed and undistributed load to show.
    for (int p = 1; p <= ras.PredCount; p += 3) {
        // A fresh key on each pass carries just the group and the subject code, the same pair that
        // names a subject in PredName.
        TZanRec key;
        key.Gr = ras.Pred[p].Gr;
        key.Pred = ras.Pred[p].Kod;
        NagrClearPred(ras, key);
    }
    return ras;
}

// Looks for display text from firstColumn rightwards, so filled leading columns cannot make the
// check pass. It stops at the first hit, and a model without rows gives false.
bool AnyLessonCell(QTableView* grid, int firstColumn) {
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        for (int c = firstColumn; c < grid->model()->columnCount(); ++c)
            if (!grid->model()->index(r, c).data().toString().isEmpty())
                return true;
    return false;
}

} // namespace

TEST_F(Screenshots, DISABLED_TfEditNagr) {
    NewWindow();
    TRaspisaniy& ras = LoadSchedule(*Win);
    TfEditNagr d(ras, Win->Dialogs(), Win.get());
    d.PressAt(d.sgOH, 1, 6);
    ASSERT_EQ(d.sgOH->model()->rowCount(), ras.PredCount);
    EXPECT_GT(d.sgOH->model()->columnCount(), 5);
    EXPECT_TRUE(AnyLessonCell(d.sgOH, 5));
    EXPECT_FALSE(d.sgOH->isHidden());
    EXPECT_EQ(d.sgPH->model()->rowCount(), ras.PrepCount);
    EXPECT_TRUE(d.pcNagr->tabText(0).startsWith("Основные учебные часы: "));
    EXPECT_NE(d.lAllHour->text(), "0");
    EXPECT_TRUE(d.sbPrepZan->isEnabled());
    SaveShotNormal(d, "TfEditNagr.png", {1280, 760});
}

TEST_F(Screenshots, DISABLED_TfSetPrepZan) {
    NewWindow();
    TRaspisaniy& ras = LoadSchedule(*Win);
    TfEditNagr plan(ras, Win->Dialogs(), Win.get());
    // The planning dialog is not shown here; it is passed to the next dialog with its selection
    // already set by hand. With CurNum at 0, LZan is expected to read "Все".
    plan.CurPred = 2;
    plan.CurNum = 0;
    TfSetPrepZan d(ras, Win->Dialogs(), &plan);
    d.cbPrep->setCurrentIndex(3);
    EXPECT_FALSE(d.LPred->text().isEmpty());
    EXPECT_EQ(d.LZan->text(), "Все");
    EXPECT_EQ(d.cbPrep->count(), ras.PrepCount);
    EXPECT_FALSE(d.cbPrep->currentText().isEmpty());
    SaveShotNormal(d, "TfSetPrepZan.png");
}

TEST_F(Screenshots, DISABLED_TfRaspNagr) {
    NewWindow();
    TRaspisaniy& ras = LoadSchedule(*Win);
    TfRaspNagr d(ras, Win->Dialogs(), Win.get());
    d.cbPrep->setCurrentIndex(2);
    ASSERT_EQ(d.egAll->rowCount(), 3);
    EXPECT_GT(d.egAll->Cell(0, 1).toInt(), 0);
    EXPECT_GT(d.egAll->Cell(2, 1).toInt(), 0); // part of the load is undistributed
    EXPECT_EQ(d.cbPrep->count(), ras.PrepCount);
    EXPECT_GE(d.egPrep->rowCount(), 2);
    EXPECT_GE(d.egPred->rowCount(), 2);
    EXPECT_EQ(d.chNagr->Series()->count(), ras.TZCount);
    SaveShotNormal(d, "TfRaspNagr.png", {1180, 860});

    // The chart on its own, a little larger.
    const TNagrChartData& c = d.chNagr->Data();
    // There is one bar more than there are teachers, so 12 teachers would give 13 bars. Bar 0
    // stands apart: the current bar must be 1 or higher, and the comparison of totals starts at
    // bar 1. The assertion stops the case before bars 1 and 2 are read by index.
    ASSERT_EQ(c.Bars.size(), static_cast<size_t>(ras.PrepCount) + 1);
    EXPECT_GT(c.Bars[0].Total, 0);
    EXPECT_GE(c.Current, 1);
    EXPECT_GE(c.Bars[1].Total, c.Bars[2].Total);
    EXPECT_TRUE(d.chNagr->Labels()[c.Current].startsWith("► "));
    // The grab renders the group box with its child widgets into a pixmap, so the chart is saved
    // without the rest of the dialog.
    const QPixmap pm = d.gbChart->grab();
    ASSERT_FALSE(pm.isNull());
    // QPixmap::save creates no directories and returns false on failure, so the screenshots
    // directory has to exist by this point.
    EXPECT_TRUE(pm.save(QStringLiteral(TAVRILO_BUILD_DIR "/screenshots/TfRaspNagr_chart.png")));
}

TEST_F(Screenshots, DISABLED_TfrmQuSetPrep) {
    NewWindow();
    TRaspisaniy& ras = LoadSchedule(*Win);
    TfrmQuSetPrep d(ras, Win->Dialogs(), Win.get());
    d.setWindowTitle("Преподаватель предмета");
    // The constructor is given no subject or teacher, so the case fills the labels itself. U8
    // turns the schedule's text into the UTF-8 that fromStdString expects.
    d.lPred->setText(QString::fromStdString(U8(ras.PredName(ras.Pred[1].Gr, ras.Pred[1].Kod))));
    d.lPrep->setText(QString::fromStdString(U8(ras.PrepFIO(ras.Prep[1].Kod))));
    d.lGr->setText(QString::fromStdString(U8(ras.Pred[1].Gr.Str())) + "(1)");
    d.lZan->setText("Все");
    d.cbAud->setCurrentIndex(2);
    // Entry 0 means no room, which makes the list one longer than the rooms; index 2, set above,
    // is the second entry after it.
    EXPECT_EQ(d.cbAud->count(), ras.AudCount + 1);
    EXPECT_EQ(d.cbAud->itemText(0), "<Не задавать>");
    EXPECT_FALSE(d.lPred->text().isEmpty());
    EXPECT_FALSE(d.lPrep->text().isEmpty());
    SaveShotNormal(d, "TfrmQuSetPrep.png");
}
