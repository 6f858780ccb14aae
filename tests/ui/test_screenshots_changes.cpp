// The "Замены" window on a generated schedule: a teacher away on the first
// date they teach, the affected lessons, the suggestions of the first one and
// a substitute taken for it, rendered to screenshots/TfChanges.png; and the
// main window's grid showing that week as changed, to grid_changes.png.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "UiSupport.h"
#include "engine/Optimizer.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "ui/changes/Changes.h"
#include "view/RaspGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

TEST_F(Screenshots, DISABLED_TfChanges) {
    TRaspisaniy& ras = Generated();
    OptimRasAll(ras);
    // The teacher of the first placed lesson, on the date of that lesson.
    int first = 0;
    for (int k = 1; k <= ras.ZanCount() && first == 0; ++k)
        if (ras.Zan[k].Time.Defined() && !ras.Zan[k].Prep.Empty())
            first = k;
    ASSERT_GT(first, 0);
    const TZanRec lesson = ras.Zan[first];
    const int date = PlannedDate(ras, lesson);
    Win->resize(1100, 760);
    Win->setAll();
    Win->Action("mChanges")->trigger();
    TfChanges& w = *Win->ChangesWindow();
    w.SetDate(date);
    auto* prep = w.findChild<QComboBox*>("cbAbsentPrep");
    prep->setCurrentIndex(prep->findData(QString::fromStdString(U8(lesson.Prep.View()))));
    w.findChild<QPushButton*>("btnAddAbsence")->click();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    ASSERT_EQ(w.findChild<QListWidget*>("lbAbsent")->count(), 1);
    auto* lessons = w.findChild<QTableWidget*>("tblLessons");
    ASSERT_GE(lessons->rowCount(), 1);
    // A substitute for the first lesson, the second one left with its suggestions.
    ASSERT_TRUE(w.SelectLesson(w.LessonOfRow(0)));
    auto* teachers = w.findChild<QTableWidget*>("tblTeachers");
    ASSERT_GE(teachers->rowCount(), 1);
    w.findChild<QPushButton*>("btnTakeTeacher")->click();
    EXPECT_TRUE(lessons->item(0, 6)->text().startsWith("замена: "))
        << lessons->item(0, 6)->text().toStdString();
    // Every lesson of the day shown, one of them cancelled (an excursion).
    w.findChild<QCheckBox*>("cbAllLessons")->setChecked(true);
    for (int r = 0; r < lessons->rowCount(); ++r)
        if (lessons->item(r, 6)->text().isEmpty()) {
            ASSERT_TRUE(w.SelectLesson(w.LessonOfRow(r)));
            w.findChild<QLineEdit*>("eNote")->setText("экскурсия");
            w.findChild<QPushButton*>("btnSetNote")->click();
            w.findChild<QPushButton*>("btnCancelLesson")->click();
            break;
        }
    int cancelled = 0;
    for (int r = 0; r < lessons->rowCount(); ++r)
        cancelled += lessons->item(r, 6)->text() == "отменено — экскурсия";
    EXPECT_GE(cancelled, 1);
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    ASSERT_TRUE(w.SelectLesson(w.LessonOfRow(0)));
    lessons->scrollToTop();
    EXPECT_GE(teachers->rowCount(), 1);
    EXPECT_GE(w.findChild<QTableWidget*>("tblRooms")->rowCount(), 1);
    SaveShotNormal(w, "TfChanges.png", {1240, 780});

    Win->Action("mShowChanges")->trigger();
    auto* grid = Win->findChild<TRaspGrid*>("R1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ChangesDate(), date);
    EXPECT_FALSE(grid->ChangedWeek()
                     .At(0, lesson.Gr.Str(), {lesson.Time.Ned, lesson.Time.Day, lesson.Time.Hour})
                     .Empty());
    const TTimePos at{lesson.Time.Ned, lesson.Time.Day, 1};
    for (int r = 1; r < grid->RowCount(); ++r)
        if (grid->RowToTime(r) == at)
            grid->SetTopRow(std::max(1, r - 1));
    SaveShotNormal(*Win, "grid_changes.png", {1100, 760});
}
