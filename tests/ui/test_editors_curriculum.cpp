// The curriculum editor TfSetUp and the new-subject dialog TfInputNewPred:
// loading a subject into the lesson tables, the outcome of the lesson dialogs
// given back, the write-back with its room rule, the figures.

#include "EditorsFixture.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/editors/InputNewPred.h"
#include "ui/editors/SetUp.h"
#include "ui/widgets/TwoListChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Tests the editor in two stages. Opening lists the group's subjects; editing loads one subject
// into working rows, which Rows() exposes and the lesson dialogs change. Only "Записать" turns
// those rows into the lessons in Ras, which Stored reads back, so many tests compare Rows() with
// Stored() to see on which side a change has landed.
class Curriculum : public EditorTest {
protected:
    // Group ИС-11 with subject МАТ of three one-subgroup lessons, lesson 2 in
    // two subgroups; teachers П1, П2; rooms 101, 102, 103.
    void SetUp() override {
        EditorTest::SetUp();
        Group("ИС-11", "Информатика");
        TeachersAndRooms();
        Subject("ИС-11", "МАТ", "Математика", Ras->NedCount);
        Lesson({.Num = 1, .Prep = "П1", .Aud = "101", .Time = {1, 2, 3}});
        Lesson({.Num = 2, .Pg = 1, .Prep = "П1"});
        // Lesson 2 takes two records, one for each subgroup: three lesson numbers make four stored
        // lessons, the ZanCount of 4 checked below.
        Lesson({.Num = 2, .Pg = 2, .Prep = "П2"});
        Lesson({.Num = 3, .Prep = "П2"});
        // Only number 1 gets a list of possible rooms. The write-back tests rely on numbers 2 and
        // 3 having none.
        PosAud("ИС-11", "МАТ", 1, {"101", "102"});
    }
    std::unique_ptr<TfSetUp> Open() {
        // The editor is built directly and never run, so scripts queued with Next go to the
        // dialogs it opens, not to the editor itself.
        auto d = std::make_unique<TfSetUp>(*Ras, *Dlg, Win.get(), Cp("ИС-11"));
        return d;
    }
    // Opens the editing area of subject 1.
    std::unique_ptr<TfSetUp> Edit() {
        auto d = Open();
        // The button works on the selected subject, so the row is chosen first.
        d->sgPred->SelectItem(1);
        Click(*d, "sbEdit");
        EXPECT_TRUE(d->Editing());
        return d;
    }
};

} // namespace

TEST_F(Curriculum, ListsTheGroupsSubjectsAndFigures) {
    Subject("ИС-11", "ФИЗ", "Физика", Ras->NedCount);
    // A second group with a subject of its own: the two rows expected below show that only the
    // edited group's subjects are listed.
    Group("ИС-12");
    Subject("ИС-12", "ХИМ", "Химия");
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "ТАВРИЛО - Расписание - Редактирование учебного плана группы");
    ASSERT_EQ(Rows(*d, "sgPred"), 2);
    EXPECT_EQ(Cell(*d, "sgPred", 1, 0), "Математика");
    EXPECT_EQ(Cell(*d, "sgPred", 1, 2), "6"); // hours of subgroup 1: 2 + 2 + 2
    EXPECT_EQ(Cell(*d, "sgPred", 2, 0), "Физика");
    EXPECT_TRUE(d->sgPred->isColumnHidden(5));
    EXPECT_EQ(d->LGr->text(), "Группа: ИС-11");
    EXPECT_EQ(d->LSuz->text(), "Специальность: Информатика");
    EXPECT_EQ(d->LPredCount->text(), "Количество предметов в учебном плане: 2   ");
    // Still 6 with two subjects, as ФИЗ has no lessons yet, and the second subgroup of lesson 2
    // adds no hours.
    EXPECT_EQ(d->LHour->text(), "Объем основной учебной нагрузки, час: 6   ");
    EXPECT_EQ(d->lAllHour->text(), "Сумма часов: 6   ");
    // The dialog is never shown, so isVisible() would be false in any case; isVisibleTo tells
    // whether the panel would appear along with it.
    EXPECT_FALSE(d->pEdit->isVisibleTo(d.get()));
    EXPECT_FALSE(d->sbImport->isEnabled());
}

