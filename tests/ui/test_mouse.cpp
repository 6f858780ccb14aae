// Presses on the grid: the popup offered per region and view, the lesson or
// teacher taken as current, the subgroup zone of a split cell with its
// diagnostics, the current column, and which presses may start a drag.

#include "MouseFixture.h"

#include <QLabel>

namespace {

const std::string G1 = "ИС-11", G2 = "ИС-12";

class MousePress : public MouseTest {
protected:
    void SetUp() override {
        MouseTest::SetUp();
        BasicData();
        Subject(G1, "МАТ", "Математика");
        Lesson({G1, "МАТ", 1, 1, "T1", "101", T(1, 1)});
        Lesson({G1, "МАТ", 1, 2, "T2", "102", T(1, 1)});
        Lesson({G1, "МАТ", 2, 1, "T1", "101", T(1, 3), 2});
        Ready();
    }
};

} // namespace

TEST_F(MousePress, PopupPerRegionAndView) {
    const int hour = RowOf(T(1, 1));
    EXPECT_EQ(RightClick(0, 0), "pm00");
    EXPECT_EQ(RightClick(0, hour), "pmSetka");
    EXPECT_EQ(RightClick(1, 0), "pmGr0");
    EXPECT_EQ(RightClick(2, hour), "pmGrZan");
    // Right of the last column and below nothing: outside the cells.
    M->Popups.clear();
    const QPoint outside(Grid().CellRect(2, 0).right() + 200, Grid().viewport()->height() - 2);
    Press(Grid().viewport(), outside, Qt::RightButton);
    EXPECT_EQ(M->Popups, QStringList({"pmBeginData"}));

    Win->R1().SetViewMode(1);
    Win->setAll();
    EXPECT_EQ(RightClick(2, 0), "pmPrep0");
    EXPECT_EQ(Ras->CurPrep.Kod, Cp("T2"));
    EXPECT_EQ(RightClick(1, hour), "pmPrep0");
    EXPECT_EQ(Ras->CurPrep.Kod, Cp("T1"));
    EXPECT_EQ(RightClick(0, hour), "pmSetka");

    Win->R1().SetViewMode(2);
    Win->setAll();
    EXPECT_EQ(RightClick(1, 0), "pmAud0");
    EXPECT_EQ(RightClick(2, hour), "pmAud0");
    EXPECT_TRUE(Win->Menu("pmAud0")->actions().isEmpty());
}

TEST_F(MousePress, LeftButtonOffersNoPopup) {
    M->Popups.clear();
    Press(Grid().viewport(), At(1, 0), Qt::LeftButton);
    Press(Grid().viewport(), At(1, RowOf(T(1, 1))), Qt::LeftButton);
    EXPECT_TRUE(M->Popups.isEmpty());
    // The press still chose the current lesson.
    EXPECT_EQ(Win->Selection().Lesson.Pred, Cp("МАТ"));
}

TEST_F(MousePress, GroupHeaderNamesTheGroupOnly) {
    RightClick(2, 0);
    EXPECT_EQ(Win->Selection().Lesson.Gr, Cp(G2));
    EXPECT_TRUE(Win->Selection().Lesson.Pred.Empty());
    EXPECT_EQ(Win->Selection().Lesson.Num, 0);
}

