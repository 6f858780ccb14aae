// The problems panel docked under the grid of a generated schedule with
// every kind of problem, the lower bound above the list and the reasons of an
// unplaced lesson, rendered to screenshots/problems_panel.png.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "UiSupport.h"
#include "engine/Optimizer.h"
#include "ui/problems/ProblemsPanel.h"

#include <QLabel>
#include <QTreeWidget>

TEST_F(Screenshots, DISABLED_ProblemsPanel) {
    NewWindow();
    TGenOptions o = TinyInstance();
    o.Groups = 6;
    TRaspisaniy& r = Win->R1();
    GenerateInstitution(r, o);
    OptimRasAll(r);
    // One lesson out of the grid, one without its room, and one put on a
    // teacher's other lesson.
    std::vector<int> placed;
    for (int k = 1; k <= r.ZanCount(); ++k)
        if (r.Zan[k].Time.Defined())
            placed.push_back(k);
    ASSERT_GE(placed.size(), 10u);
    TZanRec z = r.Zan[placed[0]];
    z.Time = UndefinedTime;
    r.SetZan(z);
    z = r.Zan[placed[1]];
    z.Aud = TStr<10>{};
    r.SetZan(z);
    for (size_t i = 3; i < placed.size(); ++i) {
        const TZanRec& other = r.Zan[placed[i]];
        z = r.Zan[placed[2]];
        if (other.Prep == z.Prep && !(other.Gr == z.Gr)) {
            z.Time = other.Time;
            r.SetZan(z);
            break;
        }
    }
    Win->resize(1100, 760);
    Win->Action("mViewProblems")->trigger();
    Win->setAll();
    auto* tree = Win->findChild<QTreeWidget*>("tvProblems");
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(Win->Problems()->isHidden());
    ASSERT_EQ(tree->topLevelItemCount(), ProblemKindCount + 1);
    EXPECT_EQ(tree->topLevelItem(ProblemKindCount)->text(0), "Качество");
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith("Не размещены ("));
    EXPECT_GE(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_GE(tree->topLevelItem(static_cast<int>(TProblemKind::NoAud))->childCount(), 1);
    // The bound above the list, and the reasons of the unplaced lesson open.
    auto* bound = Win->findChild<QLabel*>("lProblemsBound");
    ASSERT_NE(bound, nullptr);
    EXPECT_TRUE(bound->text().startsWith(QStringLiteral("не менее ")))
        << bound->text().toStdString();
    QTreeWidgetItem* unplaced = tree->topLevelItem(0)->child(0);
    ASSERT_GE(unplaced->childCount(), 1);
    unplaced->setExpanded(true);
    SaveShot(*Win, "problems_panel.png");
}
