// The undo history through the saved file: every kind of step undone and
// redone gives back the schedule file written before and after it (apart from
// the change-time line); nested scopes make one step and one report; refused
// operations leave no step; a step stopped part-way undoes what it did; the
// caps; the kind of each change notification.

#include "Generator.h"
#include "support/SavedImage.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

#include "edit/Commands.h"
#include "engine/Buffer.h"
#include "engine/History.h"
#include "engine/Moves.h"
#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "engine/Placement.h"
#include "engine/Rooms.h"
#include "load/NagrAssign.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs edit operations on a small generated schedule and compares the saved file before, after,
// undone and redone. Steps pass through ExpectUndoable, or are made by hand where a test needs a
// refusal, a cap or a stop part-way. R is the shared state: an operation changes it and its
// history, and the change report lands in Host.Changes. Answers for the dialogs must be queued in
// Host before the operation that asks. SetUp ends with an empty history, so a test can count its
// steps from zero.
class UndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        TGenOptions o = TinyInstance(4);
        o.PlacedShare = 60;
        o.AdditionalLessons = 6;
        GenerateInstitution(R, o);
        R.SetHost(&Host);
        R.FileName = Dir.File("s.rsp");
        // The generator's own steps are no part of these tests.
        R.UndoHistory().Clear();
    }

    std::string Image() { return SavedImage(R); }

    // The first placed main lesson of a group, by position.
    int PlacedOf(const std::string& gr) {
        // Positions run from 1, so -1 can't be mistaken for a lesson. Callers that index R.Zan
        // with the result directly rely on the group still having a placed lesson.
        for (int k = 1; k <= R.ZanCount(); ++k)
            if (R.Zan[k].Gr == gr && R.Zan[k].Time.Defined())
                return k;
        return -1;
    }
    std::string Group(int i) { return R.Gr[i].Name.Str(); }

    // A step is made, undone, redone and undone again; each time the file is
    // the one written before or after the step.
    void ExpectUndoable(const std::string& name, const std::function<void()>& op) {
        // The name comes in the schedule's own code page and is turned into UTF-8, both for the
        // trace and for the comparison with UndoName and RedoName.
        SCOPED_TRACE(U8(name));
        const std::string before = Image();
        // The history must be below its step cap here: at the cap a new step pushes out the
        // oldest, and the count would not grow by one.
        const size_t steps = R.UndoHistory().UndoCount();
        op();
        const std::string after = Image();
        // FirstDifference gives an empty string for equal images. Without this check an operation
        // that did nothing would pass all the comparisons below. A failed ASSERT leaves this
        // helper, not the calling test, so the later steps still run.
        ASSERT_NE(FirstDifference(before, after), "") << "the step changes the schedule";
        ASSERT_EQ(R.UndoHistory().UndoCount(), steps + 1);
        EXPECT_EQ(R.UndoName(), U8(name));
        R.Undo();
        EXPECT_EQ(FirstDifference(Image(), before), "");
        EXPECT_EQ(R.RedoName(), U8(name));
        R.Redo();
        EXPECT_EQ(FirstDifference(Image(), after), "");
        // The second undo works on what the redo has rebuilt, so it shows that a redone step can
        // be taken back again.
        R.Undo();
        EXPECT_EQ(FirstDifference(Image(), before), "");
        // The step is left done, so the next call starts from its result.
        R.Redo();
    }

    TRaspisaniy R;
    TScriptedHost Host;
    TTempDir Dir;
};

