// Enter on a placed lesson of the grid opens the lesson editor on it: "OK"
// brings the edit to the schedule as one undo step (undone, the saved file is
// as before), "Отмена" leaves the saved file as it was, and Enter elsewhere
// opens nothing.

#include "MouseFixture.h"
#include "model/StepNames.h"
#include "support/SavedImage.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

const std::string G1 = "ИС-11", G2 = "ИС-12";

class GridLessonEditor : public MouseTest {
protected:
    // Three lessons of МАТ for ИС-11, the second one two hours long, and one
    // lesson of ИС-12.
    const TLesson L1{G1, "МАТ", 1, 1, "T1", "101", T(1, 1)};
    const TLesson L2{G1, "МАТ", 2, 1, "T1", "101", T(1, 3), 2};
    const TLesson L3{G1, "МАТ", 3, 1, "T1", "101", T(2, 1)};
    const TLesson Other{G2, "ФИЗ", 1, 1, "T2", "102", T(1, 1)};

    void SetUp() override {
        MouseTest::SetUp();
        BasicData();
        Subject(G1, "МАТ", "Математика");
        Subject(G2, "ФИЗ", "Физика");
        for (const TLesson& l : {L1, L2, L3, Other})
            Lesson(l);
        // Lesson 2 may be held in its room (a written row keeps only a room
        // of its possible-room list).
        TPosAudRec& e = Ras->PosAud[static_cast<size_t>(++Ras->PosAudCount)];
        e.Owner = Cp(G1);
        e.Pred = Cp("МАТ");
        e.Num = 2;
        e.Aud = Cp("101");
        Ras->FileName = Tmp.File("enter.rsp");
        Ras->UndoHistory().Clear();
        Ready();
    }

    template <class T> static T* In(QDialog& d, const char* name) {
        T* w = d.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The editor shows the lesson L2: its group, subject, number, hours and teacher.
    static void ExpectFilledWithL2(QDialog& d) {
        EXPECT_EQ(d.objectName(), "fEditZan");
        EXPECT_EQ(In<QLabel>(d, "lbGr")->text(), "ИС-11");
        EXPECT_EQ(In<QLabel>(d, "lbPredmet")->text(), "Математика");
        EXPECT_EQ(In<QLabel>(d, "lbNumZan")->text(), "2");
        EXPECT_EQ(In<QSpinBox>(d, "seHour")->value(), 2);
        EXPECT_TRUE(In<QComboBox>(d, "cbPrep1")->currentText().startsWith("Иванов"))
            << In<QComboBox>(d, "cbPrep1")->currentText().toStdString();
    }
};

} // namespace

TEST_F(GridLessonEditor, EnterOpensTheEditorAndItsOkIsOneUndoStep) {
    const std::string before = SavedImage(*Ras);
    const int refreshes = Win->RefreshCount();
    Dlg->Scripts.push_back([](QDialog& d) {
        ExpectFilledWithL2(d);
        In<QComboBox>(d, "cbPrep1")->setCurrentIndex(1); // Петров
        In<QSpinBox>(d, "seHour")->setValue(3);
        In<QPushButton>(d, "sbOk")->click();
    });
    MakeCurrent(1, RowOf(T(1, 4))); // the second hour of lesson 2
    Key(Qt::Key_Return);
    ASSERT_EQ(Dlg->Executed, QStringList{"fEditZan"});
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();

    // The edit reached lesson 2 only; it keeps its place and room.
    const TZanRec z = Stored(L2);
    EXPECT_EQ(z.Prep, Cp("T2"));
    EXPECT_EQ(z.Hours, 3);
    EXPECT_EQ(z.Time, L2.Time);
    EXPECT_EQ(z.Aud, Cp("101"));
    for (const TLesson& l : {L1, L3})
        EXPECT_EQ(Stored(l).Prep, Cp("T1"));
    EXPECT_EQ(Stored(Other).Prep, Cp("T2"));
    EXPECT_EQ(Ras->ZanCount(), 4);
    EXPECT_EQ(Win->RefreshCount(), refreshes + 1) << "one refresh for the edit";

    const std::string after = SavedImage(*Ras);
    ASSERT_NE(FirstDifference(before, after), "");
    ASSERT_EQ(Ras->UndoHistory().UndoCount(), 1u);
    EXPECT_EQ(A("mUndo")->text(), QString("Отменить: ") + StepName::Lesson);
    A("mUndo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(*Ras), before), "") << "undone";
    A("mRedo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(*Ras), after), "") << "redone";
}

TEST_F(GridLessonEditor, CancelLeavesTheSavedFileAsItWas) {
    const std::string before = SavedImage(*Ras);
    const TZanRec current = Win->Selection().Lesson;
    Dlg->Scripts.push_back([](QDialog& d) {
        ExpectFilledWithL2(d);
        In<QSpinBox>(d, "seHour")->setValue(5);
        In<QPushButton>(d, "sbCancel")->click();
    });
    MakeCurrent(1, RowOf(L2.Time));
    Key(Qt::Key_Enter);
    ASSERT_EQ(Dlg->Executed, QStringList{"fEditZan"});
    EXPECT_EQ(FirstDifference(SavedImage(*Ras), before), "");
    EXPECT_EQ(Ras->UndoHistory().UndoCount(), 0u);
    EXPECT_TRUE(SameZanKey(Win->Selection().Lesson, current)) << "the window's selection stays";
}

// An empty cell, the header row and another view than the groups' open nothing.
TEST_F(GridLessonEditor, EnterElsewhereOpensNothing) {
    const std::string before = SavedImage(*Ras);
    MakeCurrent(1, RowOf(T(1, 2)));
    Key(Qt::Key_Return);
    MakeCurrent(1, 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(FirstDifference(SavedImage(*Ras), before), "");
    Win->Action("mViewPrep")->trigger();
    MakeCurrent(1, RowOf(L1.Time));
    Key(Qt::Key_Return);
    EXPECT_TRUE(Dlg->Executed.isEmpty()) << Dlg->Executed.join(",").toStdString();
    EXPECT_EQ(Ras->UndoHistory().UndoCount(), 0u);
}
