// The "Замены" window, driven by objectName: an absence lists the teacher's
// lessons as affected, a suggestion is taken with one click as one undo step,
// undo shows at once, a busy substitute is given only after the warning, the
// lesson's other changes, and the grid showing the week as changed.

#include "UiSupport.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "support/RasBuilder.h"
#include "ui/changes/Changes.h"
#include "ui/main/Ras1.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <functional>

namespace {

// Two weeks from Monday 11.01.2027. On Monday at hour 1 ИС-11 has Математика
// with Иванов (P1) in 101 and ИС-12 has Математика with Петров (P2) in 102;
// Сидоров (P3) teaches Физика in ИС-11 at hour 2 and is free at hour 1.
class ChangesWindow : public UiTest {
public:
    // Day number of the first date of the hour grid. Other dates are counted from it: Monday + 8
    // is 19.01.2027.
    int Monday = 0;

    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
        TRasBuilder b(Win->R1());
        b.New(false).Grid(2, 5, 4, 4, 20).StartDate(DateFromCivil(2027, 1, 11));
        Monday = DayNumber(DateFromCivil(2027, 1, 11));
        b.Group("ИС-11").Group("ИС-12");
        b.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич", .Alias = "Ив"});
        b.Teacher(
            {.Kod = "P2", .Fam = "Петров", .Imya = "Пётр", .Otch = "Павлович", .Alias = "Пт"});
        b.Teacher(
            {.Kod = "P3", .Fam = "Сидоров", .Imya = "Семён", .Otch = "Сергеевич", .Alias = "Ср"});
        b.Room({.Kod = "101", .Alias = "101"}).Room({.Kod = "102", .Alias = "102"});
        b.Room({.Kod = "103", .Alias = "103"});
        b.Subject({.Gr = "ИС-11", .Kod = "МАТ", .Name = "Математика", .Alias = "Мат", .Ned = 2});
        b.Subject({.Gr = "ИС-11", .Kod = "ФИЗ", .Name = "Физика", .Alias = "Физ", .Ned = 2});
        b.Subject({.Gr = "ИС-12", .Kod = "МАТ", .Name = "Математика", .Alias = "Мат", .Ned = 2});
        // Time is week, day, hour. The suggestion and warning tests rest on these times: P2 must
        // be teaching when P1's lesson is held, and P3 must not. All three lessons lie on the same
        // Monday, so the full list of that day has three rows.
        b.Place({.Gr = "ИС-11", .Pred = "МАТ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
        b.Place({.Gr = "ИС-12", .Pred = "МАТ", .Prep = "P2", .Aud = "102", .Time = {1, 1, 1}});
        b.Place({.Gr = "ИС-11", .Pred = "ФИЗ", .Prep = "P3", .Aud = "101", .Time = {1, 1, 2}});
        // The lessons went straight into the document, so the main window is brought up to date
        // before its command is used.
        Win->setAll();
        A("mChanges")->trigger();
        W_ = Win->ChangesWindow();
        ASSERT_NE(W_, nullptr);
        // Fixes the starting date, whatever day the window opened on.
        W_->SetDate(Monday);
    }

    TfChanges& Wnd() { return *W_; }
    template <class T> T* In(const char* name) {
        T* w = W_->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Click(const char* name) { In<QPushButton>(name)->click(); }
    // Picks an item by the code kept as its data, not by the text shown. A failed assertion leaves
    // only this helper; the test itself goes on.
    void Choose(const char* combo, const char* code) {
        auto* c = In<QComboBox>(combo);
        const int i = c->findData(code);
        ASSERT_GE(i, 0) << code;
        c->setCurrentIndex(i);
    }
    // Columns the tests read: 0 hour, 1 group, 2 subject, 4 teacher, 5 room, 6 state of the
    // lesson. A cell without an item reads as empty text.
    QString LessonCell(int row, int column) {
        QTableWidgetItem* it = In<QTableWidget>("tblLessons")->item(row, column);
        return it ? it->text() : QString();
    }
    // The stored change of ИС-11's Математика on Monday, or null.
    const TLessonChange* MathChange() {
        // The change is looked up under the planned date, so it is found here even after the
        // lesson has been moved to another day.
        return Win->R1().Constraints.Changes.Find({Cp("ИС-11"), Cp("МАТ"), 1, 1}, Monday);
    }
    // A teacher's display name as the program writes it.
    QString Fio(const char* kod) { return QString::fromStdString(U8(Win->R1().PrepFIO(kod))); }
    // A command adds a step and undo takes it off again, so tests compare this with a count noted
    // before the action.
    size_t Steps() { return Win->R1().UndoHistory().UndoCount(); }
    // Leaves the dates and the whole day choice of the form as they are, so P1 is away on the date
    // the window shows and his lesson at hour 1 needs a substitute.
    void RecordAbsence() {
        Choose("cbAbsentPrep", "P1");
        Click("btnAddAbsence");
    }
    // Selects ИС-11's Математика in the lessons table.
    void SelectMath() {
        // Goes from the lesson's key to the stored record and from there to its index, which
        // SelectLesson takes. The lesson has to be in the table: by default that lists only
        // lessons touched by an absence or a change, so a test first records the absence or checks
        // cbAllLessons.
        const int k =
            Win->R1().FindZan(StoredZan(Win->R1(), LessonRecord({.Gr = "ИС-11", .Pred = "МАТ"})));
        ASSERT_TRUE(Wnd().SelectLesson(k));
    }

    // Belongs to the main window; the fixture does not delete it.
    TfChanges* W_ = nullptr;
};

TEST_F(ChangesWindow, OpensOnceBesideTheMainWindowLimitedToTheHourGrid) {
    EXPECT_EQ(Wnd().windowTitle(), "Замены");
    EXPECT_FALSE(Wnd().isModal());
    A("mChanges")->trigger();
    EXPECT_EQ(Win->ChangesWindow(), &Wnd()) << "the open window is raised, not made again";
    auto* cal = In<QCalendarWidget>("calDate");
    EXPECT_EQ(cal->minimumDate(), QDate(2027, 1, 11));
    EXPECT_EQ(cal->maximumDate(), QDate(2027, 1, 24)); // the Sunday of week 2
    EXPECT_EQ(cal->selectedDate(), QDate(2027, 1, 11));
    EXPECT_EQ(In<QLabel>("lDay")->text(), "Понедельник 11.01.2027, неделя 1");
    // A date outside the grid is not taken.
    Wnd().SetDate(Monday + 30);
    // Monday + 30 is 10.02.2027, past the last date 24.01.2027, so the window keeps the day it
    // had.
    EXPECT_EQ(Wnd().Date(), Monday);
    // Choosing a day in the calendar shows it.
    cal->setSelectedDate(QDate(2027, 1, 19));
    // The start of the absence form follows the chosen day, so a new absence begins on the date
    // being viewed.
    EXPECT_EQ(Wnd().Date(), Monday + 8);
    EXPECT_EQ(In<QDateEdit>("deAbsentFrom")->date(), QDate(2027, 1, 19));
}

TEST_F(ChangesWindow, AnotherHourGridMovesTheWindowToItsDates) {
    TRasBuilder(Win->R1()).StartDate(DateFromCivil(2027, 3, 1));
    // The builder changes the document without telling the window, so the test reports the change
    // itself. The old date, 11.01.2027, lies before the new grid, and the window falls back to the
    // grid's first day.
    Wnd().DocumentChanged();
    auto* cal = In<QCalendarWidget>("calDate");
    EXPECT_EQ(cal->minimumDate(), QDate(2027, 3, 1));
    EXPECT_EQ(cal->selectedDate(), QDate(2027, 3, 1));
    EXPECT_EQ(Wnd().Date(), DayNumber(DateFromCivil(2027, 3, 1)));
    EXPECT_EQ(In<QDateEdit>("deAbsentTo")->date(), QDate(2027, 3, 1));
}

TEST_F(ChangesWindow, AnAbsenceListsTheTeachersLessonsAsAffectedAndUndoTakesItBack) {
    auto* lessons = In<QTableWidget>("tblLessons");
    EXPECT_EQ(lessons->rowCount(), 0) << "nothing is affected yet";
    const size_t before = Steps();
    // Filled in before the absence is added, as the note is stored with it and shown after the
    // dash in the list.
    In<QLineEdit>("eAbsentNote")->setText("болезнь");
    RecordAbsence();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    EXPECT_EQ(Steps(), before + 1);
    auto* absent = In<QListWidget>("lbAbsent");
    ASSERT_EQ(absent->count(), 1);
    EXPECT_EQ(absent->item(0)->text(), Fio("P1") + ": 11.01.2027, весь день — болезнь");
    // Of the three lessons that Monday only P1's is affected.
    ASSERT_EQ(lessons->rowCount(), 1);
    EXPECT_EQ(LessonCell(0, 0), "1");
    EXPECT_EQ(LessonCell(0, 1), "ИС-11");
    EXPECT_EQ(LessonCell(0, 2), "Математика");
    EXPECT_EQ(LessonCell(0, 4), Fio("P1"));
    EXPECT_EQ(LessonCell(0, 5), "101");
    EXPECT_EQ(LessonCell(0, 6), "нужна замена");
    // All lessons of the day on request.
    In<QCheckBox>("cbAllLessons")->setChecked(true);
    EXPECT_EQ(lessons->rowCount(), 3);
    In<QCheckBox>("cbAllLessons")->setChecked(false);

    // The main window's undo shows in the window at once.
    A("mUndo")->trigger();
    EXPECT_EQ(absent->count(), 0);
    EXPECT_EQ(lessons->rowCount(), 0);
    A("mRedo")->trigger();
    EXPECT_EQ(absent->count(), 1);
    // So do the window's own keys.
    Wnd().findChild<QAction*>("acUndo")->trigger();
    EXPECT_EQ(absent->count(), 0);
    // Undo took the absence's own step off the history, so the count is back where it started.
    EXPECT_EQ(Steps(), before);
    Wnd().findChild<QAction*>("acRedo")->trigger();
    ASSERT_EQ(absent->count(), 1);
    // Removing it is a step too.
    absent->setCurrentRow(0);
    // Removes the absence selected in the list, hence the row set just before.
    Click("btnRemoveAbsence");
    EXPECT_TRUE(Win->R1().Constraints.Changes.Absences.empty());
    EXPECT_EQ(absent->count(), 0);
}

TEST_F(ChangesWindow, AnAbsenceOfSomeHoursCoversOnlyThem) {
    // With this choice the hours must be named: adding without one gives an error and stores
    // nothing.
    In<QRadioButton>("rbSomeHours")->setChecked(true);
    Choose("cbAbsentPrep", "P1");
    Click("btnAddAbsence");
    ASSERT_EQ(Dlg->Errors.size(), 1) << "no hour checked";
    EXPECT_TRUE(Win->R1().Constraints.Changes.Absences.empty());
    In<QCheckBox>("cbHour2")->setChecked(true);
    In<QDateEdit>("deAbsentTo")->setDate(QDate(2027, 1, 12));
    Click("btnAddAbsence");
    ASSERT_EQ(Win->R1().Constraints.Changes.Absences.size(), 1u);
    const TAbsence& a = Win->R1().Constraints.Changes.Absences[0];
    EXPECT_EQ(a.Hours, 2u);
    // To is the last day of the absence itself, 12.01.2027, not the day after it.
    EXPECT_EQ(a.To, Monday + 1);
    EXPECT_EQ(In<QTableWidget>("tblLessons")->rowCount(), 0) << "Иванов teaches at hour 1";
    EXPECT_EQ(In<QListWidget>("lbAbsent")->item(0)->text(),
              Fio("P1") + ": 11.01.2027 – 12.01.2027, часы 2");
}

TEST_F(ChangesWindow, TakingTheFirstSuggestionIsOneStepAndShowsTheSubstitute) {
    RecordAbsence();
    SelectMath();
    auto* teachers = In<QTableWidget>("tblTeachers");
    ASSERT_GE(teachers->rowCount(), 1);
    // Иванов is away and Петров teaches then: Сидоров is the one who is free.
    EXPECT_EQ(teachers->item(0, 0)->text(), Fio("P3"));
    // No row may offer P2, not just the first one.
    for (int r = 0; r < teachers->rowCount(); ++r)
        EXPECT_NE(teachers->item(r, 0)->text(), Fio("P2"));
    EXPECT_FALSE(teachers->item(0, 3)->text().isEmpty()) << "a reason";

    const size_t before = Steps();
    // Emitting the signal stands in for a double click on the first row and needs no mouse
    // position. The slot has run by the next line.
    emit teachers->cellDoubleClicked(0, 0);
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    EXPECT_TRUE(Dlg->Questions.isEmpty()) << "a free substitute is given without asking";
    EXPECT_EQ(Steps(), before + 1);
    ASSERT_NE(MathChange(), nullptr);
    EXPECT_EQ(MathChange()->Prep, "P3");
    // The lesson stays listed once it has a substitute; only its state changes.
    ASSERT_EQ(In<QTableWidget>("tblLessons")->rowCount(), 1);
    EXPECT_EQ(LessonCell(0, 6), "замена: " + Fio("P3"));

    A("mUndo")->trigger();
    EXPECT_EQ(MathChange(), nullptr);
    EXPECT_EQ(Steps(), before);
    // Only the substitution was undone. The absence is an earlier step and still stands, so the
    // lesson needs a substitute again.
    EXPECT_EQ(LessonCell(0, 6), "нужна замена");
}

TEST_F(ChangesWindow, ABusySubstituteIsGivenOnlyAfterTheWarning) {
    RecordAbsence();
    SelectMath();
    // A teacher who is not suggested can still be chosen by hand in this box.
    Choose("cbPrep", "P2");
    const size_t before = Steps();
    // No answer is queued, so the scripted dialogs return the last of the two buttons, index 1,
    // which is "Отмена".
    Click("btnSetPrep"); // the warning answered "Отмена"
    ASSERT_EQ(Dlg->Questions.size(), 1);
    EXPECT_TRUE(Dlg->Questions[0].contains("Преподаватель " + Fio("P2") +
                                           " занят 11.01.2027 в 1-й час. Назначить всё равно?"))
        << Dlg->Questions[0].toStdString();
    EXPECT_EQ(Dlg->ChoiceButtons.back(), (QStringList{"Назначить", "Отмена"}));
    // A refusal must leave neither a change nor an undo step behind.
    EXPECT_EQ(MathChange(), nullptr);
    EXPECT_EQ(Steps(), before);

    // Index 0 is the first button, "Назначить".
    Dlg->Choices.push_back(0);
    Click("btnSetPrep");
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    ASSERT_NE(MathChange(), nullptr);
    EXPECT_EQ(MathChange()->Prep, "P2");
    EXPECT_EQ(Steps(), before + 1);
}

TEST_F(ChangesWindow, TheLessonsOtherChangesEachMakeOneStep) {
    RecordAbsence();
    // Each case names a button, fills in its inputs, checks the stored change and gives the text
    // of the state column. P1 is absent all Monday throughout, so a new room, hour or note still
    // shows "нужна замена", while cancelling the lesson or moving it to Wednesday settles the
    // matter.
    const struct {
        const char* Button;
        // Receives the fixture as ChangesWindow&, so the helpers it calls have to be public:
        // protected members cannot be reached through a reference to the base class from a test's
        // own class.
        std::function<void(ChangesWindow&)> Set;
        std::function<bool(const TLessonChange&)> Holds;
        const char* Shown;
    } cases[] = {
        {"btnCancelLesson", [](ChangesWindow&) {},
         [](const TLessonChange& c) { return c.Cancelled; }, "отменено"},
        {"btnSetAud", [](ChangesWindow& t) { t.Choose("cbAud", "103"); },
         [](const TLessonChange& c) { return c.Aud == "103"; }, "ауд. 103, нужна замена"},
        {"btnSetHour", [](ChangesWindow& t) { t.In<QSpinBox>("sbHour")->setValue(3); },
         [](const TLessonChange& c) { return c.Hour == 3 && c.NewDate == 0; },
         "на 3 ч, нужна замена"},
        {"btnMoveDate",
         [](ChangesWindow& t) {
             // 13.01.2027 is Monday + 2, the value NewDate must hold. When only the hour changes,
             // NewDate stays 0.
             t.In<QDateEdit>("deMoveDate")->setDate(QDate(2027, 1, 13));
             t.In<QSpinBox>("sbMoveHour")->setValue(4);
         },
         [&](const TLessonChange& c) { return c.NewDate == Monday + 2 && c.Hour == 4; },
         "на 13.01.2027, 4 ч"}, // Иванов is away on Monday only
        {"btnSetNote", [](ChangesWindow& t) { t.In<QLineEdit>("eNote")->setText("экскурсия"); },
         [](const TLessonChange& c) { return c.Note == Cp("экскурсия"); },
         "нужна замена — экскурсия"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        SelectMath();
        c.Set(*this);
        // Noted after the inputs are filled in, so the step counted is the button's alone.
        const size_t before = Steps();
        Click(c.Button);
        EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
        EXPECT_EQ(Steps(), before + 1);
        ASSERT_NE(MathChange(), nullptr);
        EXPECT_TRUE(c.Holds(*MathChange()));
        // Selected again so that the current row read next is this lesson's, whatever the change
        // did to the table.
        SelectMath();
        EXPECT_EQ(LessonCell(In<QTableWidget>("tblLessons")->currentRow(), 6), c.Shown);
        EXPECT_TRUE(In<QPushButton>("btnClearChange")->isEnabled());
        Click("btnClearChange");
        EXPECT_EQ(MathChange(), nullptr);
        // Clearing is a step of its own, not an undo: one for the change and one for the clearing
        // make two. The next case then starts with the absence but no change.
        EXPECT_EQ(Steps(), before + 2);
    }
}

TEST_F(ChangesWindow, ALessonMovedToAnotherDateIsListedOnBothDates) {
    // No absence is recorded in this test, so the lesson can be selected only from the full list.
    In<QCheckBox>("cbAllLessons")->setChecked(true);
    SelectMath();
    In<QDateEdit>("deMoveDate")->setDate(QDate(2027, 1, 13));
    In<QSpinBox>("sbMoveHour")->setValue(2);
    Click("btnMoveDate");
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    // From here the lesson is listed because it has a change, not because all lessons are shown.
    In<QCheckBox>("cbAllLessons")->setChecked(false);
    ASSERT_EQ(In<QTableWidget>("tblLessons")->rowCount(), 1);
    EXPECT_EQ(LessonCell(0, 0), "1") << "the planned hour";
    EXPECT_EQ(LessonCell(0, 6), "на 13.01.2027, 2 ч");

    // Nothing is planned for Wednesday 13.01.2027, so its single row can only be the lesson moved
    // there.
    Wnd().SetDate(Monday + 2);
    ASSERT_EQ(In<QTableWidget>("tblLessons")->rowCount(), 1);
    EXPECT_EQ(LessonCell(0, 0), "2") << "its hour on the new date";
    EXPECT_EQ(LessonCell(0, 1), "ИС-11");
    EXPECT_EQ(LessonCell(0, 6), "перенесено с 11.01.2027");
    // Its change is the planned date's: cleared from here too.
    SelectMath();
    // The window shows 13.01.2027, but the change is stored under 11.01.2027 and must be removed
    // there. The lesson then returns to Monday and this day's list is empty.
    Click("btnClearChange");
    EXPECT_EQ(MathChange(), nullptr);
    EXPECT_EQ(In<QTableWidget>("tblLessons")->rowCount(), 0);
}

TEST_F(ChangesWindow, TheGridShowsTheChosenWeekAsChangedWhileTheOptionIsOn) {
    auto* grid = Win->findChild<TRaspGrid*>("R1");
    ASSERT_NE(grid, nullptr);
    RecordAbsence();
    SelectMath();
    // The cancellation is the last undo step from here on, and the undo further down relies on
    // that.
    Click("btnCancelLesson");
    const TTimePos monday1{1, 1, 1};
    EXPECT_EQ(grid->ChangesDate(), 0) << "off by default: the grid draws the plan";
    EXPECT_FALSE(A("mShowChanges")->isChecked());

    A("mShowChanges")->trigger();
    EXPECT_EQ(grid->ChangesDate(), Monday);
    // Leaving holds the changes that take a lesson out of this cell; the cancelled lesson is the
    // only one.
    const TCellChanges cell = grid->ChangedWeek().At(0, Cp("ИС-11"), monday1);
    ASSERT_EQ(cell.Leaving.size(), 1u);
    EXPECT_TRUE(cell.Leaving[0]->Cancelled);

    // The cell of ИС-11 (column 1) at Monday's first hour is drawn struck.
    int row = -1;
    // The row is found by its time instead of a fixed number, so the test does not depend on how
    // the grid lays out its rows. If none matches, row stays -1 and the assertion stops the test.
    for (int r = 1; r < grid->RowCount(); ++r)
        if (grid->RowToTime(r) == monday1)
            row = r;
    ASSERT_GT(row, 0);
    // PaintCell answers a list of drawing items, so the text can be checked without looking at
    // pixels. The last argument passes the changed week; the colouring is off.
    const TDrawList marked = PaintCell(Win->R1(), 1, row, monday1, {0, 0, 75, 39}, nullptr,
                                       TCellColouring::None, &grid->ChangedWeek());
    bool cancelled = false;
    for (const TDrawItem& it : marked)
        cancelled = cancelled || it.Text == "отменено";
    EXPECT_TRUE(cancelled);

    // The window's date moves the grid's week; undo takes the mark away.
    Wnd().SetDate(Monday + 7);
    // Monday + 7 is 18.01.2027, the first day of week 2.
    EXPECT_EQ(grid->ChangedWeek().Week(), 2);
    Wnd().SetDate(Monday);
    // Neither moving the date nor switching the view added an undo step, so this takes back the
    // cancellation. The absence remains, but it does not take the lesson out of its cell.
    A("mUndo")->trigger();
    EXPECT_TRUE(grid->ChangedWeek().At(0, Cp("ИС-11"), monday1).Leaving.empty());

    // The second trigger switches the option off, and date 0 means the plan is drawn again.
    A("mShowChanges")->trigger();
    EXPECT_EQ(grid->ChangesDate(), 0);
}

TEST_F(ChangesWindow, ATeacherThatIsNotInTheListIsRefused) {
    RecordAbsence();
    SelectMath();
    // setEditText changes the typed text but not the box's current item, so the refusal shows that
    // the text is what counts.
    In<QComboBox>("cbPrep")->setEditText("Никто");
    Click("btnSetPrep");
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_EQ(Dlg->Errors[0], "Нет такого преподавателя: \"Никто\"");
    // The refused name must not store a change for the lesson.
    EXPECT_EQ(MathChange(), nullptr);
}

} // namespace
