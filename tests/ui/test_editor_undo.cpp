// Every source-data dialog session opened from the main window is one undo
// step: after "Отменить" the saved schedule file is the one saved before the
// session (apart from the change-time line), after "Повторить" the one saved
// after it, and the undo item names the step. Nested dialogs (a teacher from
// the teachers list, a lesson from the curriculum editor) belong to the step
// of the dialog that opened them. A session that changed nothing leaves no
// step. An optimization stopped part-way by "Стоп" is one step too.

#include "EditorsFixture.h"
#include "Generator.h"
#include "support/SavedImage.h"
#include "ui/editors/EditPotok.h"
#include "ui/editors/EditPrep.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/InputNewPred.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetKat.h"
#include "ui/editors/SetPotok.h"
#include "ui/editors/SetPrep.h"
#include "ui/editors/SetSetka.h"
#include "ui/editors/SetTypeZan.h"
#include "ui/editors/SetUp.h"
#include "ui/widgets/EnterGrid.h"
#include "ui/widgets/TwoListChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Drives the main window's commands with scripted dialogs and judges each session by its saved
// images. RunSession triggers one command and hands back the image and undo count it started from;
// ExpectUndoRedo walks the step back and forth; ExpectOneStep joins the two and ends with an undo,
// so that one schedule can serve a whole table of sessions. Scripts are queued with Next in the
// order the dialogs open, the outer dialog first.
class EditorUndo : public EditorTest {
protected:
    // Groups ИС-11 (subject МАТ of three lessons, one placed) and ИС-12;
    // teachers П1, П2; rooms 101-103; stream ПОТ-1 of П2. The schedule has
    // a file of its own and an empty history.
    void SetUp() override {
        // The base set-up goes first because everything below works on the inherited Ras, Tmp and
        // Win.
        EditorTest::SetUp();
        Group("ИС-11", "Информатика");
        Group("ИС-12", "Информатика");
        TeachersAndRooms();
        Subject("ИС-11", "МАТ", "Математика", Ras->NedCount);
        Lesson({.Num = 1, .Prep = "П1", .Aud = "101", .Time = {1, 2, 3}});
        Lesson({.Num = 2, .Prep = "П1"});
        Lesson({.Num = 3, .Prep = "П2"});
        Stream("ПОТ-1", "П2");
        Ras->FileName = Tmp.File("s.rsp");
        // Cleared after the data is built, so that the tests can compare with absolute counts: 0
        // for sessions without changes, 1 after a single step.
        Ras->UndoHistory().Clear();
        Win->setAll();
    }

    // A session from a window command: Prepare sets what the command reads
    // (the current group or teacher) and queues the dialogs' scripts.
    struct TSession {
        const char* Name;
        const char* Action;
        // Called by RunSession before the "before" image is taken, so whatever it sets in the
        // schedule belongs to the starting state and not to the session.
        std::function<void()> Prepare;
        // Compared as a whole with Dlg->Executed, so a nested dialog has to be listed after the
        // one that opens it. Input and confirmation boxes answered through Inputs and OkCancel are
        // not listed.
        QStringList Dialogs; // the dialogs run, in order
        // UTF-8 text without the "Отменить: " or "Повторить: " prefix, which ExpectUndoRedo adds.
        const char* Step;    // the undo step's name
    };

    // Runs the window command after prepare (which sets what the command
    // reads and queues the dialogs' scripts); every script must be used.
    // before and steps receive the saved file and the undo count the command
    // started from.
    void RunSession(const char* action, const std::function<void()>& prepare, std::string& before,
                    size_t& steps) {
        // One fixture runs many sessions in a row, so the records of the preceding one have to go,
        // or the comparison of Executed would see its dialogs too.
        Dlg->Executed.clear();
        Dlg->Errors.clear();
        prepare();
        // Taken after prepare and before the trigger. Earlier, it would miss what prepare set, and
        // undoing the session would not lead back to this image.
        before = SavedImage(*Ras);
        steps = Ras->UndoHistory().UndoCount();
        // A fatal assertion needs a void function and leaves only that function. This is why the
        // results come back through reference parameters and why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(A(action)->isEnabled());
        A(action)->trigger();
        EXPECT_TRUE(Dlg->Scripts.empty()) << "a script was left unused";
        // Scripts left over from a failed session would otherwise be taken by the dialogs of the
        // next one and make it fail as well.
        Dlg->Scripts.clear();
    }

