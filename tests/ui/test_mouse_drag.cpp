// Drag and drop with the mouse: moves within a group's column at two error
// levels, swaps, streams, the header-row drop, the refused rows and columns,
// and round trips through the lesson buffer memo.

#include "MouseFixture.h"
#include "engine/Placement.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include <memory>

namespace {

const std::string G1 = "ИС-11", G2 = "ИС-12";

class MouseDrag : public MouseTest {
protected:
    const TLesson A{G1, "МАТ", 1, 1, "T1", "101", T(1, 1)};
    const TLesson B{G1, "ФИЗ", 1, 1, "T2", "102", T(1, 4)};
    const TLesson X{G2, "ИНФ", 1, 1, "T1", "103", T(1, 2)};
    const TLesson C{G1, "ХИМ", 1, 1, "T2", "", T(2, 1), 2};
    const TLesson U{G1, "ФИЗ", 2, 1, "T2", "", TTimePos{}};

    void SetUp() override {
        MouseTest::SetUp();
        BasicData();
        Room("103");
        Room("104");
        for (const char* s : {"МАТ", "ФИЗ", "ХИМ", "ИСТ"})
            Subject(G1, s, s);
        Subject(G2, "ИНФ", "Информатика");
        Subject(G2, "ИСТ", "История");
        Lesson(A);
        Lesson(B);
        Lesson(X);
        Lesson(C);
        Ready();
    }

    int Row(const TTimePos& t) { return RowOf(t); }

    // Drags the lesson in cell (col, from) of the grid onto row `to` of the same column.
    bool GridMove(int col, int fromRow, int toRow) {
        EXPECT_TRUE(StartGridDrag(col, fromRow));
        return DragOverGrid(TfRas::TDragFrom::Grid, col, toRow, true);
    }

    void ErrorLevel(const char* item) {
        Win->Action(item)->trigger();
        ASSERT_TRUE(Win->Action(item)->isChecked());
    }

    void Buffer(const TLesson& l) {
        Ras->PutBuf(Stored(l));
        Win->setAll();
    }
};

} // namespace

TEST_F(MouseDrag, TeacherBusyMovesAtLevel32AndIsRefusedAtLevel2) {
    Ras->FileName = "/tmp/moved.rsp";
    EXPECT_EQ(Win->ErLevel, 32);
    ASSERT_TRUE(GridMove(1, Row(T(1, 1)), Row(T(1, 2))));
    EXPECT_EQ(Stored(A).Time, T(1, 2));
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    // The refresh ran after the move.
    EXPECT_TRUE(Win->windowTitle().contains("/tmp/moved.rsp"));

    ErrorLevel("mNoPrep");
    EXPECT_EQ(Win->ErLevel, 2);
    ASSERT_TRUE(GridMove(1, Row(T(1, 2)), Row(T(1, 1))));
    ASSERT_TRUE(GridMove(1, Row(T(1, 1)), Row(T(1, 2))));
    EXPECT_EQ(Stored(A).Time, T(1, 1)); // the move back was free, this one is refused
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_EQ(Dlg->Errors[0],
              QString::fromStdString("Так перемещать занятие нельзя: " +
                                     PlaceCheckText(PcPrepBusy) + ", ячейка:1,1,1"));
    EXPECT_TRUE(Dlg->Errors[0].contains("преподаватель в данный момент не свободен"));
}

TEST_F(MouseDrag, DropOnAnotherLessonSwapsAndEmptiesTheBuffer) {
    Buffer(X);
    ASSERT_TRUE(GridMove(1, Row(T(1, 1)), Row(T(1, 4))));
    EXPECT_EQ(Stored(A).Time, T(1, 4));
    EXPECT_EQ(Stored(B).Time, T(1, 1));
    EXPECT_TRUE(Ras->BufZan.Gr.Empty());
    EXPECT_EQ(Buf()->toPlainText(), "Буфер обмена пуст");
}

TEST_F(MouseDrag, StreamLessonMovesWithItsGroups) {
    TPotokRec& s = Ras->Potok[static_cast<size_t>(++Ras->PotokCount)];
    s = TPotokRec{};
    s.Name = Cp("П1");
    s.Alias = Cp("П1");
    s.Prep = Cp("T2");
    const TLesson s1{G1, "ИСТ", 1, 1, "T2", "104", T(1, 6), 1, "П1"};
    const TLesson s2{G2, "ИСТ", 1, 1, "T2", "104", T(1, 6), 1, "П1"};
    Lesson(s1);
    Lesson(s2);
    Win->setAll();
    ASSERT_TRUE(GridMove(1, Row(T(1, 6)), Row(T(1, 7))));
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    EXPECT_EQ(Stored(s1).Time, T(1, 7));
    EXPECT_EQ(Stored(s2).Time, T(1, 7));
}

