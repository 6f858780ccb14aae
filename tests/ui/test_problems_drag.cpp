// An unplaced lesson dragged out of the problems panel straight onto the grid:
// the drag goes through the buffer, with the grid's drop hints, and places
// the lesson where it is dropped.

#include "MouseFixture.h"
#include "engine/Placement.h"
#include "engine/Problems.h"
#include "ui/grid/DropHints.h"
#include "ui/problems/ProblemsPanel.h"

#include <QTreeWidget>

namespace {

class ProblemsDragTest : public MouseTest {
protected:
    // ИС-11: МАТ 1 placed at (1,1) without a room, МАТ 2 unplaced.
    void SetUp() override {
        MouseTest::SetUp();
        BasicData();
        Subject("ИС-11", "МАТ", "Математика");
        Lesson({.Gr = "ИС-11", .Pred = "МАТ", .Num = 1, .Prep = "T1", .Time = T(1, 1)});
        Lesson({.Gr = "ИС-11", .Pred = "МАТ", .Num = 2, .Prep = "T1"});
        Ready();
        Win->Action("mViewProblems")->setChecked(true);
        QApplication::processEvents();
    }
    QTreeWidget* Tree() { return Win->Problems()->Tree(); }
    QTreeWidgetItem* FirstOf(TProblemKind kind) {
        QTreeWidgetItem* top = Tree()->topLevelItem(static_cast<int>(kind));
        return top && top->childCount() > 0 ? top->child(0) : nullptr;
    }
    // Presses on the item and moves on far enough to start a drag.
    void DragItem(QTreeWidgetItem* item) {
        M->Drags.clear();
        Tree()->scrollToItem(item);
        const QPoint p = Tree()->visualItemRect(item).center();
        Press(Tree()->viewport(), p, Qt::LeftButton);
        Move(Tree()->viewport(), p + QPoint(QApplication::startDragDistance() + 2, 0));
    }
};

} // namespace

TEST_F(ProblemsDragTest, AnUnplacedLessonIsDraggedFromThePanelOntoTheGrid) {
    EXPECT_TRUE(Tree()->toolTip().contains("перетащить мышью прямо на сетку"));
    QTreeWidgetItem* item = FirstOf(TProblemKind::Unplaced);
    ASSERT_NE(item, nullptr);
    const TZanRec lesson = Ras->Zan[item->data(0, Qt::UserRole).toInt()];
    ASSERT_EQ(lesson.Num, 2);

    DragItem(item);
    ASSERT_EQ(M->Drags, std::vector<TfRas::TDragFrom>{TfRas::TDragFrom::Buf});
    EXPECT_EQ(Ras->BufZan.Gr, lesson.Gr);
    EXPECT_EQ(Ras->BufZan.Num, 2);

    // Over the grid the hints judge the cell as for a drag from the buffer.
    const int taken = RowOf(T(1, 1));
    const int free = RowOf(T(1, 3));
    DragOverGrid(TfRas::TDragFrom::Buf, 1, taken, false);
    EXPECT_EQ(Grid().DropOutline().Row, taken);
    EXPECT_EQ(Grid().DropOutline().Color, DropVerdictColor(DropVerdictOf(PcCellTaken)));
    EXPECT_TRUE(DragOverGrid(TfRas::TDragFrom::Buf, 1, free, false));
    EXPECT_EQ(Grid().DropOutline().Col, 1);
    EXPECT_EQ(Grid().DropOutline().Row, free);
    EXPECT_EQ(Grid().DropOutline().Color, DropVerdictColor(DropVerdictOf(PcOk)));

    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Buf, 1, free, true));
    EXPECT_EQ(Stored({.Gr = "ИС-11", .Pred = "МАТ", .Num = 2}).Time, T(1, 3));
    EXPECT_TRUE(Ras->BufZan.Gr.Empty());
    EXPECT_EQ(Grid().DropOutline().Col, -1);
}

TEST_F(ProblemsDragTest, APlacedLessonAndAGroupHeadingStartNoDrag) {
    QTreeWidgetItem* placed = FirstOf(TProblemKind::NoAud);
    ASSERT_NE(placed, nullptr);
    DragItem(placed);
    EXPECT_TRUE(M->Drags.empty());
    DragItem(Tree()->topLevelItem(static_cast<int>(TProblemKind::Unplaced)));
    EXPECT_TRUE(M->Drags.empty());
    EXPECT_TRUE(Ras->BufZan.Gr.Empty());
}
