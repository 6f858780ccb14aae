// The hour grid editor behind "Сетка часов".

#include "UiSupport.h"
#include "model/DateTime.h"
#include "ui/editors/SetSetka.h"
#include "ui/widgets/RasListModel.h"

#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Weeks and list rows both count from 1, so week n is read at row n. As the tests below use them,
// column 0 holds the week number, 1 its study hours, 2 its working hours and 3 the date of its
// Monday.
QString WeekCell(TfSetSetka& d, int week, int column) {
    return d.sg->List()->Text(week, column);
}

} // namespace

class SetSetkaTest : public UiTest {
protected:
    // The base set-up runs first, then the window is made. Ras() and Open() dereference Win, so
    // neither may be called before this has finished.
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
    }
    TRaspisaniy& Ras() { return Win->R1(); }
    // The dialog edits the window's own schedule, so a test can check Ras() right after a click.
    // Win is its parent, but the returned pointer belongs to the test body and is destroyed first,
    // which takes the dialog off the parent's child list.
    std::unique_ptr<TfSetSetka> Open() {
        return std::make_unique<TfSetSetka>(Ras(), Win->Dialogs(), Win.get());
    }
    // Adds weeks through the dialog with the default day hours.
    void AddWeeks(TfSetSetka& d, int count) {
        // New has to come before the count is set: entering Adding puts eAddNed back to 1. The
        // spin box also cuts a count above its maximum, which is 53 less the weeks already there.
        d.sbNew->click();
        d.eAddNed->setValue(count);
        d.sbPost->click();
    }
};

TEST_F(SetSetkaTest, OpensBrowsingWithTheTotalsAndTheWeekList) {
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "ТАВРИЛО - Расписание - Редактирование сетки часов");
    EXPECT_EQ(d->Mode(), TfSetSetka::Browsing);
    EXPECT_EQ(d->lAllNed->text(), "Всего учебных недель: 1");
    EXPECT_EQ(d->lAllAH->text(), "Всего учебных часов:  " + QString::number(Ras().AllAH));
    EXPECT_EQ(d->lAllWH->text(), "Всего рабочих часов:  " + QString::number(Ras().AllWH));
    EXPECT_EQ(d->sg->model()->headerData(3, Qt::Horizontal).toString(), "дата ПН");
    EXPECT_EQ(d->sg->model()->rowCount(), 1);
    EXPECT_EQ(WeekCell(*d, 1, 1), QString::number(Ras().Ned[1].AH));
    // The cover hides the editing fields; only the list buttons work.
    EXPECT_EQ(d->PZagl->geometry(), d->PEdit->rect());
    EXPECT_TRUE(d->sbNew->isEnabled());
    EXPECT_FALSE(d->sbClear->isEnabled()); // one week
    EXPECT_FALSE(d->sbPost->isEnabled());
    EXPECT_FALSE(d->eAddNed->isEnabled());
    EXPECT_TRUE(d->sg->isEnabled());
}

TEST_F(SetSetkaTest, NewAddsSeveralEqualWeeksAtTheEnd) {
    auto d = Open();
    // The totals are taken before the change and compared as differences, so the test does not
    // depend on the hours of the week the schedule starts with.
    const int ah = Ras().AllAH;
    const int wh = Ras().AllWH;
    d->sbNew->click();
    EXPECT_EQ(d->Mode(), TfSetSetka::Adding);
    // While adding, the cover shrinks from the whole of PEdit to a strip 20 pixels high, which
    // uncovers the fields.
    EXPECT_EQ(d->PZagl->height(), 20);
    EXPECT_FALSE(d->sg->isEnabled());
    EXPECT_FALSE(d->sbNew->isEnabled());
    EXPECT_TRUE(d->eAddNed->isEnabled());
    // The grid holds at most 53 weeks and has one, so 53 - 1 = 52 may still be added.
    EXPECT_EQ(d->eAddNed->maximum(), 52);
    EXPECT_EQ(d->eAddNed->value(), 1);
    EXPECT_EQ(d->lParNed->text(), "Параметры недели № 2");
    // A new week gets six days of 8 working and 5 study hours and an empty Sunday: 6 * 5 = 30
    // study hours and 6 * 8 = 48 working hours.
    EXPECT_EQ(d->eAH->value(), 30);
    EXPECT_EQ(d->eW[1]->value(), 8);
    EXPECT_EQ(d->eU[6]->value(), 5);
    EXPECT_EQ(d->eW[7]->value(), 0);
    EXPECT_EQ(d->lWH->text(), "Всего рабочих часов: 48");
    d->eAddNed->setValue(3);
    d->sbPost->click();
    EXPECT_EQ(d->Mode(), TfSetSetka::Browsing);
    // An assertion that stops the test, because the loop below reads weeks 2 to 4 and their list
    // rows.
    ASSERT_EQ(Ras().NedCount, 4);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(Ras().Ned[n].AH, 30);
        EXPECT_EQ(Ras().Ned[n].WH, 48);
        EXPECT_EQ(WeekCell(*d, n, 0), QString::number(n));
    }
    // Three weeks of 30 study and 48 working hours add 90 and 144 to the totals.
    EXPECT_EQ(Ras().AllAH, ah + 90);
    EXPECT_EQ(Ras().AllWH, wh + 144);
    EXPECT_EQ(d->lAllNed->text(), "Всего учебных недель: 4");
    EXPECT_TRUE(d->sbClear->isEnabled());
}

