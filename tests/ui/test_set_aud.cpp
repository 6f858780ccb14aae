// The rooms editor behind "Список аудиторий": room lines, the buffer, one room
// at a time.

#include "UiSupport.h"
#include "model/Cp1251.h"
#include "ui/editors/SetAud.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Checks the fixed-width text line of a room and the dialog that edits the schedule's rooms.
// SrcList shows the rooms in the schedule and DstList the buffer: moving a room to the buffer
// takes it out of the schedule at once, and moving it back adds it again, which can be refused.
// The dialog is either browsing, entering a new room or editing one, and the mode decides which
// controls are enabled. The fixture puts three rooms into the schedule before a test opens the
// dialog; Dlg records the errors and the dialogs run.
TAudRec Room(const char* kod, const char* alias, const char* name, int v) {
    TAudRec a;
    a.KodAud = Cp(kod);
    a.Alias = Cp(alias);
    a.Name = Cp(name);
    a.V = v;
    return a;
}

QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Keeps the order in which the schedule stores the rooms, counted from 1, so comparing the result
// checks the sorting as well as the contents.
QStringList Codes(const TRaspisaniy& ras) {
    QStringList out;
    for (int k = 1; k <= ras.AudCount; ++k)
        out << QString::fromStdString(U8(ras.Aud[k].KodAud.View()));
    return out;
}

// Without a row the click lands near the top left corner, which works on an empty list. With a row
// it lands in the middle of the item's rectangle. The event goes to the viewport because that is
// where an item view receives its mouse events.
void DoubleClick(QListWidget* list, int row = -1) {
    const QPoint at = row < 0 ? QPoint(5, 5) : list->visualItemRect(list->item(row)).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at),
                    QPointF(list->viewport()->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &dbl);
}

// Clearing first makes the given rows the whole selection. Rows count from 0 here, while the rooms
// in the schedule count from 1.
void Select(QListWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int r : rows)
        list->item(r)->setSelected(true);
}

} // namespace

TEST(RoomLine, FixedColumnsAndBack) {
    const QString line = AudToStr(Room("101", "Лаб", "Химическая ", 25));
    // The columns are 10 for the code, 4 for the short name and 20 for the name, each followed by
    // a blank, so the capacity starts at 10+1+4+1+20+1 = 37. Two digits of capacity make 39
    // characters.
    EXPECT_EQ(line.size(), 39);
    EXPECT_EQ(line.mid(0, 3), "101");
    EXPECT_EQ(line.mid(11, 3), "Лаб");
    EXPECT_EQ(line.mid(16, 11), "Химическая ");
    EXPECT_EQ(line.mid(37), "25");
    const TAudRec back = StrToAud(line);
    EXPECT_EQ(back.KodAud, Cp("101"));
    EXPECT_EQ(back.Alias, Cp("Лаб"));
    // The trailing blank of the name is lost on the way back, since it looks the same as the
    // padding of the column.
    EXPECT_EQ(back.Name, Cp("Химическая"));
    EXPECT_EQ(back.V, 25);
    // Full fields still leave one blank between the columns.
    const QString full = AudToStr(Room("1234567890", "АБВГ", "12345678901234567890", 999));
    EXPECT_EQ(full, "1234567890 АБВГ 12345678901234567890 999");
    EXPECT_EQ(StrToAud(full).V, 999);
    // A negative capacity is written as 0.
    EXPECT_TRUE(AudToStr(Room("1", "", "", -5)).endsWith(" 0"));
    EXPECT_EQ(AudToStr(Room("1", "", "", 0)).mid(37), "0");
    // A capacity of four digits (from a schedule file) survives the line.
    EXPECT_EQ(StrToAud(AudToStr(Room("1", "", "", 1500))).V, 1500);
    // Lines match by room code alone: the first pair differs in every other field and still
    // matches. The second pair shows that the whole code counts, since "101" is just the beginning
    // of "1010".
    EXPECT_TRUE(SovAud({AudToStr(Room("101", "x", "y", 1))}, AudToStr(Room("101", "", "", 0))));
    EXPECT_FALSE(SovAud({AudToStr(Room("101", "", "", 0))}, AudToStr(Room("1010", "", "", 0))));
}

class SetAudTest : public UiTest {
protected:
    // The rooms go in as 201, 101, 301 but are kept sorted by code. The tests rely on this: row 0
    // is 101, row 1 is 201 and row 2 is 301.
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
        Ras().AddAud(Room("201", "Физ", "Физика", 30));
        Ras().AddAud(Room("101", "Хим", "Химия", 25));
        Ras().AddAud(Room("301", "", "Спортзал", 100));
    }
    TRaspisaniy& Ras() { return Win->R1(); }
    // The test's local pointer owns the dialog, so the dialog is destroyed before the fixture's
    // window that was passed to it.
    std::unique_ptr<TfSetAud> Open() {
        return std::make_unique<TfSetAud>(Ras(), Win->Dialogs(), Win.get());
    }
};