TEST_F(Curriculum, EditingLoadsTheRowsAndLocksTheSubjectList) {
    auto d = Edit();
    EXPECT_EQ(d->gbZagl->title(), "Математика");
    ASSERT_EQ(Rows(*d, "sgOsn"), 3);
    EXPECT_EQ(Cell(*d, "sgOsn", 2, 4), "2");
    // A lesson for the whole group shows a blank instead of a subgroup count of 1.
    EXPECT_EQ(Cell(*d, "sgOsn", 1, 4), "");
    const QString p1 = QString::fromStdString(U8(Ras->PrepFIO(Cp("П1"))));
    const QString p2 = QString::fromStdString(U8(Ras->PrepFIO(Cp("П2"))));
    EXPECT_EQ(Cell(*d, "sgOsn", 1, 5), p1);
    EXPECT_EQ(Cell(*d, "sgOsn", 2, 5), " (1)-" + p1 + " (2)-" + p2);
    EXPECT_EQ(Cell(*d, "sgOsn", 1, 6), "101,102,");
    // The parts are week, day, hour and room.
    EXPECT_EQ(Cell(*d, "sgOsn", 1, 7), "(1.2.3.101)");
    // One bracket for each subgroup, with question marks where nothing is placed.
    EXPECT_EQ(Cell(*d, "sgOsn", 2, 7), "(?.?.?.?)(?.?.?.?)");
    // Counts lesson numbers, not stored records: 3 although there are four, and 3 x 2 = 6 hours.
    EXPECT_EQ(d->lOsnZanPer->text(), "3");
    EXPECT_EQ(d->lOsnHourPer->text(), "6");
    EXPECT_EQ(d->gbOsn->title(), "План основных занятий на период: 2 нед.");
    // While a subject is open, the list and the closing button are locked, so that its unsaved
    // rows cannot be left behind by moving to another subject.
    EXPECT_FALSE(d->sgPred->isEnabled());
    EXPECT_FALSE(d->sbNew->isEnabled());
    EXPECT_FALSE(d->sbOk->isEnabled());
    EXPECT_TRUE(d->pEdit->isVisibleTo(d.get()));
    // A through schedule: no additional lessons, the weeks fixed.
    EXPECT_FALSE(d->gbDop->isVisibleTo(d.get()));
    EXPECT_FALSE(d->seNedCount->isEnabled());
    EXPECT_EQ(d->seNedCount->maximum(), 2);
}

// The outcome a lesson dialog gives back decides what the editor does with
// the row: 0 nothing, 1 the row, -1 every row's properties too.
TEST_F(Curriculum, LessonEditorOutcome) {
    struct TCase {
        const char* Name;
        bool Ok, Copy;
        int Outcome;
    };
    for (const TCase c : {TCase{"cancelled", false, false, 0}, TCase{"row", true, false, 1},
                          TCase{"copied", true, true, -1}}) {
        SCOPED_TRACE(c.Name);
        // Each case opens a new editor on the same stored lessons. That works because no case
        // presses "Записать", as the last check of the loop confirms.
        auto d = Edit();
        d->sgOsn->SelectItem(3);
        // -7 is no possible outcome, so a script that never ran shows in the checks below.
        int seen = -7, marker = -7;
        TZanRec handed;
        Next<TfEditZan>([&](TfEditZan& e) {
            // Copied while the dialog is alive; the checks on it run after the dialog has closed.
            handed = e.Lesson();
            marker = 0; // the marker was read before the dialog reset the field
            e.seHour->setValue(5);
            // The full name of the type is entered, while the row keeps the short one, "Сем".
            e.cbTypeZAn->setEditText("Семинар");
            e.cbPrep[1]->setCurrentIndex(0); // Иванов
            e.cbCopy->setChecked(c.Copy);
            if (c.Ok)
                Click(e, "sbOk");
            else
                Click(e, "sbCancel");
            // Read after the button and still inside the script, where the dialog object is
            // certain to exist.
            seen = e.Outcome();
        });
        Click(*d, "sbEditOsn");
        ASSERT_EQ(Dlg->Executed.last(), "fEditZan");
        EXPECT_EQ(seen, c.Outcome);
        EXPECT_EQ(marker, 0);
        EXPECT_EQ(T8(handed.Gr), "ИС-11");
        EXPECT_EQ(T8(handed.Pred), "МАТ");
        EXPECT_EQ(handed.Num, 3);
        // Lesson 3 lasts 2 hours, so the 0 is not its length: it is what the reset field holds
        // when the script starts.
        EXPECT_EQ(handed.Hours, 0); // the dialog wrote the reset field back
        const TUpRow& r3 = d->Rows().UpZan[3];
        const TUpRow& r1 = d->Rows().UpZan[1];
        EXPECT_EQ(r3.Hours, c.Ok ? 5 : 2);
        EXPECT_EQ(T8(r3.TZ), c.Ok ? "Сем" : "Лек");
        // The row had П2, and index 0 of the list picks П1, so the change can be told from the old
        // value.
        EXPECT_EQ(T8(r3.Prep[1]), c.Ok ? "П1" : "П2");
        // Copying gives the other rows the type and teachers, not the hours or times.
        EXPECT_EQ(T8(r1.TZ), c.Copy ? "Сем" : "Лек");
        EXPECT_EQ(r1.Hours, 2);
        // Lesson 1 is the only placed one, which makes it the row where a time overwritten by
        // copying would show.
        EXPECT_EQ(r1.Time[1], (TTimePos{1, 2, 3}));
        EXPECT_EQ(Cell(*d, "sgOsn", 3, 1), c.Ok ? "5" : "2");
        // Nothing reaches the lessons before "Записать".
        EXPECT_EQ(Stored("ИС-11", "МАТ", 3, 1).Hours, 2);
    }
}