    // The last step is named step: undone, the saved file is before; redone,
    // it is after.
    void ExpectUndoRedo(const QString& step, const std::string& before, const std::string& after) {
        // The name is read before the undo, while the step is still the one the undo item refers
        // to.
        EXPECT_EQ(A("mUndo")->text(), "Отменить: " + step);
        A("mUndo")->trigger();
        // FirstDifference gives an empty text for images that match, so a failure prints what
        // differs instead of two whole files.
        EXPECT_EQ(FirstDifference(SavedImage(*Ras), before), "") << "undone";
        // The same name has to move to the redo item; it is read between the two triggers, the
        // only moment the step waits there.
        EXPECT_EQ(A("mRedo")->text(), "Повторить: " + step);
        A("mRedo")->trigger();
        EXPECT_EQ(FirstDifference(SavedImage(*Ras), after), "") << "redone";
    }

    // Runs the session, checks it made exactly one step that undoes and
    // redoes through the file, and leaves the schedule as it was before.
    void ExpectOneStep(const TSession& s) {
        SCOPED_TRACE(std::string(s.Name) + " via " + s.Action);
        const QString step = QString::fromUtf8(s.Step);
        std::string before;
        size_t steps = 0;
        // Without the wrapper a disabled command would end only RunSession, and the checks below
        // would go on with an empty image and a count of 0.
        ASSERT_NO_FATAL_FAILURE(RunSession(s.Action, s.Prepare, before, steps));
        EXPECT_EQ(Dlg->Executed, s.Dialogs);
        EXPECT_EQ(Dlg->Errors, QStringList());
        const std::string after = SavedImage(*Ras);
        // Guards the undo check: if both images were equal, undo and redo would pass without
        // restoring anything.
        ASSERT_NE(FirstDifference(before, after), "") << "the session changes the schedule";
        // Relative to the count at the start, so a nested dialog that recorded a step of its own
        // would give steps + 2 and fail here.
        ASSERT_EQ(Ras->UndoHistory().UndoCount(), steps + 1) << "one step for the session";
        ExpectUndoRedo(step, before, after);
        EXPECT_EQ(A("mUndo")->text(), "Отменить: " + step);
        // Back to the start for the next session.
        A("mUndo")->trigger();
        EXPECT_EQ(FirstDifference(SavedImage(*Ras), before), "");
    }

    // A session of one dialog, run by the script.
    template <class TDialog> std::function<void()> OneDialog(std::function<void(TDialog&)> script) {
        // Only builds the function; the script is queued when Prepare runs. A table can therefore
        // hold many sessions without their scripts mixing in the queue. The script is captured by
        // value because the returned function outlives this call.
        return [this, script] { Next<TDialog>(script); };
    }

    // The curriculum editor of ИС-11 with subject МАТ open for editing.
    void EditSubject(TfSetUp& d) {
        // Rows count from 1. МАТ is the only subject the set-up gives the group, so it is row 1,
        // and it must be selected before the button is pressed.
        d.sgPred->SelectItem(1);
        Click(d, "sbEdit");
    }
    // The curriculum command works on the window's selected group, so this belongs in Prepare,
    // before the command is triggered.
    void ForGroup(const char* gr) { Win->Selection().SelectGroup(Cp(gr)); }
    // The curriculum editor's next run on ИС-11: lesson 3 of МАТ handed to
    // its nested editor (scripted next) with button, then the subject written.
    void NextLessonThrough(const char* button) {
        ForGroup("ИС-11");
        // Call this before queuing the nested editor's script: the curriculum editor opens first
        // and takes the first script. The click on button returns only when the nested dialog is
        // done, so sbPost then writes what that dialog gave back.
        Next<TfSetUp>([this, button](TfSetUp& d) {
            EditSubject(d);
            d.sgOsn->SelectItem(3);
            Click(d, button);
            Click(d, "sbPost");
        });
    }