TEST_F(MousePress, ZoneOfATwoSubgroupCellPicksTheLesson) {
    const int r = RowOf(T(1, 1));
    const struct {
        QPoint Offset;
        int Zone;
        int Pg;           // subgroup of the selected lesson
        const char* Prep; // teacher of the selected lesson, empty for an empty record
    } cases[] = {
        {{10, 5}, 1, 1, "T1"},  // the title strip counts as the first band
        {{10, 15}, 1, 1, "T1"}, // dy = 2
        {{10, 25}, 2, 2, "T2"}, // middle band, left half
        {{10, 33}, 3, 3, ""},   // dy = 20 > 16
        {{50, 15}, 4, 4, ""},   // right half, first band
        {{50, 25}, 5, 5, ""},   // right half, middle band
        {{50, 30}, 3, 3, ""},   // the third band is zone 3 on both sides
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RightClick(1, r, c.Offset), "pmGrZan");
        EXPECT_EQ(Win->Selection().Lesson.Pg, c.Pg) << c.Offset.x() << "," << c.Offset.y();
        EXPECT_EQ(Win->Selection().Lesson.Prep, Cp(c.Prep)) << c.Offset.x() << "," << c.Offset.y();
        EXPECT_EQ(Win->Selection().Lesson.Time, T(1, 1));
        EXPECT_EQ(Label("ln"), QString("зона-%1").arg(c.Zone));
    }
    // The offsets of the zone computation go to the hidden diagnostics.
    const QRect cell = Grid().CellRect(1, r);
    RightClick(1, r, {12, 25});
    EXPECT_EQ(Label("lx"), QString("X=%1").arg(cell.left() + 12));
    EXPECT_EQ(Label("lCol"), "Столбец=1");
    EXPECT_EQ(Label("lw"), QString("Ширина предыдуших ячеек=%1").arg(cell.left()));
    EXPECT_EQ(Label("lwn"), "От начала ячейк=12");
}

TEST_F(MousePress, OnlyALessonStartingAtTheRowIsTaken) {
    // A single-subgroup cell is zone 1 wherever the point is.
    RightClick(1, RowOf(T(1, 3)), {60, 30});
    EXPECT_EQ(Win->Selection().Lesson.Num, 2);
    EXPECT_EQ(Label("ln"), "зона-1");
    // The second hour of that lesson: an empty record with group, subgroup, time.
    RightClick(1, RowOf(T(1, 4)));
    EXPECT_TRUE(Win->Selection().Lesson.Pred.Empty());
    EXPECT_EQ(Win->Selection().Lesson.Gr, Cp(G1));
    EXPECT_EQ(Win->Selection().Lesson.Pg, 1);
    EXPECT_EQ(Win->Selection().Lesson.Time, T(1, 4));
}

TEST_F(MousePress, PressMakesTheColumnCurrentAndRemembersTheCell) {
    Press(Grid().viewport(), At(2, RowOf(T(1, 2))), Qt::LeftButton);
    EXPECT_EQ(Win->DownCol, 2);
    EXPECT_EQ(Win->DownRow, RowOf(T(1, 2)));
    // A header press moves the column but keeps the row.
    Press(Grid().viewport(), At(1, 0), Qt::RightButton);
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(Win->DownCol, 1);
    EXPECT_EQ(Win->DownRow, RowOf(T(1, 2)));
}

TEST_F(MousePress, DragStartsOnlyWithTheLeftButtonOnAnHourRowOfTheGroupsView) {
    EXPECT_TRUE(StartGridDrag(1, RowOf(T(1, 1))));
    EXPECT_FALSE(StartGridDrag(1, RowOf(T(1, 0)))); // day separator
    EXPECT_FALSE(StartGridDrag(1, 0));              // header
    // The right button never drags.
    M->Drags.clear();
    const QPoint p = At(1, RowOf(T(1, 1)));
    Press(Grid().viewport(), p, Qt::RightButton);
    Move(Grid().viewport(), p + QPoint(30, 0));
    EXPECT_TRUE(M->Drags.empty());
    // A release before moving ends the chance.
    M->Drags.clear();
    Press(Grid().viewport(), p, Qt::LeftButton);
    Release(Grid().viewport(), p, Qt::LeftButton);
    Move(Grid().viewport(), p + QPoint(30, 0));
    EXPECT_TRUE(M->Drags.empty());

    Win->R1().SetViewMode(1);
    Win->setAll();
    EXPECT_FALSE(StartGridDrag(1, RowOf(T(1, 1))));
}
