// The categories list behind "Категории преподавателей" and the lesson types
// list behind "Типовые занятия": both edit their own grid and hand it over on
// "OK".

#include "UiSupport.h"
#include "model/Cp1251.h"
#include "ui/editors/SetKat.h"
#include "ui/editors/SetTypeZan.h"
#include "ui/widgets/EnterGrid.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Exercises two list editors that work on a grid of their own. A fixture stores a short list in
// the schedule and the dialog loads it into sg; the buttons for new, delete and standard rows
// change just the grid, OK writes it to the schedule and Cancel drops it. The lesson types dialog
// also has the combo box CB, which names the main type by its short name and follows the rows of
// the grid. The menu tests drive the dialogs through scripts queued in Dlg.
QStringList KatNames(const TRaspisaniy& ras) {
    QStringList out;
    for (int k = 1; k <= ras.KatCount; ++k)
        out << QString::fromStdString(U8(ras.Kat[k].Name.View()));
    return out;
}

// "Name/Alias" of every lesson type, in list order.
QStringList Types(const TRaspisaniy& ras) {
    QStringList out;
    for (int k = 1; k <= ras.TZCount; ++k)
        out << QString::fromStdString(U8(ras.TypeZan[k].Name.View()) + "/" +
                                      U8(ras.TypeZan[k].Alias.View()));
    return out;
}

// The main type is identified by its short name, as it is in CB and in the first argument of
// SetTypeZanList.
QString DefTZ(const TRaspisaniy& ras) {
    return QString::fromStdString(U8(ras.DefTZ.Alias.View()));
}

} // namespace

class KatTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
        Ras().SetKatList({Cp("Высшая"), Cp("Первая")});
    }
    TRaspisaniy& Ras() { return Win->R1(); }
};

TEST_F(KatTest, TheGridShowsTheCategoriesAndOkHandsThemOverSorted) {
    TfSetKat d(Ras(), Win->Dialogs(), Win.get());
    EXPECT_EQ(d.windowTitle(), "Список разрядов преподавателей");
    EXPECT_EQ(d.sg->Rows(), (QList<QStringList>{{"Высшая"}, {"Первая"}}));
    // A new row goes to the end and becomes current: after two rows that is index 2.
    d.sbNew->click();
    EXPECT_EQ(d.sg->currentRow(), 2);
    EXPECT_EQ(d.sg->Cell(2, 0), "Новая категория");
    d.sg->SetCell(2, 0, "Вторая");
    d.sbOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The grid held "Высшая", "Первая", "Вторая" in this order; the sorting happens on the way
    // into the schedule.
    EXPECT_EQ(KatNames(Ras()), QStringList({"Вторая", "Высшая", "Первая"}));
}

TEST_F(KatTest, DeleteStandardAndCancel) {
    TfSetKat d(Ras(), Win->Dialogs(), Win.get());
    d.sg->SelectRow(0);
    d.sbDel->click();
    EXPECT_EQ(d.sg->Rows(), (QList<QStringList>{{"Первая"}}));
    d.sbClear->click();
    // The standard rows replace what was in the grid instead of being added to it. The schedule
    // still has its old list, as the check after Cancel shows.
    EXPECT_EQ(d.sg->Rows(), (QList<QStringList>{{"Бк"}, {"1"}, {"2"}}));
    EXPECT_EQ(d.sg->currentRow(), 2);
    d.sbCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(KatNames(Ras()), QStringList({"Высшая", "Первая"}));
}

TEST_F(KatTest, AllRowsEmptyLeaveTheStandardThree) {
    TfSetKat d(Ras(), Win->Dialogs(), Win.get());
    // Rows without a name are dropped on OK. When none is left, the standard three take their
    // place, so the schedule does not end up without categories.
    d.sg->SetCell(0, 0, "");
    d.sg->SetCell(1, 0, "");
    d.sbOk->click();
    EXPECT_EQ(KatNames(Ras()).size(), 3);
    EXPECT_TRUE(KatNames(Ras()).contains("Бк"));
}

