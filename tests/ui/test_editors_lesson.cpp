// The lesson editor TfEditZan and the lesson time editor TfEditTimeZan on
// a lesson and its curriculum row, as the curriculum editor hands them.

#include "EditorsFixture.h"
#include "model/TimeUtil.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/widgets/TwoListChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Drives the lesson editor and the lesson time editor against a small curriculum built in memory,
// checking what they show and what they hand back. SetUp stores one group, one subject and three
// lessons, then unpacks the subject into the table Up. A test calls Hand for a lesson, builds a
// dialog from the copies in Handed and HandedRow, works its widgets and reads Outcome and Row.
// Changes to Up must come before Hand, because the row is copied there.
class LessonDialogs : public EditorTest {
protected:
    // The base SetUp has to run first, since the helpers below fill the objects it prepares. The
    // three weeks given to Schedule come back as the upper limit of the week box in the time
    // editor.
    void SetUp() override {
        EditorTest::SetUp();
        Schedule(false, 3);
        Group("ИС-11");
        Teacher("П1", "Иванов");
        Teacher("П2", "Петров");
        Teacher("П3", "Сидоров");
        for (const char* r : {"101", "102", "103", "104"})
            Room(r);
        Stream("ПОТ-1", "П3");
        Subject("ИС-11", "МАТ", "Математика", 3);
        for (int n = 1; n <= 3; ++n)
            Lesson({.Num = n, .Prep = "П1"});
        // Lesson 1 gets its rooms out of number order on purpose: the lesson editor keeps 103
        // before 101, while the time editor sorts them. Lessons 2 and 3 have no possible rooms.
        PosAud("ИС-11", "МАТ", 1, {"103", "101"});
        TPredRec key = Ras->Pred[1];
        Up.UpZanCount = 3;
        Ras->ZanToUp(key, Up);
    }
    // The lesson and its row as the curriculum editor hands them for row n.
    void Hand(int n, int marker = 0) {
        // The row is indexed by the lesson number, so n must be one of the lessons 1 to 3 that
        // SetUp loaded. Both members are copies, and a later change to Up.UpZan does not reach
        // HandedRow.
        TZanRec z;
        z.Gr = Cp("ИС-11");
        z.Pred = Cp("МАТ");
        z.Num = n;
        z.Hours = marker;
        Handed = z;
        HandedRow = Up.UpZan[static_cast<size_t>(n)];
    }
    TUpTables Up; // the curriculum editor's tables of the subject
    TZanRec Handed;
    TUpRow HandedRow;
    static QStringList Items(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
};

} // namespace

TEST_F(LessonDialogs, LessonEditorShowsTheLessonAndItsRooms) {
    Hand(1);
    TfEditZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow);
    EXPECT_EQ(d.windowTitle(), "Редактирование свойств занятия");
    EXPECT_EQ(d.Outcome(), 0);
    EXPECT_EQ(d.lbGr->text(), "ИС-11");
    EXPECT_EQ(d.lbPredmet->text(), "Математика");
    EXPECT_EQ(d.lbNumZan->text(), "1"); // no kind in a through schedule
    EXPECT_EQ(d.seHour->value(), 2);
    EXPECT_EQ(d.cbTypeZAn->currentText(), "Лекция");
    EXPECT_TRUE(d.rbGr->isChecked());
    // The left list follows the stored order of preference, and the right list holds the remaining
    // rooms of the four.
    EXPECT_EQ(Items(d.Rooms->SrcList), QStringList({"103", "101"}));
    EXPECT_EQ(Items(d.Rooms->DstList), QStringList({"102", "104"}));
    // With the whole group chosen, one teacher box is open; the stream box and the subgroup count
    // stay shut until their radio button is clicked.
    EXPECT_TRUE(d.cbPrep[1]->isEnabled());
    EXPECT_FALSE(d.cbPrep[2]->isEnabled());
    EXPECT_FALSE(d.cbPt->isEnabled());
    EXPECT_FALSE(d.sePg->isEnabled());
    EXPECT_FALSE(d.cbCopy->isChecked());
    EXPECT_EQ(d.Rooms->sbUp->toolTip(), "Поднять аудиторию ВВЕРХ - увеличить актуальность");
}

