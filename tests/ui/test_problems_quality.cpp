// The section "Качество" of the problems panel: each group's and teacher's
// gap hours with their days, counted as the engine counts them, a day
// jumping to the grid, the filter by the current column; and the measures in
// the status bar after an improvement.

#include "UiSupport.h"

#include "engine/Quality.h"
#include "model/Cp1251.h"
#include "support/RasBuilder.h"
#include "ui/grid/GridSeam.h"
#include "ui/main/FenmarUnit.h"
#include "ui/problems/ProblemsPanel.h"
#include "ui/problems/ProblemsQuality.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTreeWidget>

#include <filesystem>

namespace {

class ProblemsQualityTest : public UiTest {
protected:
    // Groups ИС-11 and ИС-12 and teachers P1, P2 on Monday and Tuesday of six
    // hours: ИС-11 has a gap of two hours on Tuesday (P1 teaches at 1 and 4),
    // ИС-12 none.
    void Open() {
        NewWindow();
        TRaspisaniy& r = Win->R1();
        TRasBuilder b(r);
        b.New().Grid(1, 2, 6, 6, 12).Group("ИС-11").Group("ИС-12");
        b.Teacher({.Kod = "P1", .Fam = "Петров"}).Teacher({.Kod = "P2", .Fam = "Сидоров"});
        b.Room({.Kod = "101"}).Room({.Kod = "102"});
        b.Place({.Gr = "ИС-11", .Pred = "МАТ", .Prep = "P1", .Aud = "101", .Time = {1, 2, 1}});
        b.Place({.Gr = "ИС-11", .Pred = "ФИЗ", .Prep = "P1", .Aud = "101", .Time = {1, 2, 4}});
        b.Place({.Gr = "ИС-12", .Pred = "ХИМ", .Prep = "P2", .Aud = "102", .Time = {1, 1, 1}});
        b.Place({.Gr = "ИС-12", .Pred = "БИО", .Prep = "P2", .Aud = "102", .Time = {1, 1, 2}});
        Win->show();
        Win->setAll();
        A("mViewProblems")->trigger();
        ASSERT_FALSE(Win->Problems()->isHidden());
    }
    QTreeWidget* Tree() { return W<QTreeWidget>("tvProblems"); }
    QTreeWidgetItem* Section() {
        QTreeWidgetItem* last = Tree()->topLevelItem(Tree()->topLevelItemCount() - 1);
        return last && last->text(0) == "Качество" ? last : nullptr;
    }
    void Activate(QTreeWidgetItem* item) {
        Tree()->setCurrentItem(item);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Tree(), &press);
    }
};

} // namespace

TEST_F(ProblemsQualityTest, TheSectionListsTheGapsOfEachGroupAndTeacherByDay) {
    Open();
    QTreeWidgetItem* q = Section();
    ASSERT_NE(q, nullptr);
    ASSERT_GE(q->childCount(), 2);
    EXPECT_EQ(q->child(0)->text(0), "Окна групп: 2 ч (групп: 1)");
    EXPECT_EQ(q->child(1)->text(0), "Окна преподавателей: 2 ч (преподавателей: 1)");
    ASSERT_EQ(q->child(0)->childCount(), 1);
    QTreeWidgetItem* group = q->child(0)->child(0);
    EXPECT_EQ(group->text(0), "ИС-11: 2 ч, дней: 1");
    ASSERT_EQ(group->childCount(), 1);
    EXPECT_EQ(group->child(0)->text(0), "Неделя 1, вторник: 2 ч");
    EXPECT_TRUE(q->child(1)->child(0)->text(0).startsWith("P1 Петров"));
    EXPECT_EQ(Win->Problems()->Quality().Totals.GroupGapHours,
              MeasureQuality(Win->R1()).Totals.GroupGapHours);
}

TEST_F(ProblemsQualityTest, ADayJumpsToItsColumnAndTheFilterKeepsTheCurrentGroup) {
    Open();
    TRaspisaniy& r = Win->R1();
    auto* grid = static_cast<TRaspGrid*>(Win->Grid());
    // The teacher's day switches the view to the teachers.
    Activate(Section()->child(1)->child(0)->child(0));
    EXPECT_EQ(r.ViewMode, 1);
    EXPECT_EQ(grid->Col(), r.FindPrep(Cp("P1")));
    EXPECT_EQ(grid->RowToTime(grid->Row()), (TTimePos{1, 2, 1}));
    // The group's day comes back to the groups.
    Activate(Section()->child(0)->child(0)->child(0));
    EXPECT_EQ(r.ViewMode, 0);
    EXPECT_EQ(grid->Col(), r.FindGr(Cp("ИС-11")));
    EXPECT_EQ(grid->RowToTime(grid->Row()), (TTimePos{1, 2, 1}));
    // With the filter on a group without gaps, its figures only.
    GridSetCurrent(Win->Grid(), r.FindGr(Cp("ИС-12")), 1);
    W<QCheckBox>("cbProblemsFilter")->setChecked(true);
    ASSERT_NE(Section(), nullptr);
    EXPECT_EQ(Section()->child(0)->text(0), "Окна групп: 0 ч (групп: 0)");
    EXPECT_EQ(Section()->child(0)->childCount(), 0);
}

TEST_F(ProblemsQualityTest, AnImprovementClosesTheGapAndSaysSoInTheStatusBar) {
    Open();
    A("mImproveRas")->trigger();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    const QString status = Win->statusBar()->currentMessage();
    EXPECT_TRUE(status.contains("окна групп 2 → 0")) << status.toStdString();
    EXPECT_TRUE(status.contains("окна преподавателей 2 → 0")) << status.toStdString();
    EXPECT_EQ(MeasureQuality(Win->R1()).Totals.GroupGapHours, 0);
    ASSERT_NE(Section(), nullptr);
    EXPECT_EQ(Section()->child(0)->text(0), "Окна групп: 0 ч (групп: 0)");
}

TEST_F(UiTest, TheObjectiveComesFromTheSettingsFileAndABadValueKeepsItsDefault) {
    std::filesystem::remove(SettingsFilePath());
    {
        QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        s.setValue("Improve/Order", "teacher_gaps,group_gaps");
        s.setValue("Improve/GroupsNoGaps", "true");
        s.setValue("Improve/TeacherGapsPerDay", "много");
        s.setValue("Improve/GroupDayHours", "6");
    }
    const TImproveSettings got = LoadImproveSettings();
    ASSERT_EQ(got.Quality.Order.size(), 2u);
    EXPECT_EQ(got.Quality.Order[0], TQualityMeasure::TeacherGaps);
    EXPECT_TRUE(got.Quality.GroupsNoGaps);
    EXPECT_EQ(got.Quality.TeacherAllowedGaps, 0);
    EXPECT_EQ(got.Quality.GroupDayHours, 6);
    std::filesystem::remove(SettingsFilePath());
    EXPECT_EQ(LoadImproveSettings().Quality.Order.size(), static_cast<size_t>(QualityMeasureCount));
}
