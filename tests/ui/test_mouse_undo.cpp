// Undo and redo in the main window: every change the window makes is one
// named step of the command layer; "Отменить" and "Повторить" head the
// "Редактирование" menu and sit on the tool bar, captioned with the step and
// enabled only when there is one; the window hears one report per step; the
// action table refuses names it does not hold.

#include "MouseFixture.h"

#include "edit/Commands.h"
#include "engine/Optimizer.h"
#include "ui/main/ActionTable.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <functional>
#include <stdexcept>

namespace {

const std::string G1 = "ИС-11", G2 = "ИС-12";

class MouseUndo : public MouseTest {
protected:
    // A has no room and B has one, so assigning a room and clearing a room each find a lesson they
    // really change.
    const TLesson A{G1, "МАТ", 1, 1, "T1", "", T(1, 1)};
    const TLesson B{G1, "МАТ", 2, 1, "T1", "101", T(1, 3)};
    const TLesson Y{G2, "ИНФ", 1, 1, "T2", "102", T(1, 1)};

    void SetUp() override {
        MouseTest::SetUp();
        BasicData("Математика", "Информатика");
        Subject(G1, "МАТ", "Математика");
        Subject(G2, "ИНФ", "Информатика");
        Lesson(A);
        Lesson(B);
        Lesson(Y);
        // The tests expect an empty history at the start, so anything recorded while the data was
        // filled in is dropped.
        Ras->UndoHistory().Clear();
        Ready();
    }

    // Every stored field of every lesson, to compare before and after.
    std::vector<TZanRec> Lessons() {
        std::vector<TZanRec> v;
        for (int k = 1; k <= Ras->ZanCount(); ++k)
            v.push_back(Ras->Zan[k]);
        return v;
    }
    // The comparison goes position by position, so undo has to restore the order of the lessons as
    // well as their values. Unequal sizes return first, which keeps the index inside both vectors.
    static bool Same(const std::vector<TZanRec>& a, const std::vector<TZanRec>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const TZanRec &x = a[i], &y = b[i];
            if (!SameZanKey(x, y) || !(x.Time == y.Time) || !(x.Aud == y.Aud) ||
                !(x.Prep == y.Prep) || x.Fix != y.Fix || x.History != y.History)
                return false;
        }
        return true;
    }
    void OpenPopupAt(int col, const TTimePos& t) {
        RightClick(col, RowOf(t));
        QMenu* m = Win->Menu("pmGrZan");
        m->popup(Win->mapToGlobal(QPoint(100, 100)));
        QApplication::processEvents();
        m->hide();
    }
    QString Text(const char* name) { return Win->Action(name)->text(); }
    bool On(const char* name) { return Win->Action(name)->isEnabled(); }
};

} // namespace