TEST_F(MouseDrag, HeaderRowDropUnplaces) {
    ErrorLevel("mNoAud"); // the strictest level lets an unplacing through
    ASSERT_TRUE(GridMove(1, Row(T(1, 1)), 0));
    EXPECT_FALSE(Stored(A).Time.Defined());
    EXPECT_EQ(Stored(A).Time, TTimePos{});
    EXPECT_TRUE(Dlg->Errors.isEmpty());
}

TEST_F(MouseDrag, SeparatorRowsAndOtherColumnsAreRefused) {
    ASSERT_TRUE(StartGridDrag(1, Row(T(1, 1))));
    EXPECT_FALSE(DragOverGrid(TfRas::TDragFrom::Grid, 1, Row(T(2, 0)), false));
    EXPECT_FALSE(DragOverGrid(TfRas::TDragFrom::Grid, 2, Row(T(1, 3)), false));
    EXPECT_FALSE(DragOverGrid(TfRas::TDragFrom::Grid, 0, Row(T(1, 3)), false));
    EXPECT_TRUE(DragOverGrid(TfRas::TDragFrom::Grid, 1, Row(T(1, 3)), false));
    // A drop that reaches the grid anyway is checked again.
    Win->GridDrop(TfRas::TDragFrom::Grid, At(1, Row(T(2, 0))));
    EXPECT_EQ(Stored(A).Time, T(1, 1));
}

TEST_F(MouseDrag, TwoHourLessonOntoItsOwnSecondHourDoesNothing) {
    Buffer(B);
    ASSERT_TRUE(GridMove(1, Row(T(2, 1)), Row(T(2, 2))));
    EXPECT_EQ(Stored(C).Time, T(2, 1));
    // No move ran: the buffer was not emptied.
    EXPECT_EQ(Ras->BufZan.Pred, Cp("ФИЗ"));
}

TEST_F(MouseDrag, GridToBufferAndBackToAnEmptyCell) {
    EXPECT_FALSE(StartBufDrag()); // nothing to drag from an empty buffer
    ASSERT_TRUE(StartGridDrag(1, Row(T(1, 1))));
    ASSERT_TRUE(DragOverBuf(TfRas::TDragFrom::Grid, true));
    EXPECT_TRUE(SameZanKey(Ras->BufZan, Stored(A)));
    EXPECT_EQ(Stored(A).Time, T(1, 1)); // the lesson stays where it is
    EXPECT_TRUE(Buf()->toPlainText().startsWith("ГРУППА: ИС-11\nПРЕДМЕТ: МАТ"));
    EXPECT_EQ(Buf()->palette().color(QPalette::Base), QColor(Qt::green));

    ASSERT_TRUE(StartBufDrag());
    // Another group's column and a day separator row refuse the buffer lesson.
    EXPECT_FALSE(DragOverGrid(TfRas::TDragFrom::Buf, 2, Row(T(1, 5)), false));
    EXPECT_FALSE(DragOverGrid(TfRas::TDragFrom::Buf, 1, Row(T(1, 0)), false));
    Win->GridDrop(TfRas::TDragFrom::Buf, At(1, Row(T(1, 0))));
    EXPECT_EQ(Stored(A).Time, T(1, 1));
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Buf, 1, Row(T(1, 5)), true));
    EXPECT_EQ(Stored(A).Time, T(1, 5));
    EXPECT_TRUE(Ras->BufZan.Gr.Empty());
    EXPECT_EQ(Buf()->toPlainText(), "Буфер обмена пуст");
}

// The platform reports the moves of a drag only to a widget that let it in;
// a drag from the memo enters the grid wherever the mouse crosses its edge.
TEST_F(MouseDrag, ADragEnteringWhereItMayNotDropStillReachesACellThatTakesIt) {
    Buffer(A);
    QWidget* vp = Grid().viewport();
    std::unique_ptr<QMimeData> data(LessonDragData(TfRas::TDragFrom::Buf));
    const QPoint refused = At(2, Row(T(1, 5))); // another group's column
    QDragEnterEvent enter(refused, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent over(refused, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &over);
    EXPECT_FALSE(over.isAccepted());
    const QPoint taken = At(1, Row(T(1, 5)));
    QDragMoveEvent move(taken, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(taken), Qt::MoveAction, data.get(), Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
    EXPECT_EQ(Stored(A).Time, T(1, 5));
    // A drag of something else is not let in at all.
    QMimeData text;
    text.setText("ИС-11");
    QDragEnterEvent foreign(taken, Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &foreign);
    EXPECT_FALSE(foreign.isAccepted());
}

TEST_F(MouseDrag, BufferLessonOnAnOccupiedCellChangesNothing) {
    Buffer(A);
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Buf, 1, Row(T(1, 4)), true));
    EXPECT_EQ(Stored(A).Time, T(1, 1));
    EXPECT_EQ(Stored(B).Time, T(1, 4));
    EXPECT_TRUE(Ras->BufZan.Gr.Empty());
}