TEST_F(SetSetkaTest, AtFiftyThreeWeeksNewIsOffAndAtFiftyTwoItAllowsOne) {
    auto d = Open();
    AddWeeks(*d, 51);
    ASSERT_EQ(Ras().NedCount, 52);
    d->sbNew->click();
    // With 52 weeks only 53 - 52 = 1 more fits. Posting it fills the grid, and New is then
    // disabled rather than refusing on click.
    EXPECT_EQ(d->eAddNed->maximum(), 1);
    d->sbPost->click();
    EXPECT_EQ(Ras().NedCount, 53);
    EXPECT_FALSE(d->sbNew->isEnabled());
}

TEST_F(SetSetkaTest, ParametersEditTheSelectedWeek) {
    auto d = Open();
    AddWeeks(*d, 2);
    d->sg->SelectItem(2);
    d->sbEdit->click();
    EXPECT_EQ(d->Mode(), TfSetSetka::Editing);
    EXPECT_EQ(d->lParNed->text(), "Параметры недели № 2");
    EXPECT_EQ(d->eAH->value(), 30);
    EXPECT_FALSE(d->eAddNed->isEnabled());
    // Emptying day 6 takes 8 working hours off the week, 48 - 8 = 40, and its 5 study hours off
    // the limit of eAH, 30 - 5 = 25. The 20 set next is below that limit, so it is stored as
    // typed.
    d->eW[6]->setValue(0);
    d->eAH->setValue(20);
    d->sbPost->click();
    EXPECT_EQ(Ras().Ned[2].WH, 40);
    EXPECT_EQ(Ras().Ned[2].AH, 20);
    // Only eW[6] was changed; the day's study hours followed it to 0, since a day can't hold more
    // study than working hours.
    EXPECT_EQ(Ras().Ned[2].Days[6].AH, 0);
    EXPECT_EQ(Ras().Ned[3].WH, 48);
    EXPECT_EQ(WeekCell(*d, 2, 2), "40");
}

TEST_F(SetSetkaTest, LoweringTheWorkingHoursLowersTheStudyHoursAndTheWeek) {
    auto d = Open();
    d->sbNew->click();
    // Day 1 falls from 8 to 3 working hours, so the week has 48 - 5 = 43, and the day's 5 study
    // hours are cut to 3.
    d->eW[1]->setValue(3);
    EXPECT_EQ(d->eU[1]->value(), 3);
    EXPECT_EQ(d->lWH->text(), "Всего рабочих часов: 43");
    // Study hours of the days: 3 + 5*5 = 28 < 30.
    EXPECT_EQ(d->eAH->value(), 28);
    d->eU[2]->setValue(9); // above its 8 working hours
    EXPECT_EQ(d->eU[2]->value(), 8);
    d->eAH->setValue(99);
    // The week's study hours are limited by the sum over the days, now 3 + 8 + 4 * 5 = 31, so 99
    // is cut to 31.
    EXPECT_EQ(d->eAH->value(), 31);
}