// The steps run one after another on the same schedule, so their order matters: each starts from
// what the earlier ones left. The group names are copied first, because positions in the list can
// shift once groups are added and deleted.
TEST_F(UndoTest, EveryKindOfStepUndoesAndRedoesThroughTheFile) {
    const std::string g1 = Group(1), g2 = Group(2);
    ExpectUndoable(Cp("перемещение занятия"), [&] {
        const int k = PlacedOf(g1);
        // A failed ASSERT leaves the lambda alone. ExpectUndoable then goes on and fails too,
        // because the schedule is unchanged.
        ASSERT_GE(k, 1);
        const TTimePos from = R.Zan[k].Time;
        TTimePos to = from;
        // The target is another hour of the same day: hour 1 goes to 2, and hour 3, say, goes to
        // 1.
        to.Hour = from.Hour == 1 ? 2 : 1;
        TCellGr a = GetCellGr(R, R.Zan[k].Gr, from), b = GetCellGr(R, R.Zan[k].Gr, to);
        // Move gets no times of its own, so both cells must carry their week, day and hour.
        a.Ned = from.Ned, a.Day = from.Day, a.Hour = from.Hour;
        b.Ned = to.Ned, b.Day = to.Day, b.Hour = to.Hour;
        Command::Move(R, a, b, 128);
    });
    ExpectUndoable(Cp("обмен с буфером"), [&] {
        // Two lessons of one group, alone and at different times.
        int k = -1, j = -1;
        // Both loops stop as soon as j is set. k and j are set together, so checking j afterwards
        // is enough for both.
        for (int x = 1; x <= R.ZanCount() && j < 0; ++x)
            for (int y = x + 1; y <= R.ZanCount() && j < 0; ++y)
                if (R.Zan[x].Gr == R.Zan[y].Gr && R.Zan[x].Potok.Empty() &&
                    R.Zan[y].Potok.Empty() && R.Zan[x].Time.Defined() && R.Zan[y].Time.Defined() &&
                    !(R.Zan[x].Time == R.Zan[y].Time))
                    k = x, j = y;
        ASSERT_GE(j, 1);
        R.ClearBuf();
        // This first swap must leave no step of its own, or the count in ExpectUndoable would grow
        // by two. The second swap, with the buffer filled, is the step under test.
        Command::SwapWithBuffer(R, R.Zan[k]); // into the empty buffer: no change of the schedule
        Command::SwapWithBuffer(R, R.Zan[j]);
    });
    ExpectUndoable(Cp("изменение занятия"), [&] {
        // The record is a copy, and changing it does nothing to the schedule until SetZan stores
        // it. SetZan gets no position, so the fields that tell which lesson it is must stay as
        // they were.
        TZanRec z = R.Zan[PlacedOf(g2)];
        z.Fix = !z.Fix;
        R.SetZan(z);
    });
    // Lessons without a room for the room assignments.
    for (int k = 1; k <= R.ZanCount(); ++k) {
        TZanRec z = R.Zan[k];
        z.Aud.Clear();
        // These calls make steps of their own, outside ExpectUndoable. That does no harm, as its
        // next call takes a new image and a new count.
        R.SetZan(z);
    }
    ExpectUndoable(Cp("назначение аудитории"),
                   [&] { Command::AssignRoom(R, R.Zan[PlacedOf(g2)]); });
    ExpectUndoable(Cp("отметка о проведении занятий"), [&] {
        Command::MarkConducted(R, "", TTimePos{1, 1, 1}, TTimePos{2, 7, 9}, 2);
    });
    ExpectUndoable(Cp("назначение аудиторий группы ") + g1,
                   [&] { Command::AssignRoomsGroup(R, g1); });
    // Clearing a group before an optimization gives the run lessons to place. On a schedule with
    // nothing to improve it could change nothing, and ExpectUndoable would fail.
    ExpectUndoable(Cp("очистка расписания группы ") + g2, [&] { Command::ClearGroup(R, g2); });
    ExpectUndoable(Cp("последовательная оптимизация всех групп"), [&] { Command::OptimizeAll(R); });
    ExpectUndoable(Cp("очистка расписания группы ") + g1, [&] { Command::ClearGroup(R, g1); });
    ExpectUndoable(Cp("оптимизация группы ") + g1, [&] { Command::OptimizeGroup(R, g1); });
    ExpectUndoable(Cp("очистка расписания"), [&] {
        // The scope needs a name to live until the end of the lambda. An unnamed temporary would
        // close before ClearRasAll runs.
        const auto step = Command::Step(R, StepName::ClearAll);
        ClearRasAll(R);
    });
    ExpectUndoable(Cp("глобальная оптимизация"), [&] { Command::OptimizeGlobal(R); });
    ExpectUndoable(Cp("удаление группы ") + g2, [&] {
        // One answer is queued for the operation itself. The undo and redo calls that follow are
        // given none.
        Host.OkCancelAnswers.push_back(true);
        R.DelGr(g2);
    });
    ExpectUndoable(Cp("добавление группы НОВ-1"), [&] {
        TGrRec g;
        g.Name = Cp("НОВ-1");
        R.AddGr(g);
    });
    ExpectUndoable(Cp("удаление аудитории ") + R.Aud[1].KodAud.Str(),
                   [&] { R.DelAud(R.Aud[1].KodAud.Str()); });
    ExpectUndoable(Cp("добавление недели"), [&] { R.AddNed(R.Ned[1]); });
    ExpectUndoable(Cp("изменение недели 1"), [&] {
        TNedRec w = R.Ned[1];
        // Days are cut to two hours and shorter ones kept: 6 becomes 2, 1 stays 1.
        for (int d = 1; d <= 7; ++d)
            w.Days[d].WH = std::min(w.Days[d].WH, 2);
        R.EditNed(w, 1); // the lessons after hour 2 lose their place
    });
    ExpectUndoable(Cp("удаление недели"), [&] { R.DelNed(); });
    ExpectUndoable(Cp("удаление предмета ") + R.Pred[1].Kod.Str(), [&] {
        Host.OkCancelAnswers.push_back(true);
        R.DelPred(R.Pred[1]);
    });
    ExpectUndoable(Cp("копирование учебного плана группы ") + g1,
                   [&] { R.CopyGrUp(Cp("КОП-1"), g1); });
    // Entry 1 exists only while the count is above zero, and the earlier deletions may have
    // emptied the list.
    if (R.PotokCount > 0) {
        ExpectUndoable(Cp("удаление потока ") + R.Potok[1].Name.Str(), [&] {
            Host.OkCancelAnswers.push_back(true);
            R.DelPotok(R.Potok[1].Name.Str());
        });
    }
    // The load dialogs' changes belong to the dialog's session.
    ExpectUndoable(Cp(StepName::LoadDistribution), [&] {
        const auto step = Command::Step(R, StepName::LoadDistribution);
        NagrDelPrep(R, R.Prep[1].Kod.Str());
    });
    ExpectUndoable(Cp("удаление занятий группы ") + g1, [&] { R.DelGrZan(g1); });
    ExpectUndoable(Cp("изменение сетки часов"), [&] {
        // A dialog session: everything it changed between opening and closing.
        TRasEdit step(R, "изменение сетки часов");
        R.SetStartDate(R.StartDate + 7);
        // No method of R sees this write, so undo can bring the old value back only if the open
        // scope accounts for the field itself.
        R.SetkaLinkDate = !R.SetkaLinkDate; // a field the dialog writes itself
        TNedRec w = R.Ned[1];
        w.AH = 1;
        R.EditNed(w, 1);
    });
}