TEST_F(KatTest, NewStopsAtNinetyNineCategories) {
    TfSetKat d(Ras(), Win->Dialogs(), Win.get());
    // The grid starts with 2 rows, so 97 clicks fill it to 99 and the other 23 add nothing.
    for (int k = 0; k < 120; ++k)
        d.sbNew->click();
    EXPECT_EQ(d.sg->rowCount(), 99);
}

TEST_F(KatTest, TheMenuAndThePopupOpenIt) {
    for (const char* n : {"mSetKat", "btSetKat", "pmBeginData_Kat"}) {
        Dlg->Executed.clear();
        // The script is set again for each menu entry, because each pass opens the dialog anew.
        Dlg->Scripts = {[](QDialog& dlg) {
            auto& d = dynamic_cast<TfSetKat&>(dlg);
            d.sbClear->click();
            d.sbOk->click();
        }};
        A(n)->trigger();
        EXPECT_EQ(Dlg->Executed, QStringList({"fSetKat"})) << n;
        EXPECT_EQ(Ras().KatCount, 3) << n;
        // Going back to one category makes the count of 3 in the next pass prove that the dialog
        // ran, not that the earlier result was still there.
        Ras().SetKatList({Cp("Высшая")});
    }
}

class TypeZanTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
        TTypeZanRec a, b;
        a.Name = Cp("Лекция");
        a.Alias = Cp("Лек");
        b.Name = Cp("Семинар");
        b.Alias = Cp("Сем");
        // The main type is the second in the list, so a dialog that simply took the first one
        // would fail the opening test.
        Ras().SetTypeZanList(Cp("Сем"), {a, b});
    }
    TRaspisaniy& Ras() { return Win->R1(); }
};

TEST_F(TypeZanTest, OpensWithTheTypesAndTheMainType) {
    TfSetTypeZan d(Ras(), Win->Dialogs(), Win.get());
    EXPECT_EQ(d.windowTitle(), "Список типов учебных занятий");
    EXPECT_EQ(d.sg->Rows(), (QList<QStringList>{{"Лекция", "Лек"}, {"Семинар", "Сем"}}));
    EXPECT_GE(d.sg->columnWidth(0), 123);
    EXPECT_EQ(d.CB->currentText(), "Сем");
    ASSERT_EQ(d.CB->count(), 2);
    EXPECT_EQ(d.CB->itemText(0), "Лек");
    EXPECT_EQ(d.CB->maxVisibleItems(), 20);
}

TEST_F(TypeZanTest, StandardThenOkGivesTheThirteenTypes) {
    TfSetTypeZan d(Ras(), Win->Dialogs(), Win.get());
    // The standard list brings its own main type: CB goes from "Сем" to "Зан". Row 12 is the last
    // of the 13 rows.
    d.sbClear->click();
    EXPECT_EQ(d.sg->currentRow(), 12);
    EXPECT_EQ(d.CB->currentText(), "Зан");
    EXPECT_EQ(d.CB->count(), 13);
    d.sbOk->click();
    // Unlike the categories, the types keep the order of the grid: the list begins with the
    // ordinary lesson and ends with the lecture.
    EXPECT_EQ(Types(Ras()),
              QStringList({"Обычное занятие/Зан", "Семинар/Сем", "Лабораторная работа/Лаб",
                           "Коллоквиум/Клк", "Деловая игра/Дел", "Консультация/Кон", "Зачет/Зчт",
                           "Контрольная работа/Кнр", "Экзамен/Экз", "Экзамен повторный/Эк2",
                           "Открытое занятие/ОЗн", "Дополнитель.занятие/ДЗн", "Лекция/Лек"}));
    EXPECT_EQ(DefTZ(Ras()), "Зан");
}