TEST_F(MouseUndo, TheItemsHeadTheEditMenuWithTheirShortcuts) {
    const QList<QAction*> items = Win->Menu("mEdit")->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->objectName(), "mUndo");
    EXPECT_EQ(items[1]->objectName(), "mRedo");
    EXPECT_EQ(Win->Action("mUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(Win->Action("mRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(Text("mUndo"), "Отменить");
    EXPECT_EQ(Text("mRedo"), "Повторить");
    EXPECT_FALSE(On("mUndo"));
    EXPECT_FALSE(On("mRedo"));
    EXPECT_FALSE(On("btUndo"));
    EXPECT_FALSE(On("btRedo"));
}

TEST_F(MouseUndo, CaptionsAndEnabledStateFollowASequenceOfSteps) {
    const auto start = Lessons();
    ASSERT_TRUE(StartGridDrag(1, RowOf(T(1, 1))));
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Grid, 1, RowOf(T(1, 2)), true));
    ASSERT_EQ(Stored(A).Time, T(1, 2));
    // This is the state between two steps: undoing the second must come back to it, and redoing
    // the first must reach it again from start.
    const auto moved = Lessons();
    EXPECT_EQ(Text("mUndo"), "Отменить: перемещение занятия");
    EXPECT_EQ(Win->Action("btUndo")->toolTip(), "Отменить: перемещение занятия");
    EXPECT_TRUE(On("mUndo"));
    EXPECT_TRUE(On("btUndo"));
    EXPECT_FALSE(On("mRedo"));

    // The history grows to two steps, the move of A and the fixing of B. Two undos walk back to
    // moved and then to start; one redo returns to moved and leaves the fixing as the next step to
    // redo.
    OpenPopupAt(1, T(1, 3));
    Win->Action("pmGrZan_Direct")->trigger();
    ASSERT_TRUE(Stored(B).Fix);
    EXPECT_EQ(Text("mUndo"), "Отменить: закрепление занятия");

    Win->Action("mUndo")->trigger();
    EXPECT_TRUE(Same(Lessons(), moved));
    EXPECT_EQ(Text("mUndo"), "Отменить: перемещение занятия");
    EXPECT_EQ(Text("mRedo"), "Повторить: закрепление занятия");
    EXPECT_TRUE(On("mRedo"));
    EXPECT_TRUE(On("btRedo"));

    Win->Action("btUndo")->trigger();
    EXPECT_TRUE(Same(Lessons(), start));
    EXPECT_EQ(Text("mUndo"), "Отменить");
    EXPECT_FALSE(On("mUndo"));
    EXPECT_EQ(Text("mRedo"), "Повторить: перемещение занятия");

    Win->Action("mRedo")->trigger();
    EXPECT_TRUE(Same(Lessons(), moved));
    EXPECT_EQ(Text("mRedo"), "Повторить: закрепление занятия");

    // A new step drops what could be redone.
    OpenPopupAt(1, T(1, 3));
    // The mark on B is made with the fixing still waiting for redo. The history becomes move, then
    // mark, and the fixing is gone together with its caption.
    Win->Action("pmGrZan_History")->trigger();
    EXPECT_EQ(Text("mUndo"), "Отменить: отметка о проведении");
    EXPECT_FALSE(On("mRedo"));
    EXPECT_EQ(Text("mRedo"), "Повторить");
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
}

// Each command of the window is one named step that undo takes back whole,
// and the window hears one report for it.
TEST_F(MouseUndo, EveryWindowCommandIsOneNamedStep) {
    // Step is the exact name expected after the colon of the undo caption. The cases share one
    // schedule and rely on the undo at the end of each pass to put A back at (1, 1) and B at (1,
    // 3), where later cases click.
    struct TCase {
        const char* Step;
        std::function<void()> Run;
    };
    const TCase cases[] = {
        {"перемещение занятия",
         [&] {
             // A fatal assertion inside a lambda leaves only that lambda, so the loop's own checks
             // still run after it.
             ASSERT_TRUE(StartGridDrag(1, RowOf(T(1, 1))));
             ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Grid, 1, RowOf(T(1, 5)), true));
         }},
        {"обмен с буфером",
         [&] {
             // The buffer gets B first, so the dragged A has a lesson to be exchanged with.
             Ras->PutBuf(Stored(B));
             ASSERT_TRUE(StartGridDrag(1, RowOf(T(1, 1))));
             ASSERT_TRUE(DragOverBuf(TfRas::TDragFrom::Grid, true));
         }},
        {"закрепление занятия",
         [&] {
             OpenPopupAt(1, T(1, 1));
             Win->Action("pmGrZan_Direct")->trigger();
         }},
        {"удаление занятия из расписания",
         [&] {
             OpenPopupAt(1, T(1, 1));
             Win->Action("pmGrZan_Del")->trigger();
         }},
        {"очистка места проведения",
         [&] {
             // B is used because A has no room, and clearing it would change nothing.
             OpenPopupAt(1, T(1, 3));
             Win->Action("pmGrZan_DetAud_Clear")->trigger();
         }},
        {"назначение аудитории",
         [&] {
             OpenPopupAt(1, T(1, 1));
             Win->Action("pmGrZan_DetAud_Auto")->trigger();
         }},
        {"назначение аудитории",
         [&] {
             OpenPopupAt(1, T(1, 1));
             // SetAudZan is given no cell, so the popup is opened first to say which lesson is
             // meant; SetPrepZan below works the same way.
             Win->SetAudZan(TStr<10>("102"));
         }},
        {"назначение преподавателя",
         [&] {
             OpenPopupAt(1, T(1, 1));
             Win->SetPrepZan(TStr<14>("T2"));
         }},
        {"очистка расписания группы ИС-11",
         [&] {
             RightClick(1, 0);
             Win->Action("pmGr0_ClearRas")->trigger();
         }},
        {"оптимизация группы ИС-12",
         [&] {
             // Y is the lesson to be placed, since the loop takes G2 off the timetable before each
             // case.
             RightClick(2, 0);
             Win->Action("pmGr0_Optim")->trigger();
         }},
        {"удаление группы ИС-12",
         [&] {
             Dlg->OkCancel.push_back(true);
             RightClick(2, 0);
             Win->Action("pmGr0_DelGr")->trigger();
         }},
        {"глобальная оптимизация", [&] { Win->Action("mOptimRasGlobal")->trigger(); }},
        {"последовательная оптимизация всех групп",
         [&] { Win->Action("btOptimRasAll")->trigger(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Step);
        // The optimizations place what an earlier case took away.
        ClearRasGr(*Ras, Cp(G2));
        // The clearing above belongs to the preparation, so the history is emptied after it. The
        // single undo below must then leave nothing more to undo, which shows that the command
        // made exactly one step.
        Ras->UndoHistory().Clear();
        Win->setAll();
        const auto before = Lessons();
        const int groups = Ras->GrCount;
        // Emptied just before the command, so that reports from the preparation are not counted.
        M->Reports.clear();
        c.Run();
        ASSERT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
        // A command that did nothing would pass the comparison after undo, so a change is demanded
        // first.
        ASSERT_FALSE(Same(Lessons(), before)) << "the command changed the schedule";
        EXPECT_EQ(M->Reports.size(), 1u) << "one report, one refresh";
        EXPECT_EQ(Text("mUndo"), QString("Отменить: ") + c.Step);
        Win->Action("mUndo")->trigger();
        EXPECT_TRUE(Same(Lessons(), before));
        EXPECT_EQ(Ras->GrCount, groups);
        EXPECT_FALSE(On("mUndo"));
    }
}

