// The availability grid and the constraint fields of the teacher, room,
// group, lesson type and curriculum editors.

#include "UiSupport.h"
#include "model/Cp1251.h"
#include "support/RasBuilder.h"
#include "ui/editors/EditPrep.h"
#include "ui/editors/GrConstraints.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetTypeZan.h"
#include "ui/widgets/AvailabilityGrid.h"
#include "ui/widgets/EnterGrid.h"
#include "ui/widgets/TwoListChooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// Day and hour count from 1, the model's rows (hours) and columns (days) from 0: day 3, hour 1 is
// row 0, column 2. The point is in the coordinates of the table's viewport, so mouse events must
// be sent there.
QPoint CellCentre(const TAvailabilityGrid& g, int day, int hour) {
    return g.tbCells->visualRect(g.tbCells->model()->index(hour - 1, day - 1)).center();
}

// Follows Qt's rules for a left button drag: a move names no button but reports the left one as
// held, and a release names the left one with none held any more. sendEvent delivers at once, so
// the result can be checked on the next line.
void Mouse(QWidget* w, QEvent::Type type, const QPoint& p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Press(QWidget* w, const QPoint& p) {
    Mouse(w, QEvent::MouseButtonPress, p);
}
void Move(QWidget* w, const QPoint& p) {
    Mouse(w, QEvent::MouseMove, p);
}
void Release(QWidget* w, const QPoint& p) {
    Mouse(w, QEvent::MouseButtonRelease, p);
}
void Key(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

// Tests of the grid alone and of the editors that hold it, over a document with one group, one
// teacher and one room.
class Availability : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
        TRasBuilder b(Ras());
        b.Grid(2, 6, 8, 5, 30);
        b.Group("ИС-11");
        b.Teacher({.Kod = "П1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич", .Alias = "Ива"});
        b.Room({.Kod = "305", .Alias = "A1"});
    }
    TRaspisaniy& Ras() { return Win->R1(); }
};

TEST_F(Availability, ClickDragAndKeyboardSwitchCells) {
    // Two weeks of eight hours. The widget is sized and shown before any point is taken, since
    // visualRect depends on the table's layout.
    TAvailabilityGrid g(2, 8, nullptr);
    g.resize(400, 300);
    g.show();
    // A click switches one cell, a drag gives the cells it passes the same state.
    QWidget* v = g.tbCells->viewport();
    Press(v, CellCentre(g, 2, 1));
    Release(v, CellCentre(g, 2, 1));
    EXPECT_TRUE(g.Value().Off(1, 2, 1));
    Press(v, CellCentre(g, 3, 1));
    Move(v, CellCentre(g, 3, 2));
    Move(v, CellCentre(g, 3, 3));
    Release(v, CellCentre(g, 3, 3));
    // Looked up in week 2: with no single week selected, a switched cell counts in every week.
    for (int h = 1; h <= 3; ++h)
        EXPECT_TRUE(g.Value().Off(2, 3, h)) << h;
    EXPECT_FALSE(g.Value().Off(2, 3, 4));
    // A drag starting on an unavailable cell makes cells available again.
    Press(v, CellCentre(g, 3, 2));
    // The press made hour 2 available, so the drag gives hour 3 the same state. Hour 1 was not
    // passed and stays off.
    Move(v, CellCentre(g, 3, 3));
    Release(v, CellCentre(g, 3, 3));
    EXPECT_TRUE(g.Value().Off(1, 3, 1));
    EXPECT_FALSE(g.Value().Off(1, 3, 2));
    EXPECT_FALSE(g.Value().Off(1, 3, 3));
    // The keyboard: arrows move, Space switches.
    g.tbCells->setFocus();
    g.tbCells->setCurrentCell(4, 4); // day 5, hour 5
    // Down goes from row 4 to row 5, which is hour 6, and Space switches that cell.
    Key(g.tbCells, Qt::Key_Down);
    Key(g.tbCells, Qt::Key_Space);
    EXPECT_TRUE(g.Value().Off(1, 5, 6));
    EXPECT_EQ(g.tbCells->item(5, 4)->text(), "×");
}

TEST_F(Availability, WeekSelectorEditsTheCellsOfOneWeek) {
    TAvailabilityGrid g(2, 8, nullptr);
    g.Toggle(1, 1); // every week
    g.SetWeek(2);
    EXPECT_EQ(g.cbWeek->currentText(), "Неделя 2");
    // The every-week cell shows shaded and is not the week's own.
    EXPECT_TRUE(g.tbCells->item(0, 0)->text().isEmpty());
    EXPECT_EQ(g.tbCells->item(0, 0)->toolTip(), "недоступно во все недели");
    // With week 2 selected only that week gets day 4, hour 3, while day 1, hour 1 still counts as
    // off there although its cell has no text.
    g.Toggle(4, 3);
    EXPECT_TRUE(g.Value().Off(2, 4, 3));
    EXPECT_FALSE(g.Value().Off(1, 4, 3));
    EXPECT_TRUE(g.Value().Off(2, 1, 1));
    g.SetWeek(0);
    EXPECT_EQ(g.tbCells->item(2, 3)->text(), ""); // not off in every week
}