TEST_F(UndoTest, NestedScopesMakeOneStepAndReportOnce) {
    // Reports are counted from here, so the checks below hold whatever was reported earlier.
    const size_t reports = Host.Changes.size();
    {
        TRasEdit outer(R, "правка вручную");
        TZanRec z = R.Zan[1];
        z.Fix = !z.Fix;
        R.SetZan(z);
        {
            // The inner scope closes first, but it must neither report nor make a step then. Its
            // name is not used for the result, while its change to the lists must show up in the
            // outer report.
            TRasEdit inner(R, "внутри", RcLists);
            TGrRec g;
            g.Name = Cp("ВНУ-1");
            R.AddGr(g);
        }
        ClearRasGr(R, Group(1));
        EXPECT_EQ(Host.Changes.size(), reports) << "nothing is reported before the end";
    }
    // The outer scope has closed at the brace above, and that is when the one report is sent.
    ASSERT_EQ(Host.Changes.size(), reports + 1);
    const TRasChange& ch = Host.Changes.back();
    EXPECT_EQ(ch.Name, "правка вручную");
    EXPECT_TRUE(ch.Has(RcLessons));
    EXPECT_TRUE(ch.Has(RcLists));
    EXPECT_EQ(R.UndoHistory().UndoCount(), 1u);
    EXPECT_EQ(R.UndoName(), "правка вручную");
}