TEST_F(MouseUndo, ADialogSessionIsOneStep) {
    M->Reports.clear();
    {
        // The object needs a name: it holds the step open until the closing brace, and its end
        // releases the one report. An unnamed temporary would be destroyed at once, before the
        // edits.
        auto step = Command::Step(*Ras, "изменение сетки часов");
        TNedRec w = Ras->Ned[1];
        w.AH = 10;
        // The edit keeps the number of rows and the addition raises it from 1 to 2, so the count
        // after undo shows that the added row is gone.
        Ras->EditNed(w, 1);
        Ras->AddNed(w);
        EXPECT_TRUE(M->Reports.empty());
    }
    EXPECT_EQ(M->Reports.size(), 1u);
    EXPECT_EQ(Text("mUndo"), "Отменить: изменение сетки часов");
    Win->Action("mUndo")->trigger();
    EXPECT_EQ(Ras->NedCount, 1);
}

TEST_F(MouseUndo, ANameOutsideTheActionTableFailsLoudly) {
    EXPECT_THROW(Win->WireCommand({"mNoSuchCommand"}, [] {}), std::invalid_argument);
    EXPECT_THROW(Win->Bind("btNoSuchButton", [] {}), std::invalid_argument);
    EXPECT_NO_THROW(Win->WireCommand({"mSetAud", "btSetAud"}, [] {}));
    EXPECT_TRUE(Win->IsWired("mSetAud"));
    // Every built action and menu is a row of the table.
    for (QAction* a : Win->findChildren<QAction*>()) {
        // Unnamed actions and separators have no name to look up in the table, so they are passed
        // over.
        if (!a->objectName().isEmpty() && !a->isSeparator()) {
            EXPECT_TRUE(HasActionDef(a->objectName())) << a->objectName().toStdString();
        }
    }
}

TEST_F(MouseUndo, LoadingAFileClearsTheHistory) {
    OpenPopupAt(1, T(1, 1));
    Win->Action("pmGrZan_Direct")->trigger();
    ASSERT_TRUE(On("mUndo"));
    Ras->FileName = Tmp.File("u.rsp");
    // Saving gives the open command a real file to read. The dialog answers are queued before the
    // trigger, because they are needed while it runs.
    Ras->SaveRas();
    Dlg->Files.push_back(QString::fromStdString(Ras->FileName));
    Dlg->YesNoCancel.push_back(TAnswer::No);
    Win->Action("mOpen")->trigger();
    // The step belonged to the schedule that was replaced, so it may not be offered for the loaded
    // one.
    EXPECT_FALSE(On("mUndo"));
    EXPECT_EQ(Text("mUndo"), "Отменить");
}
