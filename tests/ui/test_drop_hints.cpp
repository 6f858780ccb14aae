// The live hints of a drag over the grid: the outline colour of the cell
// under the cursor for each verdict of the placement check (of the exchange
// over another lesson), the check's text in the status bar, the column tints
// of the view option, and the marks cleared when the drag leaves or drops.

#include "MouseFixture.h"
#include "engine/Placement.h"
#include "ui/grid/DropHints.h"

#include <QAction>
#include <QApplication>
#include <QDragLeaveEvent>
#include <QStatusBar>

namespace {

// Drags lessons over a small two-group schedule and compares the marks on the grid with the colour
// that belongs to the expected check code. The first test pins the mapping from code to verdict to
// colour, and the others rely on it through ColorOf(). A drag test starts a drag, hovers with the
// last argument of DragOverGrid() false, reads the outline, status text or tints, and then leaves
// or drops with that argument true. ИС-11 is column 1 and ИС-12 column 2.
const std::string G1 = "ИС-11", G2 = "ИС-12";

class DropHintsTest : public MouseTest {
protected:
    // A and X share teacher T1 at hours 1 and 2, so moving A to hour 2 meets a busy teacher.
    const TLesson A{G1, "МАТ", 1, 1, "T1", "101", T(1, 1)};
    const TLesson B{G1, "ФИЗ", 1, 1, "T2", "102", T(1, 4)};
    const TLesson X{G2, "ИНФ", 1, 1, "T1", "103", T(1, 2)};
    // U has no room and a default time, so it starts off the grid. It is number 2 of the subject
    // whose number 1 is B, which makes their order matter.
    const TLesson U{G1, "ФИЗ", 2, 1, "T2", "", TTimePos{}};

    // Groups, teachers, rooms and subjects are entered before the lessons that refer to them, and
    // Ready() follows once the schedule is complete.
    void SetUp() override {
        MouseTest::SetUp();
        Group(G1);
        Group(G2);
        Teacher("T1", "Иванов");
        Teacher("T2", "Петров");
        Room("101");
        Room("102");
        Room("103");
        for (const char* s : {"МАТ", "ФИЗ"})
            Subject(G1, s, s);
        Subject(G2, "ИНФ", "Информатика");
        Lesson(A);
        Lesson(B);
        Lesson(X);
        Lesson(U);
        Ready();
    }

    // Starts dragging the cell's lesson and moves over (col, row) without dropping.
    void DragAOver(int col, int row) {
        // The drag starts from A's original cell, so this helper fits only while A is still there.
        // A failed assertion ends just this helper; the calling test goes on.
        ASSERT_TRUE(StartGridDrag(1, RowOf(A.Time)));
        DragOverGrid(TfRas::TDragFrom::Grid, col, row, false);
    }

    // For a lesson that has already been moved: the caller gives the row where the drag starts,
    // and the column stays 1.
    void DragAOverFrom(int fromRow, int row) {
        ASSERT_TRUE(StartGridDrag(1, fromRow));
        DragOverGrid(TfRas::TDragFrom::Grid, 1, row, false);
    }

    // A mark on another cell yields an invalid colour, so one comparison checks both the place and
    // the colour of the outline.
    QColor Outline(int col, int row) {
        const TDropMark& m = Grid().DropOutline();
        if (m.Col != col || m.Row != row)
            return QColor();
        return m.Color;
    }

    QString Status() { return Win->statusBar()->currentMessage(); }

    // Drag events of a scrolling view arrive at its viewport, so the event goes there. sendEvent()
    // delivers it at once, and the marks can be checked on return.
    void Leave() {
        QDragLeaveEvent e;
        QApplication::sendEvent(Grid().viewport(), &e);
    }
};

// Codes with the same verdict, such as PcDayLimit and PcWeekLimit, give the same colour here.
QColor ColorOf(int code) {
    return DropVerdictColor(DropVerdictOf(code));
}

} // namespace