TEST_F(Curriculum, TheMarkerTellsTheLessonEditorTheKindOfLesson) {
    // A typical schedule with a period of 2 weeks, since additional lessons are not offered in a
    // through one. The data is entered anew after the switch.
    Schedule(true, 2);
    Group("ИС-11");
    Subject("ИС-11", "МАТ", "Математика", 18);
    Lesson({.Num = 1});
    TZanRec dop;
    dop.Gr = Cp("ИС-11");
    dop.Pred = Cp("МАТ");
    // The same number as the main lesson, so only the mark in the dialog's label can tell the two
    // apart.
    dop.Num = 1;
    dop.Pg = 1;
    dop.Hours = 3;
    Ras->SetDopZan(dop);
    auto d = Edit();
    ASSERT_TRUE(d->gbDop->isVisibleTo(d.get()));
    ASSERT_EQ(Rows(*d, "sgDop"), 1);
    QString osn, extra;
    // This script only reads the label and presses nothing, so the main lesson stays as it was.
    Next<TfEditZan>([&](TfEditZan& e) { osn = e.lbNumZan->text(); });
    d->sgOsn->SelectItem(1);
    Click(*d, "sbEditOsn");
    // Queued after the first dialog has closed, so that each click meets its own script.
    Next<TfEditZan>([&](TfEditZan& e) {
        extra = e.lbNumZan->text();
        e.seHour->setValue(4);
        Click(e, "sbOk");
    });
    d->sgDop->SelectItem(1);
    Click(*d, "sbEditDop");
    EXPECT_EQ(osn, "1(Осн)");
    EXPECT_EQ(extra, "1(Доп)");
    EXPECT_EQ(d->Rows().UpDop[1].Hours, 4);
    // The total follows the row at once: the one additional lesson goes from 3 hours to 4.
    EXPECT_EQ(d->lDopH->text(), "4");
}

TEST_F(Curriculum, TimeEditorOutcome) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        auto d = Edit();
        d->sgOsn->SelectItem(3);
        Next<TfEditTimeZan>([&](TfEditTimeZan& e) {
            e.seNed[1]->setValue(2);
            e.seDay[1]->setValue(1);
            e.seHour[1]->setValue(4);
            e.cb[1]->setChecked(true);
            Click(e, ok ? "sbOk" : "sbCancel");
        });
        Click(*d, "sbTime");
        // The order is week, day, hour: 2, 1, 4 as entered. After a cancel the time stays
        // undefined.
        EXPECT_EQ(d->Rows().UpZan[3].Time[1], ok ? (TTimePos{2, 1, 4}) : UndefinedTime);
        EXPECT_EQ(d->Rows().UpZan[3].Fix[1], ok);
        // The dialog sets the time but no room, so the fourth part remains a question mark even
        // after sbOk.
        EXPECT_EQ(Cell(*d, "sgOsn", 3, 7), ok ? "(2.1.4.?)" : "(?.?.?.?)");
    }
}