TEST_F(UndoTest, RefusedOperationsLeaveNoStepAndKeepTheRedoTail) {
    TGrRec g;
    g.Name = Cp("НОВ-1");
    R.AddGr(g);
    R.AddGr([] {
        TGrRec h;
        h.Name = Cp("НОВ-2");
        return h;
    }());
    // Two groups were added and one is taken back, which leaves one step to undo and one to redo.
    // Both sides of the history can then be checked after the refusals.
    R.Undo();
    ASSERT_TRUE(R.CanRedo());
    const std::string image = Image();
    // Taken after the undo, which sends a report of its own.
    const size_t reports = Host.Changes.size();
    EXPECT_THROW(R.AddGr(g), ERasError);              // already in the list
    EXPECT_THROW(R.DelGr(Cp("НОВ-1")), ERasError);    // the confirmation says Cancel
    EXPECT_THROW(R.EditNed(R.Ned[1], 99), ERasError); // no such week
    // A move the threshold refuses (to an empty cell where the check finds
    // fault), with the schedule as it was.
    const int k = PlacedOf(Group(1));
    const TZanRec z = R.Zan[k];
    TTimePos to = UndefinedTime;
    // Walks the time slots in order until NextTime runs out or a cell fits. The cell must be empty
    // and its check result at least PcNoFreeAud, the same limit that MoveZan gets below.
    for (TTimePos t{1, 1, 1}; t.Defined() && !to.Defined(); t = R.NextTime(t))
        if (GetCellGr(R, z.Gr, t).Pred.Empty() && CheckPlace(R, z, t) >= PcNoFreeAud)
            to = t;
    // Without a target found, the move could be refused for its undefined time instead of the
    // threshold.
    ASSERT_TRUE(to.Defined());
    TCellGr a = GetCellGr(R, z.Gr, z.Time), b = GetCellGr(R, z.Gr, to);
    a.Ned = z.Time.Ned, a.Day = z.Time.Day, a.Hour = z.Time.Hour;
    b.Ned = to.Ned, b.Day = to.Day, b.Hour = to.Hour;
    EXPECT_THROW(MoveZan(R, a, b, PcNoFreeAud), ERasError);
    EXPECT_EQ(FirstDifference(Image(), image), "");
    EXPECT_EQ(R.UndoHistory().UndoCount(), 1u);
    // The undone step is still the next to redo, so none of the refused calls has cut the tail.
    EXPECT_EQ(R.RedoName(), U8(Cp("добавление группы НОВ-2")));
    EXPECT_EQ(Host.Changes.size(), reports) << "nothing changed, nothing reported";
    // A new step drops the redo tail.
    R.AddGr([] {
        TGrRec h;
        h.Name = Cp("НОВ-3");
        return h;
    }());
    EXPECT_FALSE(R.CanRedo());
}

// A global run of a few thousand lessons keeps most of its moves as the
// placement fields alone: undo and redo still give back the files before and
// after, and afterwards the store's indexes answer the placement check as
// the plain scans do.
TEST_F(UndoTest, AGlobalRunOfManyLessonsUndoesAndRedoesExactly) {
    TGenOptions o = MediumInstance(3);
    o.PlacedShare = 60;
    o.AdditionalLessons = 50;
    GenerateInstitution(R, o);
    // SetUp cleared the history before this second generation, so it has to be cleared again.
    R.UndoHistory().Clear();
    ExpectUndoable(Cp("глобальная оптимизация"), [&] { Command::OptimizeGlobal(R); });
    // ExpectUndoable leaves the run done, so the undo must come first here and the redo second.
    for (const bool undo : {true, false}) {
        if (undo)
            R.Undo();
        else
            R.Redo();
        // A sample of the lessons, at positions 1, 18, 35 and so on, each checked against every
        // time slot.
        for (int k = 1; k <= R.ZanCount(); k += 17)
            for (TTimePos t{1, 1, 1}; t.Defined(); t = R.NextTime(t)) {
                R.PlainScan = false;
                const int indexed = CheckPlace(R, R.Zan[k], t);
                R.PlainScan = true;
                const int plain = CheckPlace(R, R.Zan[k], t);
                // Reset before the assertion, so a failure can't leave the plain scan on, and the
                // next undo or redo runs with the indexes.
                R.PlainScan = false;
                ASSERT_EQ(indexed, plain) << "lesson " << k << " undo " << undo;
            }
    }
}

