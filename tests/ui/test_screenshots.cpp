// The main window on a generated schedule, the start dialog and the
// execution-marks dialog rendered to PNG files in the build tree
// (screenshots/), the pictures of the user guide. Run by the "screenshots"
// test; each case checks that its picture shows what the guide says it does.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "UiSupport.h"
#include "engine/Optimizer.h"
#include "model/Cp1251.h"
#include "ui/editors/QuSetHistory.h"
#include "ui/grid/GridSeam.h"
#include "ui/main/BeginWork.h"
#include "ui/print/SetRezPrn.h"
#include "ui/widgets/RadioGroup.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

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
    const TRaspisaniy& ras = Win->R1();
    // The groups view of the generated schedule: its file and kind in the
    // caption, the counts in the status bar, the current group's figures and
    // curriculum in the information panel, the buffered lesson below them.
    EXPECT_EQ(ras.ViewMode, 0);
    EXPECT_TRUE(A("mViewGroup")->isChecked());
    EXPECT_TRUE(Win->windowTitle().contains(QString::fromStdString(ras.FileName)));
    EXPECT_TRUE(Label("sbRas1").startsWith("Групп:6("));
    EXPECT_EQ(Label("lGroup"), QString::fromStdString(U8(ras.Gr[2].Name.Str())));
    EXPECT_FALSE(Label("lAllZan").isEmpty());
    EXPECT_FALSE(Label("lTime").isEmpty());
    auto* tree = W<QTreeWidget>("tvUP");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_GT(tree->topLevelItem(0)->childCount(), 0);
    const QString buffer = W<QPlainTextEdit>("mBuf")->toPlainText();
    EXPECT_FALSE(buffer.isEmpty());
    EXPECT_NE(buffer, "Буфер обмена пуст");
    EXPECT_TRUE(A("mImproveRas")->isEnabled());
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
    // A new schedule is offered first, of the typical kind.
    EXPECT_EQ(d.windowTitle(), "Расписание - начать новую работу");
    EXPECT_EQ(d.rgWork->ItemIndex(), 0);
    EXPECT_EQ(d.rgTypeRas->ItemIndex(), 1);
    EXPECT_TRUE(d.rgTypeRas->isEnabled());
    QStringList choices;
    for (QRadioButton* b : d.rgWork->findChildren<QRadioButton*>())
        choices << b->text();
    EXPECT_EQ(choices,
              QStringList({"Создать новое расписание", "Открыть файл последнего расписания",
                           "Выбрать расписание из файла"}));
    EXPECT_EQ(d.BitBtn1->text(), "OK");
    EXPECT_EQ(d.BitBtn2->text(), "Отмена");
    SaveShot(d, "ui_begin_work.png");
}

TEST_F(Screenshots, DISABLED_ExecutionMarksDialog) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    TfrmQuSetHistory d(Win->R1(), Win->Dialogs(), Win.get());
    // Every group at once, or one of them, over a range from its start.
    ASSERT_EQ(d.cbGr->count(), Win->R1().GrCount + 1);
    EXPECT_EQ(d.cbGr->itemText(0), "<ВСЕ ГРУППЫ>");
    EXPECT_EQ(d.cbGr->itemText(1), QString::fromStdString(U8(Win->R1().Gr[1].Name.Str())));
    for (QSpinBox* b : {d.seBN, d.seBD, d.seBH})
        EXPECT_EQ(b->value(), 1);
    EXPECT_EQ(d.seBN->maximum(), MaxNed);
    EXPECT_EQ(d.seBD->maximum(), 7);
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
            Win->Selection().Lesson = ras.Zan[k];
            break;
        }
    ASSERT_FALSE(Win->Selection().Lesson.Gr.Empty());
    QMenu* m = Win->Menu("pmGrZan");
    m->popup(Win->mapToGlobal(QPoint(200, 200)));
    QApplication::processEvents();
    // The lesson's commands, on for a placed lesson; its room and teacher
    // lists hold every room and every teacher.
    QStringList captions;
    for (QAction* a : m->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Фиксировать занятие во времени",
                                     "Удалить занятие из расписания", "Место проведения занятия",
                                     "Преподаватель", "Отметка о проведении", "Буфер обмена"}));
    for (const char* n : {"pmGrZan_Direct", "pmGrZan_Del", "pmGrZan_DetAud", "pmGrZan_DetPrep"})
        EXPECT_TRUE(A(n)->isEnabled()) << n;
    EXPECT_EQ(A("pmGrZan_Direct")->isChecked(), Win->Selection().Lesson.Fix);
    EXPECT_EQ(Win->Menu("pmGrZan_DetAud_All")->actions().size(), ras.AudCount);
    EXPECT_EQ(Win->Menu("pmGrZan_DetPrep_All")->actions().size(), ras.PrepCount);
    SaveShot(*m, "ui_popup_lesson.png");
    m->hide();
    SaveShot(*Win->Menu("pmGrZan_DetAud_All"), "ui_popup_lesson_rooms.png");
    SaveShot(*Win->Menu("pmGrZan_DetPrep_All"), "ui_popup_lesson_teachers.png");
}