TEST_F(Curriculum, DoubleClickOnALessonRowOpensTheTimeEditor) {
    auto d = Edit();
    d->sgOsn->SelectItem(2);
    // Model rows count from 0 and SelectItem from 1, so index row 1 is the selected lesson 2;
    // column 7 shows the times. The signal is emitted by hand because the dialog is not on screen.
    emit d->sgOsn->doubleClicked(d->sgOsn->model()->index(1, 7));
    EXPECT_EQ(Dlg->Executed.last(), "fEditTimeZan");
}

// "Записать": the rows become the subject's lessons; a room stays only when
// the lesson number lists it among its possible rooms.
TEST_F(Curriculum, WriteBackKeepsOnlyListedRooms) {
    auto d = Edit();
    // The rows are filled directly, not through the lesson dialogs, so that a room the number does
    // not list can get in and only the write-back decides on it.
    d->Rows().UpZan[1].Aud[1] = Cp("102"); // listed for number 1
    d->Rows().UpZan[3].Aud[1] = Cp("103"); // number 3 lists no rooms
    d->meAliasPred->setText("Мат");
    Click(*d, "sbPost");
    EXPECT_FALSE(d->Editing());
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 1, 1).Aud), "102");
    EXPECT_EQ(Stored("ИС-11", "МАТ", 1, 1).Time, (TTimePos{1, 2, 3}));
    // The room is dropped but the lesson stays.
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 3, 1).Aud), "");
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 2, 2).Prep), "П2");
    EXPECT_EQ(T8(Ras->Pred[1].Alias), "Мат");
    // The written rows replace the old lessons instead of adding to them: one record for number 1,
    // two for number 2, one for number 3.
    EXPECT_EQ(Ras->ZanCount(), 4);
}

TEST_F(Curriculum, AStreamRowBecomesOneLessonWhoseRoomTheGroupMustList) {
    Stream("ПОТ-1", "П2");
    // Lesson 1 is already a stream lesson: its group's room list survives the
    // write-back (a group lesson's list goes with the lesson).
    Lesson({.Num = 1, .Prep = "П1", .Aud = "101", .Time = {1, 2, 3}, .Potok = "ПОТ-1"});
    auto d = Edit();
    // Number 2 has two subgroups so far. Naming a stream must merge them into one lesson, which is
    // why subgroup 2 is looked up below.
    TUpRow& r = d->Rows().UpZan[2];
    r.Potok = Cp("ПОТ-1");
    r.Aud[1] = Cp("101"); // number 2 lists no rooms of the group
    TUpRow& r1 = d->Rows().UpZan[1];
    r1.Potok = Cp("ПОТ-1");
    r1.Aud[1] = Cp("102"); // listed by the group for number 1
    Click(*d, "sbPost");
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 2, 1).Potok), "ПОТ-1");
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 2, 1).Aud), "");
    // Stored gives a record with number 0 when there is no such lesson.
    EXPECT_EQ(Stored("ИС-11", "МАТ", 2, 2).Num, 0) << "a stream row has one subgroup";
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 1, 1).Aud), "102");
    // One record for each number: 4 before, less the second subgroup of lesson 2.
    EXPECT_EQ(Ras->ZanCount(), 3);
}

TEST_F(Curriculum, CancelDropsTheRows) {
    auto d = Edit();
    d->sgOsn->SelectItem(1);
    // Removes the selected row, while sbErOsn below empties the table whatever is selected: 3
    // rows, then 2, then 0.
    Click(*d, "sbDelOsn");
    EXPECT_EQ(Rows(*d, "sgOsn"), 2);
    Click(*d, "sbErOsn");
    EXPECT_EQ(Rows(*d, "sgOsn"), 0);
    Click(*d, "sbNewOsn");
    ASSERT_EQ(Rows(*d, "sgOsn"), 1);
    EXPECT_EQ(Cell(*d, "sgOsn", 1, 1), "1");   // DefHours
    EXPECT_EQ(Cell(*d, "sgOsn", 1, 2), "Зан"); // DefTZ
    Click(*d, "sbCancel");
    EXPECT_FALSE(d->Editing());
    // The table was emptied and refilled with one default row, yet all four lessons are still
    // stored, as nothing was written.
    EXPECT_EQ(Ras->ZanCount(), 4);
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 1, 1).Aud), "101");
}