TEST_F(UndoTest, APartWayStopUndoesWhatItDid) {
    // Room for one more possible-room entry only: the second raises.
    while (R.PosAudCount < MaxPosAud - 1) {
        // The count is raised before it is used as the index, so entries start at 1. Num differs
        // for each filler entry.
        TPosAudRec& e = R.PosAud[static_cast<size_t>(++R.PosAudCount)];
        e.Owner = Cp("Х");
        e.Pred = Cp("Х");
        e.Num = R.PosAudCount;
        e.Aud = Cp("1");
    }
    // The filler went straight into the array and made no step. After the clear, the one step left
    // to undo is that of the stopped call.
    R.UndoHistory().Clear();
    const std::string before = Image();
    TPosAudRec key;
    key.Owner = R.Gr[1].Name.View();
    key.Pred = Cp("НОВ");
    key.Num = 1;
    // One place is free for three rooms: the first is stored, the second raises, the third is not
    // reached.
    EXPECT_THROW(R.SetPosAudList(key, {TStr<10>("A"), TStr<10>("B"), TStr<10>("C")}), ERasError);
    ASSERT_EQ(R.PosAudCount, MaxPosAud) << "the first room was stored";
    // The failed call does not roll back by itself. What it had done stays in the schedule as a
    // step, and Undo takes it back.
    ASSERT_TRUE(R.CanUndo());
    R.Undo();
    EXPECT_EQ(FirstDifference(Image(), before), "");

    // The lesson list full: a group's lessons replaced by more, part-way.
    while (R.ZanCount() < MaxZan) {
        TZanRec z = R.Zan[1];
        z.Num = 5000 + R.ZanCount();
        R.Zan.Append(z);
    }
    // The undo above left an entry to redo, and Append went round the history. The second half
    // starts clean from the full list.
    R.UndoHistory().Clear();
    const std::string full = Image();
    size_t own = 0;
    // Counted after the filling, because the copies of lesson 1 may belong to this group as well.
    for (int k = 1; k <= R.ZanCount(); ++k)
        own += R.Zan[k].Gr == Group(2) ? 1 : 0;
    // Two more lessons than the group gives up: if it has 10, the full list gets 10 free places
    // for 12 lessons and the call stops part-way.
    std::vector<TZanRec> lessons(own + 2, R.Zan[1]);
    for (size_t i = 0; i < lessons.size(); ++i) {
        lessons[i].Gr = Group(2);
        lessons[i].Num = 90000 + static_cast<int>(i);
    }
    EXPECT_THROW(R.SetGrZan(Group(2), lessons), ERasError);
    ASSERT_TRUE(R.CanUndo());
    R.Undo();
    EXPECT_EQ(FirstDifference(Image(), full), "");
}

TEST_F(UndoTest, TheCapsDropTheOldestSteps) {
    R.UndoHistory().SetLimits(3, TUndoHistory::DefaultMaxBytes);
    for (int i = 1; i <= 5; ++i) {
        TGrRec g;
        g.Name = Cp("Г-") + std::to_string(i);
        R.AddGr(g);
    }
    // Five steps under a cap of three: those of Г-1 and Г-2 are dropped, and Г-3 to Г-5 can be
    // undone.
    EXPECT_EQ(R.UndoHistory().UndoCount(), 3u);
    EXPECT_EQ(R.UndoName(), U8(Cp("добавление группы Г-5")));
    R.Undo();
    R.Undo();
    R.Undo();
    EXPECT_FALSE(R.CanUndo());
    EXPECT_GE(R.FindGr(Cp("Г-2")), 1) << "the dropped steps stay done";
    EXPECT_LT(R.FindGr(Cp("Г-3")), 1);

    // The byte cap: room for about two small steps.
    R.UndoHistory().Clear();
    R.UndoHistory().SetLimits(100, 1);
    TZanRec z = R.Zan[1];
    z.Fix = !z.Fix;
    R.SetZan(z);
    EXPECT_FALSE(R.CanUndo()) << "a step larger than the cap is not kept";
    R.UndoHistory().SetLimits(100, TUndoHistory::DefaultMaxBytes);
    R.SetZan(R.Zan[2]); // no change: no step
    // z still holds the value stored above, so flipping it again is a real change and makes a
    // step.
    z.Fix = !z.Fix;
    R.SetZan(z);
    const size_t one = R.UndoHistory().Bytes();
    ASSERT_GT(one, 0u);
    // Room for two and a half steps: if one takes 400 bytes the cap is 1000, and a third would
    // need 1200. The loop flips the same field each time, so the steps are alike in size.
    R.UndoHistory().SetLimits(100, one * 2 + one / 2);
    for (int i = 0; i < 4; ++i) {
        z.Fix = !z.Fix;
        R.SetZan(z);
    }
    EXPECT_EQ(R.UndoHistory().UndoCount(), 2u);
    EXPECT_LE(R.UndoHistory().Bytes(), one * 2 + one / 2);
    EXPECT_EQ(TUndoHistory::DefaultMaxSteps, 100u);
    EXPECT_EQ(TUndoHistory::DefaultMaxBytes, size_t(256) << 20);
}