    // The expected names are spelled out here instead of being taken from the program, so a
    // changed label shows up as a failure.
    static constexpr const char* Setka = "изменение сетки часов";
    static constexpr const char* Preps = "изменение списка преподавателей";
    // The same fEditPrep dialog gives this name when a grid command opens it, but Preps when it is
    // nested in the teachers list: the outermost dialog names the step.
    static constexpr const char* Prep = "изменение данных преподавателя";
    static constexpr const char* Kat = "изменение категорий преподавателей";
    static constexpr const char* Aud = "изменение списка аудиторий";
    static constexpr const char* TZ = "изменение типов занятий";
    static constexpr const char* Groups = "изменение списка групп";
    // Used when fInputNewGr is opened straight from the grid; opened from the group list, the same
    // dialog counts under Groups.
    static constexpr const char* NewGr = "создание новой группы";
    static constexpr const char* Up = "изменение учебного плана";
    static constexpr const char* Potoks = "изменение списка потоков";
};

} // namespace

TEST_F(EditorUndo, EverySessionThatChangesTheScheduleIsOneStep) {
    // Each row starts from the data of SetUp, since ExpectOneStep undoes the one before it; the
    // row numbers and list indices in the scripts rely on that. The undone step stays available
    // for redo, so later sessions also show that a new step can follow an undo.
    const TSession sessions[] = {
        {"a week added",
         "mSetSetka",
         OneDialog<TfSetSetka>([](TfSetSetka& d) {
             d.sbNew->click();
             d.sbPost->click();
             d.sbOk->click();
         }),
         {"fSetSetka"},
         Setka},
        {"a week's hours edited",
         "pmSetka_Edit",
         OneDialog<TfSetSetka>([](TfSetSetka& d) {
             // This command opens the same dialog as mSetSetka, and the step has the same name
             // whichever way the dialog was reached.
             d.sg->SelectItem(2);
             d.sbEdit->click();
             d.eAH->setValue(20);
             d.eW[6]->setValue(0);
             d.sbPost->click();
             d.sbOk->click();
         }),
         {"fSetSetka"},
         Setka},
        {"a teacher added from the list",
         "mSetPreps",
         [&] {
             // The list's own script ends without sbOk: the teacher accepted in the nested dialog
             // has to count as a change of the session all the same.
             Next<TfSetPrep>([](TfSetPrep& d) { d.sbNew->click(); });
             Next<TfEditPrep>([](TfEditPrep& e) {
                 e.Ef->setText("Сидоров");
                 e.sbOk->click();
             });
         },
         {"fSetPrep", "fEditPrep"},
         Preps},
        {"a teacher edited from the list",
         "btSetPreps",
         [&] {
             Next<TfSetPrep>([](TfSetPrep& d) {
                 d.sgPrep->SelectItem(2);
                 d.sbEdit->click();
             });
             Next<TfEditPrep>([](TfEditPrep& e) {
                 e.Ei->setText("Павел");
                 e.ePred->setText("Физика");
                 e.sbOk->click();
             });
         },
         {"fSetPrep", "fEditPrep"},
         Preps},
        {"a teacher deleted",
         "pmBeginData_Prep",
         [&] {
             // The answer for the confirmation the deletion asks for, queued ahead because the box
             // appears while the script is still running.
             Dlg->OkCancel = {true};
             Next<TfSetPrep>([](TfSetPrep& d) {
                 // The images cover the whole saved file, so anything the deletion alters outside
                 // the teacher list has to come back with the undo too.
                 d.sgPrep->SelectItem(1);
                 d.sbDel->click();
                 d.sbOk->click();
             });
         },
         {"fSetPrep"},
         Preps},
        {"the column's teacher edited",
         "pmPrep0_",
         [&] {
             // The command edits the current teacher, so one is chosen in Prepare, before the
             // starting image is taken.
             Ras->SetCurPrep(Cp("П1"));
             Next<TfEditPrep>([](TfEditPrep& e) {
                 e.Ef->setText("Смирнов");
                 e.sbOk->click();
             });
         },
         {"fEditPrep"},
         Prep},
        {"a teacher added from the grid",
         "pmPrep0_AddPrep",
         OneDialog<TfEditPrep>([](TfEditPrep& e) {
             e.Ef->setText("Новиков");
             e.sbOk->click();
         }),
         {"fEditPrep"},
         Prep},
        {"a category added",
         "mSetKat",
         OneDialog<TfSetKat>([](TfSetKat& d) {
             d.sbNew->click();
             // Relies on sbNew leaving the new row current; otherwise the text would overwrite an
             // existing category.
             d.sg->SetCell(d.sg->currentRow(), 0, "Вторая");
             d.sbOk->click();
         }),
         {"fSetKat"},
         Kat},
        {"a room moved to the buffer",
         "mSetAud",
         OneDialog<TfSetAud>([](TfSetAud& d) {
             // Drops any selection the list opened with, so that exactly one room is moved.
             d.SrcList->clearSelection();
             d.SrcList->item(0)->setSelected(true);
             d.IncludeBtn->click();
             d.sbOk->click();
         }),
         {"fSetAud"},
         Aud},
        {"a room entered",
         "btSetAud",
         OneDialog<TfSetAud>([](TfSetAud& d) {
             d.sbNew->click();
             d.eKodAud->setText("150");
             d.sbPost->click();
             d.sbOk->click();
         }),
         {"fSetAud"},
         Aud},
        {"a lesson type added and made the main one",
         "mSetTZ",
         OneDialog<TfSetTypeZan>([](TfSetTypeZan& d) {
             d.sbNew->click();
             d.sg->SetCell(d.sg->currentRow(), 0, "Практика");
             d.sg->SetCell(d.sg->currentRow(), 1, "Прк");
             // The short name is typed into the table first, because a combo box that is not
             // editable accepts only a text it already lists.
             d.CB->setCurrentText("Прк");
             d.sbOk->click();
         }),
         {"fSetTypeZan"},
         TZ},
        {"a group added from the list",
         "mSetGroups",
         [&] {
             Next<TfSetGroups>([](TfSetGroups& d) {
                 // This click runs the whole nested dialog, scripted below, and returns when it
                 // has closed; the sbOk after it then confirms the list with the new group in it.
                 Click(d, "sbNew");
                 Click(d, "sbOk");
             });
             Next<TfInputNewGr>([](TfInputNewGr& n) {
                 n.eGr->setText("АБ-01");
                 Click(n, "sbOk");
             });
         },
         {"fSetGroups", "fInputNewGr"},
         Groups},
        {"a group deleted",
         "btSetGroups",
         [&] {
             Dlg->OkCancel = {true};
             Next<TfSetGroups>([](TfSetGroups& d) {
                 d.sgGrRas->SelectItem(2);
                 Click(d, "sbDel");
             });
         },
         {"fSetGroups"},
         Groups},
        {"a group added from the grid, inheriting a curriculum",
         "pmGr0_AddGr",
         OneDialog<TfInputNewGr>([](TfInputNewGr& n) {
             n.eGr->setText("НОВ-1");
             // Ticked before the source is picked. The new group and the curriculum it inherits
             // have to come and go in one step.
             n.cbYes->setChecked(true);
             n.cbUp->setCurrentIndex(0);
             Click(n, "sbOk");
         }),
         {"fInputNewGr"},
         NewGr},
        {"a subject added",
         "pmGr0_UP",
         [&] {
             ForGroup("ИС-11");
             Next<TfSetUp>([](TfSetUp& d) { Click(d, "sbNew"); });
             Next<TfInputNewPred>([](TfInputNewPred& n) {
                 n.eName->setText("Физика");
                 // 4 hours in lessons of 2 make two lessons, so the step holds a subject together
                 // with its lessons.
                 n.seHour->setValue(4);
                 n.seTypeHour->setValue(2);
                 Click(n, "sbOk");
             });
         },
         {"fSetUp", "fInputNewPred"},
         Up},
        {"a subject's lessons edited",
         "pmGr0_UP",
         [&] {
             ForGroup("ИС-11");
             Next<TfSetUp>([this](TfSetUp& d) {
                 EditSubject(d);
                 d.sgOsn->SelectItem(2);
                 // Deleting a lesson row and changing the short name are two edits, but one sbPost
                 // writes them and one step has to undo both.
                 Click(d, "sbDelOsn");
                 d.meAliasPred->setText("Мат");
                 Click(d, "sbPost");
             });
         },
         {"fSetUp"},
         Up},
        {"a lesson edited",
         "pmGr0_UP",
         [&] {
             // Queues the curriculum editor's script first; the lesson editor's script has to
             // follow it.
             NextLessonThrough("sbEditOsn");
             Next<TfEditZan>([](TfEditZan& e) {
                 e.seHour->setValue(5);
                 e.cbPrep[1]->setCurrentIndex(0); // Иванов
                 Click(e, "sbOk");
             });
         },
         {"fSetUp", "fEditZan"},
         Up},
        {"a lesson time fixed",
         "pmGr0_UP",
         [&] {
             NextLessonThrough("sbTime");
             Next<TfEditTimeZan>([](TfEditTimeZan& e) {
                 e.seNed[1]->setValue(2);
                 e.seDay[1]->setValue(1);
                 e.seHour[1]->setValue(4);
                 // The tick fixes the time entered above, so the step covers both the position,
                 // week 2, day 1, hour 4, and the fixed mark.
                 e.cb[1]->setChecked(true);
                 Click(e, "sbOk");
             });
         },
         {"fSetUp", "fEditTimeZan"},
         Up},
        {"a stream added",
         "mSetPotoks",
         [&] {
             // The stream's name is asked for in an input box, which takes its answer from here
             // and does not appear in Executed; hence the single dialog name below.
             Dlg->Inputs = {"ПОТ-2"};
             Next<TfSetPotoks>([](TfSetPotoks& d) {
                 Click(d, "sbNew");
                 Click(d, "sbOk");
             });
         },
         {"fSetPotoks"},
         Potoks},
        {"a stream edited",
         "pmBeginData_Potok",
         [&] {
             Next<TfSetPotoks>([](TfSetPotoks& d) {
                 d.sgPot->SelectItem(1);
                 Click(d, "sbEdit");
             });
             Next<TfEditPotok>([](TfEditPotok& e) {
                 e.meAlias->setText("ПТ");
                 e.cbFamily->setCurrentIndex(0); // Иванов
                 // Room 101 becomes one of the stream's rooms.
                 e.Rooms->DstList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
                 // ExcludeBtn takes the picked room out of DstList, which holds the rooms the
                 // stream does not use; that is how the room joins the stream.
                 Click(e, "ExcludeBtn");
                 Click(e, "sbOk");
             });
         },
         {"fSetPotoks", "fEditPotok"},
         Potoks},
    };
    // A fatal failure in ExpectOneStep ends only that session, and the loop goes on. The schedule
    // may then not be back at its start, so look at the first failing session before the later
    // ones.
    for (const TSession& s : sessions)
        ExpectOneStep(s);
}

