// The main window on a generated schedule, the start dialog and the
// execution-marks dialog rendered to PNG files in the build tree
// (screenshots/), for a look by eye. Run by the "screenshots" test.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "UiSupport.h"
#include "engine/Optimizer.h"
#include "ui/BeginWork.h"
#include "ui/GridSeam.h"
#include "ui/QuSetHistory.h"
#include "ui/SetRezPrn.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

TEST_F(Screenshots, DISABLED_MainWindow) {
    NewWindow();
    TGenOptions o = TinyInstance();
    o.Groups = 6;
    GenerateInstitution(Win->R1(), o);
    OptimRasAll(Win->R1());
    TZanRec z;
    Win->R1().GetZan(3, z);
    Win->R1().PutBuf(z);
    Win->resize(1100, 720);
    Win->setAll();
    GridSetCurrent(Win->Grid(), 2, 3);
    Win->RefreshInfo();
    SaveShot(*Win, "ui_main_window.png");
}

// The improvement pass under way: the bar, "Стоп" and the counts beside it
// over the grid of a tight institution after a global run.
TEST_F(Screenshots, DISABLED_ImproveRun) {
    NewWindow();
    GenerateInstitution(Win->R1(), TightMediumInstance(1));
    OptimRasGlobal(Win->R1());
    Win->resize(1100, 720);
    Win->show();
    Win->setAll();
    bool shot = false;
    QTimer::singleShot(0, Win.get(), [&] {
        auto* counts = Win->Grid()->findChild<QLabel*>("lImproveCounts");
        auto* stop = Win->Grid()->findChild<QPushButton*>("btStop");
        auto* bar = Win->Grid()->findChild<QProgressBar*>("ProgressBar1");
        ASSERT_TRUE(counts && stop && bar);
        EXPECT_TRUE(counts->isVisible() && stop->isVisible() && bar->isVisible());
        EXPECT_TRUE(counts->text().startsWith("Не размещено занятий: "))
            << counts->text().toStdString();
        SaveShot(*Win, "ui_improve_run.png");
        shot = true;
    });
    Win->Action("mImproveRas")->trigger();
    EXPECT_TRUE(shot);
    Win->hide();
}

TEST_F(Screenshots, DISABLED_StartDialog) {
    NewWindow();
    TfBeginWork d(*Win);
    SaveShot(d, "ui_begin_work.png");
}

TEST_F(Screenshots, DISABLED_ExecutionMarksDialog) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    TfrmQuSetHistory d(Win->R1(), Win->Dialogs(), Win.get());
    SaveShot(d, "ui_set_history.png");
}

TEST_F(Screenshots, DISABLED_PrintSelectionDialog) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    TfSetRezPrn d(*Win, TPrnRequest{1, false, 2, 0});
    auto* cb = d.findChild<QComboBox*>("cbObjPrn");
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->currentIndex(), 1);
    EXPECT_FALSE(cb->currentText().isEmpty());
    EXPECT_TRUE(d.findChild<QRadioButton*>("rbAllNed")->isChecked());
    SaveShot(d, "TfSetRezPrn.png");
}

TEST_F(Screenshots, DISABLED_LessonPopup) {
    NewWindow();
    TGenOptions o = TinyInstance();
    o.Groups = 4;
    GenerateInstitution(Win->R1(), o);
    OptimRasAll(Win->R1());
    Win->resize(1100, 720);
    Win->show();
    Win->setAll();
    // The first placed lesson of the first group, as a click on it selects it.
    TRaspisaniy& ras = Win->R1();
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (ras.Zan[k].Gr == ras.Gr[1].Name && ras.Zan[k].Time.Defined() && ras.Zan[k].Pg == 1) {
            ras.CurZan = ras.Zan[k];
            break;
        }
    QMenu* m = Win->Menu("pmGrZan");
    m->popup(Win->mapToGlobal(QPoint(200, 200)));
    QApplication::processEvents();
    SaveShot(*m, "ui_popup_lesson.png");
    m->hide();
    SaveShot(*Win->Menu("pmGrZan_DetAud_All"), "ui_popup_lesson_rooms.png");
    SaveShot(*Win->Menu("pmGrZan_DetPrep_All"), "ui_popup_lesson_teachers.png");
}