TEST_F(Curriculum, WeeksOfATypicalSubjectScaleTheFiguresAtOnce) {
    Schedule(true, 2);
    Group("ИС-11");
    Subject("ИС-11", "МАТ", "Математика", 18);
    // Three lessons of the default 2 hours make the 6 hours per period that the figures below
    // multiply.
    for (int n = 1; n <= 3; ++n)
        Lesson({.Num = n});
    auto d = Edit();
    EXPECT_TRUE(d->seNedCount->isEnabled());
    EXPECT_EQ(d->seNedCount->maximum(), 53);
    // Weeks change by whole periods of 2, so the number of cycles stays whole.
    EXPECT_EQ(d->seNedCount->singleStep(), 2);
    EXPECT_EQ(d->seNedCount->value(), 18);
    // 18 weeks in periods of 2 are 9 cycles; the 27 lessons below are 9 x 3.
    EXPECT_EQ(d->lOsnHourAll->text(), "54"); // 9 x 6
    EXPECT_EQ(d->lOsnZanAll->text(), "27");
    d->seNedCount->setValue(20);
    EXPECT_EQ(d->lOsnHourAll->text(), "60"); // 10 x 6
    // The labels already show the new figures while the subject still has its old weeks;
    // "Записать" moves them over.
    EXPECT_EQ(Ras->Pred[1].Ned, 18);
    Click(*d, "sbPost");
    EXPECT_EQ(Ras->Pred[1].Ned, 20);
    EXPECT_EQ(Cell(*d, "sgPred", 1, 1), "20");
    EXPECT_EQ(Cell(*d, "sgPred", 1, 2), "60");
}

TEST_F(Curriculum, SubjectListDeleteAndClear) {
    Subject("ИС-11", "ФИЗ", "Физика");
    Lesson({.Pred = "ФИЗ"});
    Group("ИС-12");
    Subject("ИС-12", "ХИМ", "Химия");
    // Six lessons in all: four from SetUp, one of ФИЗ and this one. Deleting ФИЗ leaves 5, and
    // clearing the group's list leaves only this one.
    Lesson({.Gr = "ИС-12", .Pred = "ХИМ"});
    auto d = Open();
    d->sgPred->SelectItem(2);
    Click(*d, "sbDelPred");
    ASSERT_EQ(Rows(*d, "sgPred"), 1);
    EXPECT_EQ(Ras->ZanCount(), 5);
    d->sgPred->SelectItem(1);
    Click(*d, "sbClear");
    EXPECT_EQ(Rows(*d, "sgPred"), 0);
    EXPECT_EQ(Ras->GrUpSum(Cp("ИС-11")).KolPred, 0);
    EXPECT_EQ(Ras->ZanCount(), 1) << "the other group keeps its curriculum";
    // With no subject left there is nothing to select, so editing has to be off.
    EXPECT_FALSE(d->sbEdit->isEnabled());
}

// ---- new subject ---------------------------------------------------------------------

namespace {

// Checks the dialog that makes a subject with its lessons from total hours, lesson length and
// number of cycles. Each test picks the kind of schedule through Prepare, fills in the fields, and
// compares the live figures and then the lessons stored in Ras.
class NewSubject : public EditorTest {
protected:
    void Prepare(bool typical, int weeks) {
        Schedule(typical, weeks);
        Group("ИС-11", "Информатика");
        Teacher("П1", "Иванов");
        Stream("ПОТ-1", "П1");
    }
    std::unique_ptr<TfInputNewPred> Open() {
        return std::make_unique<TfInputNewPred>(*Ras, *Dlg, Win.get(), Cp("ИС-11"));
    }
    // The lessons of the one new subject, as (number, subgroup).
    std::vector<std::pair<int, int>> Lessons() {
        // Goes through every lesson of the schedule, so it describes one subject only as long as
        // no other has been added.
        std::vector<std::pair<int, int>> out;
        for (int k = 1; k <= Ras->ZanCount(); ++k)
            out.emplace_back(Ras->Zan[k].Num, Ras->Zan[k].Pg);
        return out;
    }
};

QString Loc(double v) {
    // Formats with the default locale, as the decimal sign differs between machines: 3.75 may have
    // to be matched as "3,75".
    return QLocale().toString(v, 'g', 5);
}

} // namespace

