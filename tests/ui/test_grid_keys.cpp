// The keyboard on the grid's lessons: the context-menu key opens the current
// cell's popup, Delete takes the current lesson out of the grid in one undo
// step, and a left click makes the clicked cell current without dragging.

#include "MouseFixture.h"

#include <QAction>

namespace {

const std::string G1 = "ИС-11";

class GridKeys : public MouseTest {
protected:
    const TLesson A{G1, "МАТ", 1, 1, "T1", "101", T(1, 1)};
    const TLesson L{G1, "ФИЗ", 1, 1, "T2", "102", T(1, 3), 2};

    void SetUp() override {
        MouseTest::SetUp();
        BasicData();
        Subject(G1, "МАТ", "Математика");
        Subject(G1, "ФИЗ", "Физика");
        Lesson(A);
        Lesson(L);
        Ras->UndoHistory().Clear();
        Ready();
    }

    void Current(int col, const TTimePos& t) { MakeCurrent(col, RowOf(t)); }
};

} // namespace

TEST_F(GridKeys, TheMenuKeyOpensTheLessonPopupOfTheCurrentCell) {
    Current(1, A.Time);
    Key(Qt::Key_Menu);
    ASSERT_EQ(M->Popups, QStringList{"pmGrZan"});
    EXPECT_TRUE(SameZanKey(Win->Selection().Lesson, Stored(A)));
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(Grid().Row(), RowOf(A.Time));

    // The second hour of a long lesson offers that lesson too.
    Current(1, T(1, 4));
    Key(Qt::Key_Menu);
    ASSERT_EQ(M->Popups.size(), 2);
    EXPECT_EQ(M->Popups.back(), "pmGrZan");
}

TEST_F(GridKeys, DeleteTakesTheCurrentLessonOutOfTheGridInOneUndoStep) {
    Current(1, T(1, 4)); // the second hour of the two-hour lesson
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Stored(L).Time.Defined());
    EXPECT_EQ(Stored(A).Time, A.Time);
    EXPECT_EQ(Ras->UndoHistory().UndoCount(), 1u);
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();

    Win->Action("mUndo")->trigger();
    EXPECT_EQ(Stored(L).Time, L.Time);
}

TEST_F(GridKeys, DeleteOnAnEmptyCellOrAnotherViewChangesNothing) {
    Current(1, T(1, 2));
    Key(Qt::Key_Delete);
    Current(2, T(1, 1));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Ras->UndoHistory().UndoCount(), 0u);

    Win->Action("mViewPrep")->trigger();
    Current(1, A.Time);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Ras->UndoHistory().UndoCount(), 0u);
    EXPECT_EQ(Stored(A).Time, A.Time);
}

TEST_F(GridKeys, ALeftClickMakesTheLessonsCellCurrentAndStartsNoDrag) {
    Current(2, T(1, 5));
    const QPoint p = At(1, RowOf(L.Time));
    Press(Grid().viewport(), p, Qt::LeftButton);
    Release(Grid().viewport(), p, Qt::LeftButton);
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(Grid().Row(), RowOf(L.Time));
    EXPECT_TRUE(M->Drags.empty());
    // Delete then takes the clicked lesson out.
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Stored(L).Time.Defined());
}