TEST_F(MouseDrag, BufferLessonOnTheHeaderRowTradesPlacesWithAnUnplacedLesson) {
    Lesson(U);
    Buffer(A);
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Buf, 1, 0, true));
    EXPECT_FALSE(Stored(A).Time.Defined());
    EXPECT_EQ(Stored(U).Time, T(1, 1));
    EXPECT_TRUE(Ras->BufZan.Gr.Empty());
}

TEST_F(MouseDrag, GridLessonOntoTheBufferSwapsWithTheBufferLesson) {
    Buffer(A);
    ASSERT_TRUE(StartGridDrag(1, Row(T(1, 4))));
    ASSERT_TRUE(DragOverBuf(TfRas::TDragFrom::Grid, true));
    EXPECT_EQ(Stored(A).Time, T(1, 4));
    EXPECT_EQ(Stored(B).Time, T(1, 1));
    EXPECT_TRUE(SameZanKey(Ras->BufZan, Stored(B)));
    EXPECT_EQ(Ras->BufZan.Time, T(1, 1));
}

TEST_F(MouseDrag, BufferRefusesAnotherGroupAndItsOwnDrag) {
    Buffer(A);
    ASSERT_TRUE(StartGridDrag(2, Row(T(1, 2))));
    EXPECT_FALSE(DragOverBuf(TfRas::TDragFrom::Grid, false));
    EXPECT_FALSE(DragOverBuf(TfRas::TDragFrom::Buf, false));
    // The same lesson again: the times are equal and nothing is exchanged.
    ASSERT_TRUE(StartGridDrag(1, Row(T(1, 1))));
    ASSERT_TRUE(DragOverBuf(TfRas::TDragFrom::Grid, true));
    EXPECT_TRUE(SameZanKey(Ras->BufZan, Stored(A)));
    EXPECT_EQ(Stored(A).Time, T(1, 1));
}

TEST_F(MouseDrag, AForeignDragIsIgnored) {
    QMimeData data;
    data.setText("ИС-11");
    QDragMoveEvent move(At(1, Row(T(1, 5))), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid().viewport(), &move);
    EXPECT_FALSE(move.isAccepted());
}

// The window's own drag, run by the platform: offscreen it ends at once
// without a drop, and the lesson stays where it was.
TEST_F(UiTest, RealDragEndsWithoutADropOffscreen) {
    NewWindow();
    TRaspisaniy& ras = Win->R1();
    ASSERT_EQ(ras.GrCount, 0);
    TRasBuilder(ras).Group("ИС-11").Place(
        {.Gr = "ИС-11", .Pred = "МАТ", .Time = T(1, 1), .TZ = ""});
    Win->resize(800, 600);
    Win->show();
    Win->setAll();
    auto& g = *static_cast<TRaspGrid*>(Win->Grid());
    const QPoint p = g.CellRect(1, 2).topLeft() + QPoint(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(g.viewport()->mapToGlobal(p)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &press);
    const QPoint q = p + QPoint(0, 60);
    QMouseEvent move(QEvent::MouseMove, QPointF(q), QPointF(g.viewport()->mapToGlobal(q)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &move);
    EXPECT_EQ(ras.Zan[1].Time, T(1, 1));
}

TEST_F(MouseDrag, UnavailableTeacherBlocksUntilItsItemIsUnchecked) {
    // T2 (lesson B) is unavailable at hour 3 of day 1 in every week.
    Ras->Constraints.PrepOff[Cp("T2")].Set(0, T(1, 3).Day, T(1, 3).Hour, true);
    Win->setAll();
    for (const char* item :
         {"mNoPrepOff", "mNoGrOff", "mNoAudOff", "mNoPrepDayMax", "mNoGrOwnLimit"})
        EXPECT_TRUE(Win->Action(item)->isChecked()) << item; // on by default
    ASSERT_TRUE(GridMove(1, Row(T(1, 4)), Row(T(1, 3))));
    EXPECT_EQ(Stored(B).Time, T(1, 4));
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(Dlg->Errors[0].contains("преподаватель недоступен в эти часы"));

    Win->Action("mNoPrepOff")->trigger();
    EXPECT_FALSE(Win->Action("mNoPrepOff")->isChecked());
    ASSERT_TRUE(GridMove(1, Row(T(1, 4)), Row(T(1, 3))));
    EXPECT_EQ(Stored(B).Time, T(1, 3));
    EXPECT_EQ(Dlg->Errors.size(), 1);
}