TEST_F(LessonDialogs, RoomsMovedInArriveInReverseOrderAndOkStoresTheOrder) {
    // With no possible rooms, all four rooms start in DstList, so items 0 and 2 are 101 and 103.
    // Moving them together puts 103 on top, and OK writes that order to PosAud, which counts from
    // 1.
    Hand(2); // no possible rooms
    TfEditZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow);
    EXPECT_FALSE(d.Rooms->sbUp->isEnabled());
    EXPECT_FALSE(d.Rooms->IncludeBtn->isEnabled());
    d.Rooms->DstList->item(0)->setSelected(true); // 101
    d.Rooms->DstList->item(2)->setSelected(true); // 103
    Click(d, "ExcludeBtn");
    EXPECT_EQ(Items(d.Rooms->SrcList), QStringList({"103", "101"}));
    EXPECT_EQ(Items(d.Rooms->DstList), QStringList({"102", "104"}));
    EXPECT_TRUE(d.Rooms->sbUp->isEnabled());
    Click(d, "sbOk");
    EXPECT_EQ(d.Outcome(), 1);
    ASSERT_EQ(d.Row().PosAudCount, 2);
    EXPECT_EQ(T8(d.Row().PosAud[1]), "103");
    EXPECT_EQ(T8(d.Row().PosAud[2]), "101");
}

TEST_F(LessonDialogs, StreamTakesItsTeacherAndLeavesTheRoomsAlone) {
    Hand(1);
    TfEditZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow);
    // Choosing the stream locks the room lists and the teacher box. The row then takes teacher П3
    // from the stream in place of П1, while the rooms 103 and 101 stay in the row although their
    // lists are disabled.
    d.rbPt->click();
    EXPECT_FALSE(d.Rooms->SrcList->isEnabled());
    EXPECT_FALSE(d.Rooms->DstList->isEnabled());
    EXPECT_FALSE(d.Rooms->ExAllBtn->isEnabled());
    EXPECT_FALSE(d.cbPrep[1]->isEnabled());
    EXPECT_TRUE(d.cbPt->isEnabled());
    d.cbPt->setCurrentIndex(0);
    Click(d, "sbOk");
    EXPECT_EQ(T8(d.Row().Potok), "ПОТ-1");
    EXPECT_EQ(T8(d.Row().Prep[1]), "П3");
    EXPECT_EQ(d.Row().MaxPg, 0);
    ASSERT_EQ(d.Row().PosAudCount, 2);
    EXPECT_EQ(T8(d.Row().PosAud[1]), "103");
}

TEST_F(LessonDialogs, SubgroupsAndTypedTextsThatNameNothing) {
    Hand(1);
    TfEditZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow);
    d.rbPg->click();
    // The subgroup count decides how many teacher boxes are open: with 2, boxes 1 and 2 accept
    // input and box 3 does not. The count comes back as MaxPg.
    d.sePg->setValue(2);
    EXPECT_TRUE(d.cbPrep[2]->isEnabled());
    EXPECT_FALSE(d.cbPrep[3]->isEnabled());
    d.cbPrep[2]->setCurrentIndex(1); // Петров
    // Typed text that matches no entry is handled differently per field: the teacher falls back to
    // П1, who was in the row before, but the lesson type is emptied.
    d.cbPrep[1]->setEditText("Никто");
    d.cbTypeZAn->setEditText("Танцы");
    Click(d, "sbOk");
    EXPECT_EQ(d.Row().MaxPg, 2);
    EXPECT_EQ(T8(d.Row().Prep[1]), "П1") << "an unknown teacher keeps the previous one";
    EXPECT_EQ(T8(d.Row().Prep[2]), "П2");
    EXPECT_EQ(T8(d.Row().TZ), "") << "an unknown type leaves the type empty";
    EXPECT_EQ(T8(d.Row().Potok), "");
}

TEST_F(LessonDialogs, CancelledLessonEditorWritesNothing) {
    Hand(1);
    // Outcome is 0 even before a button is pressed, so the hours are compared with this copy to
    // show that the edited 7 reached neither the dialog's row nor the table.
    const TUpRow before = HandedRow;
    TfEditZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow);
    d.seHour->setValue(7);
    Click(d, "sbCancel");
    EXPECT_EQ(d.Outcome(), 0);
    EXPECT_EQ(d.Row().Hours, before.Hours);
    EXPECT_EQ(Up.UpZan[1].Hours, before.Hours) << "the table is the caller's";
}

// ---- time editor -----------------------------------------------------------------