TEST(DropVerdict, EachCodeHasItsVerdictAndTheVerdictsTheirOwnColours) {
    const struct {
        int Code;
        TDropVerdict Verdict;
    } cases[] = {
        {PcOk, TDropVerdict::Free},
        {PcNoFreeAud, TDropVerdict::NoRoom},
        {PcPrepBusy, TDropVerdict::TeacherBusy},
        {PcOrder, TDropVerdict::Order},
        {PcDayLimit, TDropVerdict::Limits},
        {PcWeekLimit, TDropVerdict::Limits},
        {PcNoRoomInDay, TDropVerdict::Limits},
        {PcCellTaken, TDropVerdict::Taken},
        {PcUndefined, TDropVerdict::NoCell},
        {12345, TDropVerdict::NoCell},
    };
    // 12345 matches none of the listed codes and must fall back to NoCell, as PcUndefined does.
    for (const auto& c : cases)
        EXPECT_EQ(DropVerdictOf(c.Code), c.Verdict) << c.Code;

    // The list is written out by hand, so a new verdict is compared with the others only once it
    // is added here.
    const TDropVerdict all[] = {
        TDropVerdict::Free,   TDropVerdict::NoRoom, TDropVerdict::TeacherBusy, TDropVerdict::Order,
        TDropVerdict::Limits, TDropVerdict::Taken,  TDropVerdict::NoCell};
    for (const TDropVerdict a : all) {
        for (const TDropVerdict b : all) {
            if (a != b) {
                EXPECT_NE(DropVerdictColor(a), DropVerdictColor(b));
            }
        }
    }
    EXPECT_EQ(DropVerdictColor(TDropVerdict::Free), QColor(0, 160, 0));
    EXPECT_EQ(DropVerdictColor(TDropVerdict::Taken), QColor(220, 0, 0));
}

TEST_F(DropHintsTest, TheCellUnderTheCursorIsOutlinedByTheCheckAndItsTextShown) {
    const struct {
        TTimePos At;
        int Code;
        bool Swap;
    } cases[] = {
        {T(1, 3), PcOk, false},       // free
        {T(1, 2), PcPrepBusy, false}, // T1 teaches ИС-12 then
        {T(1, 4), PcOk, true},        // ФИЗ is there: the two trade places freely
        {T(1, 1), PcOk, false},       // its own cell: the lesson itself is left out
    };
    // Hovering leaves A at hour 1, so each case can start a fresh drag from the same cell.
    for (const auto& c : cases) {
        DragAOver(1, RowOf(c.At));
        EXPECT_EQ(Outline(1, RowOf(c.At)), ColorOf(c.Code)) << c.At.Hour;
        EXPECT_EQ(Status(),
                  QString(c.Swap ? "Обмен: " : "") + QString::fromStdString(PlaceCheckText(c.Code)))
            << c.At.Hour;
        Leave();
        // Column -1 stands for no outline.
        EXPECT_EQ(Grid().DropOutline().Col, -1);
        EXPECT_TRUE(Status().isEmpty());
    }
    // Nothing was moved by the hints.
    EXPECT_EQ(Stored(A).Time, T(1, 1));
    EXPECT_EQ(Stored(B).Time, T(1, 4));
}

TEST_F(DropHintsTest, NoOutlineOnAnotherGroupsColumnNorOnTheHeaderRow) {
    // Hour 3 is free for A in its own column, so only the foreign column can be what suppresses
    // the hint.
    DragAOver(2, RowOf(T(1, 3)));
    EXPECT_EQ(Grid().DropOutline().Col, -1);
    EXPECT_TRUE(Status().isEmpty());
    // The same drag goes on over row 0, the header, where there is no cell to check.
    DragOverGrid(TfRas::TDragFrom::Grid, 1, 0, false);
    EXPECT_EQ(Grid().DropOutline().Col, -1);
    Leave();
}

TEST_F(DropHintsTest, TheOutlineMovesWithTheCursorAndTheDropClearsIt) {
    DragAOver(1, RowOf(T(1, 3)));
    EXPECT_EQ(Outline(1, RowOf(T(1, 3))), ColorOf(PcOk));
    DragOverGrid(TfRas::TDragFrom::Grid, 1, RowOf(T(1, 4)), false);
    EXPECT_EQ(Outline(1, RowOf(T(1, 4))), ColorOf(PcOk)); // a free exchange with ФИЗ
    // With true the lesson is dropped, here back at hour 3 after the hover over hour 4, and the
    // marks must go without a leave event.
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Grid, 1, RowOf(T(1, 3)), true));
    EXPECT_EQ(Grid().DropOutline().Col, -1);
    EXPECT_TRUE(Grid().DropTints().empty());
    EXPECT_EQ(Stored(A).Time, T(1, 3));
}