TEST_F(SetSetkaTest, ADayWithoutWorkingHoursShowsItsNameInMaroon) {
    auto d = Open();
    d->sbNew->click();
    EXPECT_EQ(d->DayLabel[7]->objectName(), "L7");
    EXPECT_EQ(d->DayLabel[7]->text(), "Воскресенье");
    EXPECT_EQ(d->DayLabel[7]->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(d->DayLabel[1]->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The colour follows the field at once, without a post: day 1 was black with its 8 hours and
    // turns maroon at 0.
    d->eW[1]->setValue(0);
    EXPECT_EQ(d->DayLabel[1]->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

TEST_F(SetSetkaTest, CancelWritesNothing) {
    auto d = Open();
    d->sbNew->click();
    d->sbCancel->click();
    EXPECT_EQ(d->Mode(), TfSetSetka::Browsing);
    EXPECT_EQ(Ras().NedCount, 1);
}

TEST_F(SetSetkaTest, DeleteRemovesTheLastWeekWhateverRowIsSelected) {
    auto d = Open();
    AddWeeks(*d, 1);
    d->sbNew->click();
    // The 10 hours mark week 3. After the deletion week 2 must still have 30; had the selected
    // first week been removed, the marked one would have moved down into its place.
    d->eAH->setValue(10);
    d->sbPost->click();
    ASSERT_EQ(Ras().NedCount, 3);
    d->sg->SelectItem(1);
    d->sbDel->click();
    EXPECT_EQ(Ras().NedCount, 2);
    EXPECT_EQ(Ras().Ned[2].AH, 30);
}

TEST_F(SetSetkaTest, DeletingTheOnlyWeekIsRefusedAndTheGridKeepsIt) {
    auto d = Open();
    d->sbDel->click();
    EXPECT_EQ(
        Dlg->Errors,
        QStringList({"В 5-том измерении учить детей будете? Нельзя удалять последнюю неделю"}));
    EXPECT_EQ(Ras().NedCount, 1);
}

TEST_F(SetSetkaTest, ClearAsksAndLeavesOneWeekOnlyOnOk) {
    auto d = Open();
    AddWeeks(*d, 4);
    d->sbClear->click(); // Cancel
    EXPECT_EQ(Dlg->Questions, QStringList({"Вы что так резко, вот взять и все так разом стереть? "
                                           "Вы что, стиратель что-ли?"}));
    EXPECT_EQ(Ras().NedCount, 5);
    // The answer is queued before the click, because the question is asked and answered inside it.
    Dlg->OkCancel = {true};
    d->sbClear->click();
    EXPECT_EQ(Ras().NedCount, 1);
    EXPECT_EQ(d->sg->model()->rowCount(), 1);
    EXPECT_FALSE(d->sbClear->isEnabled());
}

TEST_F(SetSetkaTest, AStartDateMovesBackToItsMondayAndTheWeeksFollow) {
    auto d = Open();
    AddWeeks(*d, 2);
    d->dtP1->setDate(QDate(2026, 9, 2)); // a Wednesday
    EXPECT_EQ(d->dtP1->date(), QDate(2026, 8, 31));
    // The date reaches the schedule straight from the field, with no post, and it is the corrected
    // Monday that is stored: 2 September less two days.
    EXPECT_EQ(Ras().StartDate, DateFromCivil(2026, 8, 31));
    EXPECT_EQ(WeekCell(*d, 1, 3), "31.08.2026");
    EXPECT_EQ(WeekCell(*d, 2, 3), "07.09.2026");
    EXPECT_EQ(WeekCell(*d, 3, 3), "14.09.2026");
}

TEST_F(SetSetkaTest, TheMenuTheToolButtonAndThePopupsOpenItAndTheWindowRefreshes) {
    for (const char* n : {"mSetSetka", "btSetSetka", "pmBeginData_Setka", "pmSetka_Edit"}) {
        Dlg->Executed.clear();
        // The script is set before the action is triggered, because it drives the dialog while
        // that call is running. The reference cast throws if the action opens a dialog of another
        // type.
        Dlg->Scripts = {[](QDialog& dlg) {
            auto& d = dynamic_cast<TfSetSetka&>(dlg);
            d.sbNew->click();
            d.sbPost->click();
            d.sbOk->click();
        }};
        // Each pass adds a week to the same schedule, so the count is compared with the one just
        // before the trigger.
        const int before = Ras().NedCount;
        ASSERT_TRUE(A(n)->isEnabled()) << n;
        A(n)->trigger();
        EXPECT_EQ(Dlg->Executed, QStringList({"fSetSetka"})) << n;
        EXPECT_EQ(Ras().NedCount, before + 1) << n;
    }
}