TEST_F(UndoTest, LoadingAndANewScheduleClearTheHistory) {
    // Saved before the group is added, so the load below brings back a list without it and the
    // second AddGr is not refused as a duplicate.
    R.SaveRas();
    TGrRec g;
    g.Name = Cp("НОВ-1");
    R.AddGr(g);
    ASSERT_TRUE(R.CanUndo());
    // Queued before the load, since the added group has not been saved and the host may be asked
    // about it.
    Host.YesNoCancelAnswers.push_back(TAnswer::No);
    R.LoadRas(R.FileName);
    EXPECT_FALSE(R.CanUndo());
    EXPECT_TRUE(Host.Changes.back().Has(RcDocument));
    EXPECT_EQ(Host.Changes.back().Cause, TRasChangeCause::Load);
    R.AddGr(g);
    R.Undo();
    ASSERT_TRUE(R.CanRedo());
    R.NewRas(true);
    EXPECT_FALSE(R.CanUndo());
    EXPECT_FALSE(R.CanRedo());
    EXPECT_TRUE(Host.Changes.back().Has(RcDocument));
}

TEST_F(UndoTest, AChangeOutsideTheHistoryRefusesTheUndo) {
    TGrRec g;
    g.Name = Cp("НОВ-1");
    R.AddGr(g);
    TZanRec z = R.Zan[1];
    z.Fix = !z.Fix;
    // Written to the store by position, past SetZan, so the recorded step no longer fits the
    // schedule it would be undone on.
    R.Zan.Set(1, z); // no scope: no step
    EXPECT_THROW(R.Undo(), ERasError);
    // The refusal also drops the steps, so the same undo can't be tried again.
    EXPECT_FALSE(R.CanUndo());
}

// The kind each operation reports.
TEST_F(UndoTest, TheNotificationSaysWhatChanged) {
    struct TCase {
        const char* What;
        std::function<void()> Op;
        unsigned Has, HasNot;
    };
    const std::string g1 = Group(1);
    // The cases run in table order on one schedule. The undo case takes back the optimization just
    // before it, which is why it reports lessons, and the checks after the loop count on undo and
    // view being the last two.
    const TCase cases[] = {
        {"move",
         [&] {
             TZanRec z = R.Zan[PlacedOf(g1)];
             z.Time.Hour = z.Time.Hour == 1 ? 2 : 1;
             R.SetZan(z);
         },
         RcLessons, RcData | RcDocument},
        {"group",
         [&] {
             TGrRec g;
             g.Name = Cp("НОВ-1");
             R.AddGr(g);
         },
         RcLists, RcLessons | RcHourGrid | RcCurricula},
        {"week", [&] { R.AddNed(R.Ned[1]); }, RcHourGrid, RcLists | RcCurricula},
        {"subject",
         [&] {
             TPredRec p;
             p.Gr = g1;
             p.Kod = Cp("НОВ");
             R.AddPred(p);
         },
         RcCurricula, RcLists | RcHourGrid},
        {"optimization", [&] { Command::OptimizeGroup(R, g1); }, RcLessons, RcDocument},
        {"undo", [&] { R.Undo(); }, RcLessons, RcDocument},
        {"view", [&] { R.SetViewMode(1); }, RcView, RcLessons | RcData},
    };
    for (const TCase& c : cases) {
        const size_t n = Host.Changes.size();
        c.Op();
        ASSERT_EQ(Host.Changes.size(), n + 1) << c.What;
        const TRasChange& ch = Host.Changes.back();
        // Has needs all of its bits set, HasNot none of its bits. Kinds named in neither mask are
        // left open.
        EXPECT_EQ(ch.Kinds & c.Has, c.Has) << c.What;
        EXPECT_EQ(ch.Kinds & c.HasNot, 0u) << c.What;
    }
    EXPECT_EQ(Host.Changes.back().Cause, TRasChangeCause::Edit);
    EXPECT_EQ(Host.Changes[Host.Changes.size() - 2].Cause, TRasChangeCause::Undo);
    // A small lesson step names what it touched.
    TZanRec z = R.Zan[PlacedOf(g1)];
    z.Fix = !z.Fix;
    R.SetZan(z);
    const TRasChange& ch = Host.Changes.back();
    EXPECT_FALSE(ch.ManyLessons);
    EXPECT_EQ(ch.Groups, std::vector<std::string>{z.Gr.Str()});
}

} // namespace