TEST_F(DropHintsTest, ABufferedLessonIsCheckedWhereItWouldGo) {
    Ras->PutBuf(Stored(U));
    // The window is refreshed after the buffer changes and before the drag starts from it.
    Win->setAll();
    ASSERT_TRUE(StartBufDrag());
    // ФИЗ 2 before ФИЗ 1 (at hour 4) breaks the order; after it, it is free.
    DragOverGrid(TfRas::TDragFrom::Buf, 1, RowOf(T(1, 3)), false);
    EXPECT_EQ(Outline(1, RowOf(T(1, 3))), ColorOf(PcOrder));
    EXPECT_EQ(Status(), QString::fromStdString(PlaceCheckText(PcOrder)));
    DragOverGrid(TfRas::TDragFrom::Buf, 1, RowOf(T(1, 5)), false);
    EXPECT_EQ(Outline(1, RowOf(T(1, 5))), ColorOf(PcOk));
    // A lesson from the buffer has no cell to offer in exchange, so A's cell counts as taken. Hour
    // 1 would also put ФИЗ 2 before ФИЗ 1, yet the taken cell is what gets reported.
    DragOverGrid(TfRas::TDragFrom::Buf, 1, RowOf(T(1, 1)), false);
    EXPECT_EQ(Outline(1, RowOf(T(1, 1))), ColorOf(PcCellTaken));
    EXPECT_EQ(Status(), QString::fromStdString(PlaceCheckText(PcCellTaken)));
    Leave();
}

TEST_F(DropHintsTest, TheColumnIsTintedOnlyWithTheViewOption) {
    QAction* option = Win->Action("mDropHintColumn");
    ASSERT_TRUE(option);
    EXPECT_TRUE(option->isCheckable());
    EXPECT_FALSE(option->isChecked());
    DragAOver(1, RowOf(T(1, 3)));
    EXPECT_TRUE(Grid().DropTints().empty());
    Leave();

    option->trigger();
    DragAOver(1, RowOf(T(1, 3)));
    // Tints are collected by row. A row without one reads as an invalid colour below and fails its
    // comparison.
    std::map<int, QColor> tint;
    for (const TDropMark& m : Grid().DropTints()) {
        EXPECT_EQ(m.Col, 1);
        tint[m.Row] = m.Color;
    }
    // The cursor is over hour 3 only, yet the other hours carry the verdicts that hovering over
    // them would give.
    EXPECT_EQ(tint[RowOf(T(1, 1))], ColorOf(PcOk));
    EXPECT_EQ(tint[RowOf(T(1, 2))], ColorOf(PcPrepBusy));
    EXPECT_EQ(tint[RowOf(T(1, 3))], ColorOf(PcOk));
    EXPECT_EQ(tint[RowOf(T(1, 4))], ColorOf(PcOk)); // the exchange with ФИЗ
    Leave();
    EXPECT_TRUE(Grid().DropTints().empty());
}

TEST_F(DropHintsTest, TheHintsKeepTheUndoHistory) {
    // Entries from building the schedule are dropped, which leaves the coming move to hour 3 as
    // the only step to undo.
    Ras->UndoHistory().Clear();
    ASSERT_TRUE(StartGridDrag(1, RowOf(A.Time)));
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Grid, 1, RowOf(T(1, 3)), true));
    ASSERT_EQ(Stored(A).Time, T(1, 3));
    // A second drag shows its hints over several cells and is taken back.
    DragAOverFrom(RowOf(T(1, 3)), RowOf(T(1, 5)));
    DragOverGrid(TfRas::TDragFrom::Grid, 1, RowOf(T(1, 6)), false);
    Leave();
    // A single undo must bring A from hour 3 back to hour 1. Had the hints left an entry of their
    // own, this undo would use that one up and A would stay at hour 3.
    Win->Action("mUndo")->trigger();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    EXPECT_EQ(Stored(A).Time, T(1, 1));
}