// Sessions closed by the frame or by "Отмена", also after edits in the
// dialog's own fields, leave the file and the history as they were.
TEST_F(EditorUndo, ASessionThatChangesNothingLeavesNoStep) {
    // Needs neither dialog names nor a step name: every case has the same expected outcome.
    struct TCase {
        const char* Name;
        const char* Action;
        std::function<void()> Prepare;
    };
    // An empty Prepare queues no script, so the dialog is closed without a single edit. The other
    // rows change something first and then cancel.
    const TCase cases[] = {
        {"hour grid closed", "mSetSetka", [] {}},
        {"new weeks cancelled", "btSetSetka", OneDialog<TfSetSetka>([](TfSetSetka& d) {
             d.sbNew->click();
             d.eAddNed->setValue(3);
             d.sbCancel->click();
         })},
        {"teachers closed", "mSetPreps", [] {}},
        {"new teacher cancelled", "btSetPreps",
         [&] {
             Next<TfSetPrep>([](TfSetPrep& d) { d.sbNew->click(); });
             Next<TfEditPrep>([](TfEditPrep& e) {
                 // Only the nested dialog is cancelled. The list around it ends without a change,
                 // so it must not record a step either.
                 e.Ef->setText("Сидоров");
                 e.sbCancel->click();
             });
         }},
        {"teacher edit cancelled", "pmPrep0_",
         [&] {
             Ras->SetCurPrep(Cp("П1"));
             Next<TfEditPrep>([](TfEditPrep& e) {
                 e.Ef->setText("Смирнов");
                 e.sbCancel->click();
             });
         }},
        {"categories cancelled", "mSetKat", OneDialog<TfSetKat>([](TfSetKat& d) {
             d.sbNew->click();
             d.sbCancel->click();
         })},
        {"rooms closed", "mSetAud", [] {}},
        {"room entry cancelled", "btSetAud", OneDialog<TfSetAud>([](TfSetAud& d) {
             d.sbNew->click();
             d.eKodAud->setText("150");
             d.sbCancel->click();
         })},
        {"lesson types cancelled", "mSetTZ", OneDialog<TfSetTypeZan>([](TfSetTypeZan& d) {
             d.sbClear->click();
             d.sbCancel->click();
         })},
        {"groups closed", "mSetGroups", [] {}},
        {"new group from the list cancelled", "btSetGroups",
         [&] {
             Next<TfSetGroups>([](TfSetGroups& d) { Click(d, "sbNew"); });
             Next<TfInputNewGr>([](TfInputNewGr& n) {
                 n.eGr->setText("АБ-01");
                 Click(n, "sbCancel");
             });
         }},
        {"new group from the grid cancelled", "pmGr0_AddGr",
         OneDialog<TfInputNewGr>([](TfInputNewGr& n) {
             n.eGr->setText("НОВ-1");
             Click(n, "sbCancel");
         })},
        {"curriculum edits cancelled", "pmGr0_UP",
         [&] {
             ForGroup("ИС-11");
             // Shows that the outer dialog decides: the lesson and time editors below are both
             // confirmed with sbOk, and a row is deleted, yet sbCancel drops it all. sbEditOsn
             // takes the second script and sbTime the third, so their order has to match the
             // clicks.
             Next<TfSetUp>([this](TfSetUp& d) {
                 EditSubject(d);
                 d.sgOsn->SelectItem(3);
                 Click(d, "sbEditOsn");
                 Click(d, "sbTime");
                 Click(d, "sbDelOsn");
                 Click(d, "sbCancel");
             });
             Next<TfEditZan>([](TfEditZan& e) {
                 e.seHour->setValue(5);
                 Click(e, "sbOk");
             });
             Next<TfEditTimeZan>([](TfEditTimeZan& e) {
                 e.cb[1]->setChecked(true);
                 Click(e, "sbOk");
             });
         }},
        {"new subject cancelled", "pmGr0_UP",
         [&] {
             ForGroup("ИС-11");
             Next<TfSetUp>([](TfSetUp& d) { Click(d, "sbNew"); });
             Next<TfInputNewPred>([](TfInputNewPred& n) {
                 n.eName->setText("Физика");
                 Click(n, "sbCancel");
             });
         }},
        {"stream name box cancelled", "mSetPotoks",
         [&] {
             // A null string stands for a cancelled name box; an entered name would be a text, as
             // in the session that adds a stream.
             Dlg->Inputs = {QString()};
             Next<TfSetPotoks>([](TfSetPotoks& d) { Click(d, "sbNew"); });
         }},
        {"stream edit cancelled", "btSetPotoks",
         [&] {
             Next<TfSetPotoks>([](TfSetPotoks& d) {
                 d.sgPot->SelectItem(1);
                 Click(d, "sbEdit");
             });
             Next<TfEditPotok>([](TfEditPotok& e) {
                 e.meAlias->setText("ПТ");
                 Click(e, "sbCancel");
             });
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " via " + c.Action);
        std::string before;
        size_t steps = 0;
        ASSERT_NO_FATAL_FAILURE(RunSession(c.Action, c.Prepare, before, steps));
        // Without this a command that opened nothing would pass as a session without changes.
        EXPECT_FALSE(Dlg->Executed.isEmpty());
        // Compared with 0 and not with the starting count: SetUp cleared the history and no case
        // may add to it. One stray step therefore fails the later cases too.
        EXPECT_EQ(Ras->UndoHistory().UndoCount(), 0u);
        EXPECT_FALSE(A("mUndo")->isEnabled());
        // With nothing to undo the item has to show the bare word, without the name of a step.
        EXPECT_EQ(A("mUndo")->text(), "Отменить");
        EXPECT_EQ(FirstDifference(SavedImage(*Ras), before), "");
    }
}

// "Стоп" pressed when the first group is done: the later groups stay as they
// were, and the whole run is one step back to the file before it.
TEST_F(EditorUndo, AnOptimizationStoppedPartWayIsOneStep) {
    TGenOptions o = TinyInstance();
    o.PlacedShare = 0;
    GenerateInstitution(*Ras, o);
    // With a single group, stopping after the first would be a complete run, and there would be no
    // later groups to check.
    ASSERT_GE(Ras->GrCount, 2);
    Ras->FileName = Tmp.File("g.rsp");
    // Generating the data must not count as a step: the count of 1 at the end is absolute.
    Ras->UndoHistory().Clear();
    Win->show();
    Win->setAll();
    std::vector<TTimePos> times;
    for (int k = 1; k <= Ras->ZanCount(); ++k)
        times.push_back(Ras->Zan[k].Time);
    const std::string before = SavedImage(*Ras);

    // At the run's first picture the outer bar (one step per group) is
    // there; its first step presses "Стоп".
    bool stopped = false;
    // trigger() below returns only when the run is over, so the script is posted beforehand and
    // runs when the optimization first lets events through. The bar is looked up at that moment,
    // as it belongs to the run.
    QTimer::singleShot(0, Win.get(), [&] {
        auto* bar = Win->Grid()->findChild<QProgressBar*>("ProgressBar1");
        // Inside the lambda this leaves only the lambda; stopped then stays false and the check
        // after the run ends the test.
        ASSERT_NE(bar, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int v) {
            auto* stop = Win->Grid()->findChild<QPushButton*>("btStop");
            // A value of 1 means one group is done. The flag keeps the button from being pressed
            // again if the bar reports 1 once more.
            if (v == 1 && stop && !stopped) {
                stopped = true;
                stop->click();
            }
        });
    });
    A("mOptimRasAll")->trigger();
    Win->hide();
    // A run that was never stopped would have gone through all groups, and the checks on the later
    // ones would have no meaning.
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();

    const std::string first = Ras->Gr[1].Name.Str();
    bool firstMoved = false;
    for (int k = 1; k <= Ras->ZanCount(); ++k) {
        const TZanRec& z = Ras->Zan[k];
        if (z.Gr == first) {
            // One moved lesson is enough: the optimizer may leave others of the group where they
            // were.
            firstMoved = firstMoved || !(z.Time == times[static_cast<size_t>(k - 1)]);
        } else if (z.Potok.Empty()) {
            // Stream lessons of the other groups are passed over, because a stream can be shared
            // with the first group and move along with it.
            EXPECT_EQ(z.Time, times[static_cast<size_t>(k - 1)]) << "lesson " << k;
        }
    }
    // Had nothing moved, there would be no change to record, and the single step checked below
    // would prove nothing.
    ASSERT_TRUE(firstMoved) << "the first group was optimized";

    const std::string after = SavedImage(*Ras);
    ASSERT_EQ(Ras->UndoHistory().UndoCount(), 1u);
    ExpectUndoRedo("последовательная оптимизация всех групп", before, after);
}