TEST_F(LessonDialogs, TimeEditorShowsOneBoxPerSubgroup) {
    // The subgroups are set in the table before Hand(3), otherwise the copied row would still lack
    // them. MaxPg = 3 then shows boxes 1 to 3 of the five.
    Up.UpZan[3].MaxPg = 3;
    Up.UpZan[3].Prep[2] = Cp("П2");
    Up.UpZan[3].Prep[3] = Cp("П3");
    Hand(3);
    TfEditTimeZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow, Up);
    EXPECT_EQ(d.windowTitle(), "Место и время занятия");
    EXPECT_EQ(d.lZan->text(), "3");
    EXPECT_EQ(d.lHour->text(), "2");
    // The dialog is not shown here, so isVisible would be false for every child; isVisibleTo tells
    // whether the widget would appear together with the dialog.
    EXPECT_FALSE(d.lPotName->isVisibleTo(&d));
    EXPECT_FALSE(d.lPot->isEnabled());
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(d.gb[k]->isVisibleTo(&d), k <= 3) << k;
    EXPECT_EQ(d.gb[2]->title(), "2.-" + QString::fromStdString(U8(Ras->PrepFIO(Cp("П2")))));
    EXPECT_EQ(d.seNed[1]->maximum(), 3);
    EXPECT_EQ(d.seDay[1]->maximum(), 7);
    d.seNed[1]->setValue(1);
    d.seDay[1]->setValue(7); // Sunday: no working hours
    // The hour limit follows the chosen week and day: day 7 allows nothing above 0, and going back
    // to day 1 raises it to 8.
    EXPECT_EQ(d.seHour[1]->maximum(), 0);
    d.seDay[1]->setValue(1);
    EXPECT_EQ(d.seHour[1]->maximum(), 8);
}

// The new position of lesson k against every placed position of the other
// lessons of the subject.
TEST_F(LessonDialogs, TimeEditorOrderTest) {
    // Lesson 2 is the single placed lesson, at week 2, day 1, hour 1. Lesson 3 must come after it,
    // so {1, 3, 4} is refused and {2, 1, 2} passes; lesson 1 must come before it, so {3, 1, 1} is
    // refused and {1, 6, 8} passes.
    Up.UpZan[2].Time[1] = {2, 1, 1};
    struct TCase {
        int Num;
        TTimePos Pos;
        QString Error; // empty: accepted
    };
    const QString sameMoment = "Занятия не могут проводиться в один момент!(" +
                               QString::fromStdString(U8(TimeText({2, 1, 1}, 0))) + ")";
    const TCase cases[] = {
        {3, {1, 3, 4}, "Занятия должны проводиться последовательно!"},
        {3, {2, 1, 1}, sameMoment},
        {3, {2, 1, 2}, ""},
        {1, {3, 1, 1}, "Раньше надо проводить занятие"},
        {1, {1, 6, 8}, ""},
        {3, {1, 1, 0}, ""}, // no hour: not placed, nothing to compare
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Num);
        SCOPED_TRACE(c.Error.toStdString());
        Dlg->Errors.clear();
        Hand(c.Num);
        TfEditTimeZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow, Up);
        // Week and day go in before the hour, because they set the hour box's maximum and a spin
        // box clamps a value above it.
        d.seNed[1]->setValue(c.Pos.Ned);
        d.seDay[1]->setValue(c.Pos.Day);
        d.seHour[1]->setValue(c.Pos.Hour);
        Click(d, "sbOk");
        if (c.Error.isEmpty()) {
            EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.Outcome(), 1);
            // A position with hour 0 is accepted and comes back as UndefinedTime, so the week and
            // day entered with it are dropped.
            EXPECT_EQ(d.Row().Time[1], c.Pos.Defined() ? c.Pos : UndefinedTime);
        } else {
            EXPECT_EQ(Dlg->Errors, QStringList{c.Error});
            EXPECT_NE(d.result(), QDialog::Accepted) << "the dialog stays open";
            EXPECT_EQ(d.Outcome(), 0) << "nothing is written back";
            EXPECT_EQ(d.seNed[1]->value(), c.Pos.Ned) << "the entries stay";
        }
    }
}

TEST_F(LessonDialogs, AnyPositionWhenTheOtherLessonsAreUnplaced) {
    // Neither lesson 1 nor lesson 3 has a time, so there is nothing to compare with and a late
    // position passes. Room 104 is typed by hand, as lesson 2 has no possible rooms, and it is
    // still stored.
    Hand(2);
    TfEditTimeZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow, Up);
    d.seNed[1]->setValue(3);
    d.seDay[1]->setValue(6);
    d.seHour[1]->setValue(8);
    d.cbAud[1]->setEditText("104");
    d.cb[1]->setChecked(true);
    Click(d, "sbOk");
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    EXPECT_EQ(d.Row().Time[1], (TTimePos{3, 6, 8}));
    EXPECT_EQ(T8(d.Row().Aud[1]), "104");
    EXPECT_TRUE(d.Row().Fix[1]);
}

TEST_F(LessonDialogs, TimeEditorRoomListHoldsThePossibleRoomsSorted) {
    Hand(1);
    TfEditTimeZan d(*Ras, *Dlg, Win.get(), Handed, HandedRow, Up);
    ASSERT_EQ(d.cbAud[1]->count(), 2);
    EXPECT_EQ(d.cbAud[1]->itemText(0), "101");
    EXPECT_EQ(d.cbAud[1]->itemText(1), "103");
}