TEST_F(SetAudTest, OpensBrowsingWithTheScheduleRoomsAndAnEmptyBuffer) {
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "ТАВРИЛО - Расписание - Редактирование списка аудиторий");
    EXPECT_EQ(Texts(d->SrcList), QStringList({AudToStr(Ras().Aud[1]), AudToStr(Ras().Aud[2]),
                                              AudToStr(Ras().Aud[3])}));
    EXPECT_EQ(d->DstList->count(), 0);
    EXPECT_TRUE(QFontInfo(d->SrcList->font()).fixedPitch());
    EXPECT_EQ(d->Mode(), TfSetAud::Browsing);
    EXPECT_FALSE(d->eKodAud->isEnabled());
    EXPECT_FALSE(d->sbPost->isEnabled());
    EXPECT_TRUE(d->IncludeBtn->isEnabled());
    EXPECT_FALSE(d->ExcludeBtn->isEnabled());
    EXPECT_FALSE(d->sbClear->isEnabled());
    EXPECT_FALSE(d->sbImport->isEnabled());
    EXPECT_EQ(d->IncludeBtn->toolTip(), "Удалить из расписания в буфер аудиторию");
    EXPECT_EQ(d->eV->maximum(), 999);
    EXPECT_EQ(d->eKodAud->maxLength(), 10);
    EXPECT_EQ(d->eAlias->maxLength(), 4);
    EXPECT_EQ(d->eName->maxLength(), 20);
}

TEST_F(SetAudTest, NewRoomIsEnteredAndTakesItsPlaceInTheList) {
    auto d = Open();
    d->sbNew->click();
    EXPECT_EQ(d->Mode(), TfSetAud::Entering);
    EXPECT_EQ(d->pEdit->title(), "Ввод новой аудитории");
    EXPECT_EQ(d->eKodAud->text(), "название");
    EXPECT_EQ(d->eAlias->text(), "НАЗВ");
    EXPECT_EQ(d->eName->text(), "назначение");
    EXPECT_EQ(d->eV->value(), 30);
    EXPECT_TRUE(d->eKodAud->isEnabled());
    EXPECT_FALSE(d->SrcList->isEnabled());
    EXPECT_FALSE(d->IncludeBtn->isEnabled());
    EXPECT_FALSE(d->sbNew->isEnabled());
    d->eKodAud->setText("150");
    d->sbPost->click();
    EXPECT_EQ(d->Mode(), TfSetAud::Browsing);
    // The new code sorts between 101 and 201, which is why its line is expected at row 1 of the
    // list rather than at the end.
    EXPECT_EQ(Codes(Ras()), QStringList({"101", "150", "201", "301"}));
    EXPECT_EQ(d->SrcList->item(1)->text(), AudToStr(Room("150", "НАЗВ", "назначение", 30)));
    EXPECT_TRUE(d->eKodAud->text().isEmpty());
    EXPECT_EQ(d->eV->value(), 0);
    EXPECT_EQ(d->pEdit->title(), "Редактирование параметров аудитории");
}

TEST_F(SetAudTest, ARoomNameAlreadyPresentIsRefusedAndTheFieldsStay) {
    auto d = Open();
    d->sbNew->click();
    d->eKodAud->setText("101");
    d->sbPost->click();
    EXPECT_EQ(Dlg->Errors, QStringList({"Аудитория 101 уже есть в списке"}));
    EXPECT_EQ(d->Mode(), TfSetAud::Entering);
    EXPECT_EQ(d->eKodAud->text(), "101");
    EXPECT_EQ(Ras().AudCount, 3);
}

TEST_F(SetAudTest, ParametersEditTheFirstSelectedRoomButNotItsName) {
    auto d = Open();
    Select(d->SrcList, {1, 2});
    d->sbEdit->click();
    EXPECT_EQ(d->Mode(), TfSetAud::Editing);
    EXPECT_EQ(d->eKodAud->text(), "201");
    EXPECT_FALSE(d->eKodAud->isEnabled());
    EXPECT_TRUE(d->eAlias->isEnabled());
    EXPECT_FALSE(d->SrcList->isEnabled());
    EXPECT_FALSE(d->DstList->isEnabled());
    EXPECT_FALSE(d->ExAllBtn->isEnabled());
    d->eName->setText("Физика и астрономия");
    d->eV->setValue(32);
    d->sbPost->click();
    const TAudRec a = Ras().GetAud(Cp("201"));
    EXPECT_EQ(a.Name, Cp("Физика и астрономия"));
    EXPECT_EQ(a.V, 32);
    EXPECT_EQ(d->SrcList->item(1)->text(), AudToStr(a));
}

TEST_F(SetAudTest, ParametersOnAnEmptyListEnterANewRoom) {
    for (const char* k : {"101", "201", "301"})
        Ras().DelAud(Cp(k));
    auto d = Open();
    EXPECT_FALSE(d->sbEdit->isEnabled());
    // The edit button is disabled on an empty list, yet a double click still leads somewhere: it
    // starts the entry of a new room.
    DoubleClick(d->SrcList);
    EXPECT_EQ(d->Mode(), TfSetAud::Entering);
    EXPECT_EQ(d->eKodAud->text(), "название");
}