TEST_F(NewSubject, ThroughScheduleMakesOneLessonPerLength) {
    Prepare(false, 17);
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "Расписание - Ввод нового предмета");
    EXPECT_EQ(d->LZagl->text(), "Расписание сквозное, продолжительность -17нед.");
    EXPECT_EQ(d->eName->text(), "Полное название предмета(до 50 букв)");
    // The preset text is selected, so that typing replaces it.
    EXPECT_EQ(d->eName->selectedText(), d->eName->text());
    EXPECT_FALSE(d->seNed->isEnabled());
    // A through schedule is one single cycle, so the field is fixed at 1 and the figures per
    // period equal the totals.
    EXPECT_EQ(d->seNed->value(), 1);
    EXPECT_FALSE(d->lblZanPer->isEnabled());
    d->eName->setText("Математика");
    d->seHour->setValue(36);
    d->seTypeHour->setValue(2);
    // 36 hours in lessons of 2.
    EXPECT_EQ(d->lblAllZan->text(), "18");
    EXPECT_EQ(d->lblZanPer->text(), "18");
    EXPECT_EQ(d->lblHourPer->text(), "36");
    Click(*d, "sbOk");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_EQ(Ras->PredCount, 1);
    EXPECT_EQ(Ras->Pred[1].Ned, 17);
    EXPECT_EQ(Ras->ZanCount(), 18);
    EXPECT_EQ(Ras->Zan[18].Num, 18);
    EXPECT_EQ(Ras->Zan[1].Hours, 2);
    EXPECT_EQ(Ras->Zan[1].Pg, 1);
    EXPECT_EQ(T8(Ras->Zan[1].TZ), "Зан");
}

TEST_F(NewSubject, TypicalScheduleCyclesAndTheNormalisingButton) {
    Prepare(true, 2);
    auto d = Open();
    EXPECT_EQ(d->LZagl->text(), "Расписание типовое, периодичность -2нед.");
    EXPECT_TRUE(d->seNed->isEnabled());
    EXPECT_EQ(d->seNed->minimum(), 1);
    EXPECT_EQ(d->seNed->maximum(), 26); // 53 weeks div 2
    d->seHour->setValue(36);
    d->seTypeHour->setValue(2);
    d->seNed->setValue(9);
    // 36 / 2 = 18 lessons over 9 cycles give 2 in each, a whole number, so the normalising button
    // stays hidden.
    EXPECT_EQ(d->lblZanPer->text(), "2");
    EXPECT_TRUE(d->sbOrder->isHidden());
    d->seHour->setValue(30);
    d->seNed->setValue(4);
    EXPECT_EQ(d->lblAllZan->text(), Loc(15));
    // 30 / 2 = 15 lessons over 4 cycles give 3.75 in each, and 30 / 4 = 7.5 hours. A part of a
    // lesson cannot be scheduled, so the button appears.
    EXPECT_EQ(d->lblZanPer->text(), Loc(3.75));
    EXPECT_EQ(d->lblHourPer->text(), Loc(7.5));
    EXPECT_FALSE(d->sbOrder->isHidden());
    EXPECT_EQ(d->sbOrder->toolTip(), "Нормализовать продолжительность занятий");
    d->sbOrder->click();
    // 3.75 lessons become 4, and 4 lessons x 2 hours x 4 cycles = 32 hours.
    EXPECT_EQ(d->seHour->value(), 32);
    EXPECT_TRUE(d->sbOrder->isHidden());

    d->seHour->setValue(36);
    d->seNed->setValue(9);
    d->eName->setText("Физика");
    Click(*d, "sbOk");
    ASSERT_EQ(Ras->PredCount, 1);
    // The dialog asks for cycles and the subject stores weeks: 9 x 2 = 18.
    EXPECT_EQ(Ras->Pred[1].Ned, 18);
    EXPECT_EQ(Ras->ZanCount(), 2);
}

