// A refresh of the main window only reads the schedule: after any command of
// the action table and any editor session, closed by OK or by Отмена,
// refreshing the window leaves the undo history, the lesson lists' versions
// and the saved file exactly as they were. And a stream lesson's teacher,
// chosen in the grid's lesson popup, is the stream's teacher in every group,
// as one step named after the choice, which a refresh does not undo.

#include "EditorsFixture.h"
#include "support/SavedImage.h"
#include "ui/grid/LessonEditCommand.h"
#include "ui/main/ActionTable.h"
#include "ui/main/FenmarUnit.h"

#include <QAbstractButton>
#include <QSettings>

#include <functional>
#include <set>
#include <string>

namespace {

class RefreshReads : public EditorTest {
protected:
    // Groups ИС-11 and ИС-12 with subject МАТ; teachers П1, П2; stream
    // ПОТ-1 of П1 whose lessons 1 are in both groups. The lesson of ИС-12
    // carries another teacher than its stream, as a file written by an
    // older version may hold: reading must not mend it behind the user's
    // back.
    void SetUp() override {
        EditorTest::SetUp();
        QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        s.setValue("Improve/Seconds", 0.05);
        Group("ИС-11", "Информатика");
        Group("ИС-12", "Информатика");
        TeachersAndRooms();
        Subject("ИС-11", "МАТ", "Математика", Ras->NedCount);
        Subject("ИС-12", "МАТ", "Математика", Ras->NedCount);
        Stream("ПОТ-1", "П1");
        Lesson({.Num = 1, .Prep = "П1", .Aud = "101", .Time = {1, 2, 3}, .Potok = "ПОТ-1"});
        Lesson({.Gr = "ИС-12",
                .Num = 1,
                .Prep = "П2",
                .Aud = "101",
                .Time = {1, 2, 3},
                .Potok = "ПОТ-1"});
        Lesson({.Num = 2, .Prep = "П1"});
        Lesson({.Gr = "ИС-12", .Num = 2, .Prep = "П2", .Time = {1, 3, 1}});
        Ras->FileName = Tmp.File("s.rsp");
        Ras->UndoHistory().Clear();
        Win->setAll();
    }

    // What a refresh must leave alone.
    struct TState {
        size_t Undo = 0, Redo = 0;
        std::string UndoName, RedoName;
        unsigned long long Zan = 0, Dop = 0;
        std::string Image;
        bool operator==(const TState&) const = default;
    };
    TState State() {
        const TUndoHistory& h = Ras->UndoHistory();
        return {h.UndoCount(),      h.RedoCount(),         h.UndoName(),    h.RedoName(),
                Ras->Zan.Version(), Ras->DopZan.Version(), SavedImage(*Ras)};
    }

    // Every dialog the command opens is closed by its OK button (by its
    // frame when it has none); the confirmations are refused.
    void QueueOk() {
        for (int i = 0; i < 8; ++i)
            Dlg->Scripts.push_back([](QDialog& d) {
                for (QAbstractButton* b : d.findChildren<QAbstractButton*>("sbOk"))
                    if (b->isVisible() && b->isEnabled()) {
                        b->click();
                        return;
                    }
            });
    }

    // The stream lesson of ИС-12 gets another teacher than its stream, as an
    // older file may hold it. Written past the edit scopes, so that no
    // report refreshes the window before the test does.
    void UnsettleStreamTeacher() {
        const int k = Ras->FindZan(Stored("ИС-12", "МАТ", 1, 1));
        const int s = Ras->FindPotok(Cp("ПОТ-1"));
        if (k < 0 || s < 0)
            return;
        TZanRec z = Ras->Zan[k];
        z.Prep = Cp(T8(Ras->Potok[s].Prep) == "П2" ? "П1" : "П2");
        Ras->Zan.Set(k, z);
    }

    // Runs every enabled command of the table once, each followed by a
    // refresh that must change nothing.
    void RunEveryCommand(bool ok) {
        // Commands that end the program or its window.
        const std::set<std::string> leave = {"mExit", "btExit"};
        int run = 0;
        for (const TActionDef& d : ActionTable()) {
            if (d.Menu || leave.count(d.Name))
                continue;
            QAction* a = Win->findChild<QAction*>(d.Name);
            if (!a || !a->isEnabled())
                continue;
            SCOPED_TRACE(std::string(d.Name) + (ok ? " OK" : " Отмена"));
            if (ok)
                QueueOk();
            a->trigger();
            Dlg->Scripts.clear();
            Dlg->Errors.clear();
            UnsettleStreamTeacher();
            const TState before = State();
            Win->setAll();
            EXPECT_TRUE(State() == before) << "undo " << before.Undo << " -> " << State().Undo
                                           << " (" << State().UndoName << ")";
            ++run;
        }
        EXPECT_GT(run, 50);
        // The sessions opened from the grid rather than from a command: the
        // curriculum of a group and the lesson editor.
        const std::function<void()> sessions[] = {
            [&] { Win->SetUpEditor(Cp("ИС-11")); },
            [&] { Command::EditLesson(*Ras, *Dlg, Win.get(), Stored("ИС-11", "МАТ", 2, 1)); },
        };
        for (const auto& session : sessions) {
            if (ok)
                QueueOk();
            const size_t dialogs = Dlg->Executed.size();
            session();
            EXPECT_GT(Dlg->Executed.size(), dialogs) << "the session ran its dialog";
            Dlg->Scripts.clear();
            UnsettleStreamTeacher();
            const TState before = State();
            Win->setAll();
            EXPECT_TRUE(State() == before);
        }
    }
};

TEST_F(RefreshReads, AfterEveryCommandAndSessionClosedByCancel) {
    RunEveryCommand(false);
}

TEST_F(RefreshReads, AfterEveryCommandAndSessionClosedByOk) {
    RunEveryCommand(true);
}

TEST_F(RefreshReads, TheInformationPanelOfAGroupWithAStreamLessonChangesNothing) {
    Win->Selection().Lesson = Stored("ИС-12", "МАТ", 1, 1);
    const TState before = State();
    Win->setAll();
    Win->RefreshInfo();
    EXPECT_TRUE(State() == before);
    // The stored teacher stays; the load counts the stream's.
    EXPECT_EQ(T8(Stored("ИС-12", "МАТ", 1, 1).Prep), "П2");
}

TEST_F(RefreshReads, AStreamLessonsTeacherFromThePopupIsTheStreamsInEveryGroup) {
    Win->Selection().Lesson = Stored("ИС-11", "МАТ", 1, 1);
    Win->SetPrepZan(Cp("П2"));
    ASSERT_EQ(Ras->UndoHistory().UndoCount(), 1u);
    EXPECT_EQ(A("mUndo")->text(), "Отменить: назначение преподавателя");
    auto teachers = [&] {
        return T8(Stored("ИС-11", "МАТ", 1, 1).Prep) + "," + T8(Stored("ИС-12", "МАТ", 1, 1).Prep) +
               "," + T8(Ras->Potok[1].Prep);
    };
    EXPECT_EQ(teachers(), "П2,П2,П2");

    // A refresh neither takes the choice back nor adds a step.
    const TState after = State();
    Win->setAll();
    EXPECT_TRUE(State() == after);
    EXPECT_EQ(teachers(), "П2,П2,П2");

    // One undo takes back the whole choice: the stream's teacher and the
    // lessons as they were.
    A("mUndo")->trigger();
    EXPECT_EQ(teachers(), "П1,П2,П1");
    EXPECT_EQ(Ras->UndoHistory().UndoCount(), 0u);
}

} // namespace