TEST_F(SetAudTest, ADoubleClickOnARoomOpensItForEditing) {
    auto d = Open();
    // The list is shown first so that it is laid out and the row has a real rectangle to click in.
    d->show();
    Select(d->SrcList, {2});
    DoubleClick(d->SrcList, 2);
    EXPECT_EQ(d->Mode(), TfSetAud::Editing);
    EXPECT_EQ(d->eKodAud->text(), "301");
    EXPECT_EQ(d->eV->value(), 100);
}

TEST_F(SetAudTest, CancelWritesNothing) {
    auto d = Open();
    Select(d->SrcList, {0});
    d->sbEdit->click();
    d->eV->setValue(5);
    d->sbCancel->click();
    EXPECT_EQ(d->Mode(), TfSetAud::Browsing);
    EXPECT_EQ(Ras().GetAud(Cp("101")).V, 25);
}

TEST_F(SetAudTest, RoomsMoveToTheBufferAndBack) {
    auto d = Open();
    // Rows 0 and 2 are rooms 101 and 301, which leaves 201 alone in the schedule.
    Select(d->SrcList, {0, 2});
    d->IncludeBtn->click();
    EXPECT_EQ(Codes(Ras()), QStringList({"201"}));
    EXPECT_EQ(d->DstList->count(), 2);
    EXPECT_TRUE(d->sbClear->isEnabled());
    EXPECT_TRUE(d->ExcludeBtn->isEnabled());
    d->ExAllBtn->click();
    EXPECT_EQ(Codes(Ras()), QStringList({"101", "201", "301"}));
    EXPECT_EQ(d->DstList->count(), 0);
    EXPECT_EQ(Texts(d->SrcList)[0], AudToStr(Room("101", "Хим", "Химия", 25)));
    d->IncAllBtn->click();
    EXPECT_EQ(Ras().AudCount, 0);
    EXPECT_FALSE(d->IncludeBtn->isEnabled());
    EXPECT_FALSE(d->sbEdit->isEnabled());
    d->sbClear->click();
    EXPECT_EQ(d->DstList->count(), 0);
    // Moving rooms about and clearing the buffer does not count as an import.
    EXPECT_FALSE(d->Imported());
}

TEST_F(SetAudTest, TheBufferKeepsOneLinePerRoomName) {
    auto d = Open();
    Select(d->SrcList, {0});
    d->IncludeBtn->click();
    // A room of the same name enters the schedule again and goes back.
    Ras().AddAud(Room("101", "Нов", "Другая", 10));
    // The dialog does not notice a room added straight to the schedule, so its line is put into
    // the list by hand. The buffer already holds a line for 101 and must end up with one, not two.
    d->SrcList->insertItem(0, AudToStr(Room("101", "Нов", "Другая", 10)));
    Select(d->SrcList, {0});
    d->IncludeBtn->click();
    EXPECT_EQ(d->DstList->count(), 1);
    EXPECT_EQ(Ras().FindAud(Cp("101")), -1);
}

TEST_F(SetAudTest, ARefusalWhileMovingIntoTheScheduleStopsAtThatRoom) {
    auto d = Open();
    d->IncAllBtn->click();
    // "201" comes into the schedule by another way, so moving it back is refused.
    Ras().AddAud(Room("201", "", "", 0));
    // The buffer holds 101, 201, 301 and is worked through in that order: 101 goes back, 201 is
    // refused, and 301 is not tried. SrcList shows 101 alone because the 201 now in the schedule
    // was added without the dialog.
    d->ExAllBtn->click();
    EXPECT_EQ(Dlg->Errors, QStringList({"Аудитория 201 уже есть в списке"}));
    EXPECT_EQ(Codes(Ras()), QStringList({"101", "201"}));
    EXPECT_EQ(Texts(d->SrcList), QStringList({AudToStr(Room("101", "Хим", "Химия", 25))}));
    EXPECT_EQ(d->DstList->count(), 2); // the refused room and the one after it
}

TEST_F(SetAudTest, TheMenuAndThePopupOpenItAndTheWindowRefreshes) {
    for (const char* n : {"mSetAud", "btSetAud", "pmBeginData_Aud"}) {
        Dlg->Executed.clear();
        A(n)->trigger();
        EXPECT_EQ(Dlg->Executed, QStringList({"fSetAud"})) << n;
    }
    // The fixture added the rooms straight to the schedule, so the window is refreshed by hand.
    // Asserting that the action is enabled now gives meaning to the check that it is disabled at
    // the end.
    Win->setAll();
    ASSERT_TRUE(A("btRezAud")->isEnabled());
    // The script runs on the dialog that the action opens, before trigger() returns. The cast to a
    // reference throws if some other dialog was opened.
    Dlg->Scripts = {[](QDialog& dlg) {
        auto& d = dynamic_cast<TfSetAud&>(dlg);
        d.IncAllBtn->click();
        d.sbOk->click();
    }};
    A("mSetAud")->trigger();
    EXPECT_EQ(Ras().AudCount, 0);
    // The refresh after the dialog: without rooms there is no rooms view.
    EXPECT_FALSE(A("btRezAud")->isEnabled());
}