TEST_F(NewSubject, SubgroupsStreamsAndTeachers) {
    Prepare(true, 2);
    {
        auto d = Open();
        d->eName->setText("Информатика");
        d->seHour->setValue(16);
        d->seTypeHour->setValue(2);
        d->seNed->setValue(2); // 4 lessons per cycle
        d->rbPg->click();
        // The choices exclude each other: lessons by subgroups cannot be given to a stream, so its
        // list is switched off.
        EXPECT_TRUE(d->sePg->isEnabled());
        EXPECT_FALSE(d->cbPt->isEnabled());
        d->sePg->setValue(3);
        d->cbPrep->setCurrentIndex(0);
        Click(*d, "sbOk");
    }
    std::vector<std::pair<int, int>> want;
    for (int n = 1; n <= 4; ++n)
        for (int p = 1; p <= 3; ++p)
            want.emplace_back(n, p);
    EXPECT_EQ(Lessons(), want);
    EXPECT_EQ(T8(Ras->Zan[1].Prep), "П1");
    {
        auto d = Open();
        d->eName->setText("История");
        d->seHour->setValue(4);
        d->seNed->setValue(1);
        d->rbPt->click();
        // A stream has a teacher of its own, so none is chosen here.
        EXPECT_FALSE(d->cbPrep->isEnabled());
        EXPECT_FALSE(d->LPrep->isEnabled());
        EXPECT_TRUE(d->cbPt->isEnabled());
        Click(*d, "sbOk");
    }
    // The 12 from before and 4 new ones: 4 hours in one cycle with the preset lesson length of 1
    // hour.
    EXPECT_EQ(Ras->ZanCount(), 16);
    EXPECT_EQ(T8(Ras->Zan[16].Potok), "ПОТ-1");
}

TEST_F(NewSubject, ThePresetNameAddsNothingAndThePresetShortNameTakesTheCode) {
    Prepare(false, 17);
    auto d = Open();
    // The preset name adds nothing and keeps the dialog open.
    Click(*d, "sbOk");
    EXPECT_EQ(Ras->PredCount, 0);
    EXPECT_NE(d->result(), QDialog::Accepted);
    d->eName->setText("Математика");
    Click(*d, "sbOk");
    ASSERT_EQ(Ras->PredCount, 1);
    const std::string kod = T8(Ras->Pred[1].Kod);
    // The short name was left at its preset, so it is taken from the subject's code, cut to 7
    // characters.
    EXPECT_EQ(T8(Ras->Pred[1].Alias), QString::fromStdString(kod).left(7).toStdString());
    EXPECT_EQ(QString::fromStdString(T8(Ras->Pred[1].Alias)).left(3), "Мат");
}

// The subject list follows what the new-subject dialog added.
TEST_F(Curriculum, NewSubjectFromTheEditorAppearsInTheList) {
    auto d = Open();
    Next<TfInputNewPred>([&](TfInputNewPred& n) {
        EXPECT_EQ(n.LGr->text(), "ИС-11");
        n.eName->setText("Физика");
        n.seHour->setValue(4);
        n.seTypeHour->setValue(2);
        Click(n, "sbOk");
    });
    Click(*d, "sbNew");
    // The editor itself is not in the list, because Open builds it without running it.
    EXPECT_EQ(Dlg->Executed, QStringList{"fInputNewPred"});
    ASSERT_EQ(Rows(*d, "sgPred"), 2);
    EXPECT_EQ(Cell(*d, "sgPred", 2, 0), "Физика");
    EXPECT_EQ(Cell(*d, "sgPred", 2, 2), "4");
    EXPECT_EQ(d->LPredCount->text(), "Количество предметов в учебном плане: 2   ");
    // Its lessons open in the editing area.
    d->sgPred->SelectItem(2);
    Click(*d, "sbEdit");
    // 4 hours in lessons of 2 give the two rows.
    EXPECT_EQ(Rows(*d, "sgOsn"), 2);
}