TEST_F(TypeZanTest, TheMainTypeCannotBeDeletedUntilItIsRetyped) {
    TfSetTypeZan d(Ras(), Win->Dialogs(), Win.get());
    // Row 1 is the seminar, whose short name is the text in CB, so deleting it is refused. Once CB
    // names the lecture, the same row, still selected, can go.
    d.sg->SelectRow(1);
    d.sbDel->click();
    EXPECT_EQ(Dlg->Errors, QStringList({"Удалять основной тип занятий нельзя!"}));
    EXPECT_EQ(d.sg->rowCount(), 2);
    d.CB->setCurrentText("Лек");
    d.sbDel->click();
    EXPECT_EQ(d.sg->Rows(), (QList<QStringList>{{"Лекция", "Лек"}}));
    EXPECT_EQ(d.CB->count(), 1);
    EXPECT_EQ(d.CB->currentText(), "Лек");
}

TEST_F(TypeZanTest, NewRowsEmptyShortNamesAndCutsOnOk) {
    TfSetTypeZan d(Ras(), Win->Dialogs(), Win.get());
    d.sbNew->click();
    EXPECT_EQ(d.sg->Cell(2, 0), "Новый тип");
    EXPECT_EQ(d.sg->Cell(2, 1), "Нтп");
    EXPECT_EQ(d.CB->count(), 3);
    d.sg->SetCell(2, 0, "Очень длинное название типа");
    // On OK a name is cut to 20 characters, giving "Очень длинное назван", and a short name to 3,
    // so "Длин" becomes "Дли".
    d.sg->SetCell(2, 1, "Длин");
    d.sg->SetCell(0, 1, ""); // dropped
    d.CB->setCurrentText("нет");
    d.sbOk->click();
    EXPECT_EQ(Types(Ras()), QStringList({"Семинар/Сем", "Очень длинное назван/Дли"}));
    // A main type that names no row: the first kept row.
    EXPECT_EQ(DefTZ(Ras()), "Сем");
}

TEST_F(TypeZanTest, DeletingEveryRowLeavesTheOneOrdinaryType) {
    TfSetTypeZan d(Ras(), Win->Dialogs(), Win.get());
    // This text names no row, so neither row counts as the main type and both can be deleted.
    d.CB->setCurrentText("xyz");
    d.sg->SelectRow(0);
    d.sbDel->click();
    d.sg->SelectRow(0);
    d.sbDel->click();
    EXPECT_EQ(d.sg->rowCount(), 0);
    d.sbDel->click(); // nothing left to delete
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    // An empty grid still gives the schedule one type, and that type becomes the main one, so the
    // typed "xyz" is not kept.
    d.sbOk->click();
    EXPECT_EQ(Types(Ras()), QStringList({"Обычное занятие/Зан"}));
    EXPECT_EQ(DefTZ(Ras()), "Зан");
}

TEST_F(TypeZanTest, NewStopsAtNinetyNineTypes) {
    TfSetTypeZan d(Ras(), Win->Dialogs(), Win.get());
    for (int k = 0; k < 120; ++k)
        d.sbNew->click();
    EXPECT_EQ(d.sg->rowCount(), 99);
}

TEST_F(TypeZanTest, TheMenuAndThePopupOpenItAndCancelChangesNothing) {
    for (const char* n : {"mSetTZ", "btSetTZ", "pmBeginData_TZ"}) {
        Dlg->Executed.clear();
        Dlg->Scripts = {[](QDialog& dlg) {
            auto& d = dynamic_cast<TfSetTypeZan&>(dlg);
            // The standard list would make 13 types; the count staying at 2 shows that the changed
            // grid never reached the schedule.
            d.sbClear->click();
            d.sbCancel->click();
        }};
        A(n)->trigger();
        EXPECT_EQ(Dlg->Executed, QStringList({"fSetTypeZan"})) << n;
        EXPECT_EQ(Ras().TZCount, 2) << n;
    }
}