TEST_F(Availability, TeacherEditorStoresCellsAndDailyMaximumAsOneStep) {
    // The editor is not told which teacher to open, so the current one is set first.
    Ras().SetCurPrep(Cp("П1"));
    Ras().SetUndoEnabled(true);
    TfEditPrep d(Ras(), Win->Dialogs(), Win.get());
    ASSERT_NE(d.findChild<QWidget*>("gbAvailability"), nullptr);
    d.Availability->Toggle(2, 1);
    d.Availability->Toggle(2, 2);
    d.seDayMax->setValue(4);
    d.sbOk->click();
    const TOffHours* off = FindOff(Ras().Constraints.PrepOff, Cp("П1"));
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(off->Off(1, 2, 1) && off->Off(2, 2, 2));
    EXPECT_EQ(FindLimit(Ras().Constraints.PrepDayMax, Cp("П1")), 4);
    // Opened again, the editor shows what it stored.
    TfEditPrep again(Ras(), Win->Dialogs(), Win.get());
    EXPECT_EQ(again.seDayMax->value(), 4);
    // Compared before the second OK, which removes the teacher's stored cells.
    EXPECT_TRUE(again.Availability->Value() == *off);
    // A maximum of 0 means no limit. With both cells switched back as well, the document must keep
    // no entry for the teacher, not an empty one.
    again.seDayMax->setValue(0);
    again.Availability->Toggle(2, 1);
    again.Availability->Toggle(2, 2);
    again.sbOk->click();
    EXPECT_TRUE(Ras().Constraints.Empty());
}

TEST_F(Availability, GroupDialogStoresItsOwnLimits) {
    TfGrConstraints d(Ras(), Win->Dialogs(), Win.get(), Cp("ИС-11"));
    d.seDayMax->setValue(6);
    d.seWeekMax->setValue(28);
    d.Availability->Toggle(5, 7);
    d.sbOk->click();
    EXPECT_EQ(FindLimit(Ras().Constraints.GrDayMax, Cp("ИС-11")), 6);
    EXPECT_EQ(FindLimit(Ras().Constraints.GrWeekMax, Cp("ИС-11")), 28);
    EXPECT_TRUE(FindOff(Ras().Constraints.GrOff, Cp("ИС-11"))->Off(1, 5, 7));
}

TEST_F(Availability, RoomEditorStoresTheRoomsCells) {
    TfSetAud d(Ras(), Win->Dialogs(), Win.get());
    EXPECT_FALSE(d.gbAvailability->isEnabled()); // browsing
    d.SrcList->setCurrentRow(0);
    d.SrcList->item(0)->setSelected(true);
    // The cells can be changed only while a room is being edited, so sbEdit has to come before
    // Toggle.
    d.sbEdit->click();
    ASSERT_TRUE(d.gbAvailability->isEnabled());
    d.Availability->Toggle(1, 3);
    // sbPost alone stores the cells; the document is read while the dialog is still open.
    d.sbPost->click();
    EXPECT_TRUE(FindOff(Ras().Constraints.AudOff, Cp("305"))->Off(1, 1, 3));
}

TEST_F(Availability, LessonTypeEditorMarksTypesWithoutRoom) {
    TfSetTypeZan d(Ras(), Win->Dialogs(), Win.get());
    int row = -1;
    // The row is found by the type's short name, so the test does not depend on the order of the
    // list. Without a match row stays -1 and the assertion stops the test.
    for (int r = 0; r < d.sg->rowCount(); ++r)
        if (d.sg->Cell(r, 1) == "Лек")
            row = r;
    ASSERT_GE(row, 0);
    d.sg->setCurrentCell(row, 0);
    EXPECT_FALSE(d.cbNoRoom->isChecked());
    d.cbNoRoom->click();
    // Leaving the row and coming back shows that the check box follows the current type. This
    // needs row 0 to be another type than "Лек".
    d.sg->setCurrentCell(0, 0);
    EXPECT_FALSE(d.cbNoRoom->isChecked());
    d.sg->setCurrentCell(row, 0);
    EXPECT_TRUE(d.cbNoRoom->isChecked());
    d.findChild<QPushButton*>("sbOk")->click();
    EXPECT_EQ(Ras().Constraints.NoRoomTZ.count(Cp("Лек")), 1u);
}
