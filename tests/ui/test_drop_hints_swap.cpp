// The hint of a lesson dragged onto another lesson of its column: the drop
// exchanges the two cells' lessons, so the hint is the exchange's check for
// both of them ("Обмен: …" in the status bar). Each case hovers, reads the
// hint, then drops: the drop is refused exactly when the hint's code reaches
// the window's threshold, and otherwise the two lessons trade places.

#include "MouseFixture.h"
#include "engine/Placement.h"
#include "ui/grid/DropHints.h"

#include <QAction>
#include <QStatusBar>

#include <optional>
#include <vector>

namespace {

const std::string G1 = "ИС-11", G2 = "ИС-12";

struct TSwapCase {
    const char* Name;
    TLesson Dragged, Target;    // both of ИС-11
    std::vector<TLesson> Other; // the rest of the schedule
    const char* Level;          // the threshold's menu item; none: the default 32
    int Code;                   // the exchange's check
    bool Refused;
    std::optional<TLesson> Copy = std::nullopt; // the dragged lesson's stream copy
};

const TLesson Mat{G1, "МАТ", 1, 1, "T1", "101", T(1, 1)};
const TLesson Fiz{G1, "ФИЗ", 1, 1, "T2", "102", T(1, 4)};
const TLesson Stream1{G1, "ИСТ", 1, 1, "T3", "104", T(1, 6), 1, "П1"};
const TLesson Stream2{G2, "ИСТ", 1, 1, "T3", "104", T(1, 6), 1, "П1"};

const TSwapCase Cases[] = {
    {"a free exchange", Mat, Fiz, {}, nullptr, PcOk, false},
    // ФИЗ would go to hour 1, where its teacher T2 teaches ИС-12.
    {"the target's teacher is busy where it goes",
     Mat,
     Fiz,
     {{G2, "ИНФ", 1, 1, "T2", "103", T(1, 1)}},
     nullptr,
     PcPrepBusy,
     false},
    {"the same, refused at the teacher's level",
     Mat,
     Fiz,
     {{G2, "ИНФ", 1, 1, "T2", "103", T(1, 1)}},
     "mNoPrep",
     PcPrepBusy,
     true},
    // Two hours of МАТ from hour 4 would cover ХИМ at hour 5.
    {"the dragged lesson's second hour is taken",
     {G1, "МАТ", 1, 1, "T1", "101", T(1, 1), 2},
     Fiz,
     {{G1, "ХИМ", 1, 1, "T3", "103", T(1, 5)}},
     nullptr,
     PcCellTaken,
     true},
    // ФИЗ №1 at hour 5 would come after ФИЗ №2 at hour 3.
    {"the order of a subject's lessons breaks",
     {G1, "ФИЗ", 1, 1, "T2", "102", T(1, 1)},
     {G1, "МАТ", 1, 1, "T1", "101", T(1, 5)},
     {{G1, "ФИЗ", 2, 1, "T2", "102", T(1, 3)}},
     "mNoOrder",
     PcOrder,
     true},
    {"a stream lesson exchanges in every group", Stream1, Fiz, {}, nullptr, PcOk, false, Stream2},
    // The stream's copy of ИС-12 would land on ИНФ at hour 4.
    {"a stream lesson's copy meets a lesson of its group",
     Stream1,
     Fiz,
     {{G2, "ИНФ", 1, 1, "T1", "103", T(1, 4)}},
     nullptr,
     PcCellTaken,
     true,
     Stream2},
};

class SwapHintTest : public MouseTest, public ::testing::WithParamInterface<int> {
protected:
    const TSwapCase& Case() const { return Cases[GetParam()]; }

    void Build(const TSwapCase& c) {
        Group(G1);
        Group(G2);
        for (const char* t : {"T1", "T2", "T3"})
            Teacher(t, t);
        for (const char* r : {"101", "102", "103", "104"})
            Room(r);
        for (const char* s : {"МАТ", "ФИЗ", "ХИМ", "ИСТ"})
            Subject(G1, s, s);
        for (const char* s : {"ИНФ", "ИСТ"})
            Subject(G2, s, s);
        if (c.Copy) {
            TPotokRec& s = Ras->Potok[static_cast<size_t>(++Ras->PotokCount)];
            s = TPotokRec{};
            s.Name = Cp("П1");
            s.Alias = Cp("П1");
            s.Prep = Cp("T3");
            Lesson(*c.Copy);
        }
        Lesson(c.Dragged);
        Lesson(c.Target);
        for (const TLesson& l : c.Other)
            Lesson(l);
        Ready();
        if (c.Level) {
            Win->Action(c.Level)->trigger();
            ASSERT_TRUE(Win->Action(c.Level)->isChecked());
        }
    }
};

TEST_P(SwapHintTest, TheHintIsTheExchangesCheckAndTellsWhatTheDropDoes) {
    const TSwapCase& c = Case();
    SCOPED_TRACE(c.Name);
    Build(c);
    const int from = RowOf(c.Dragged.Time), onto = RowOf(c.Target.Time);

    ASSERT_TRUE(StartGridDrag(1, from));
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Grid, 1, onto, false));
    const TDropMark& outline = Grid().DropOutline();
    EXPECT_EQ(outline.Col, 1);
    EXPECT_EQ(outline.Row, onto);
    EXPECT_EQ(outline.Color, DropVerdictColor(DropVerdictOf(c.Code)));
    EXPECT_EQ(Win->statusBar()->currentMessage(),
              "Обмен: " + QString::fromStdString(PlaceCheckText(c.Code)));
    // The hint tells the drop's outcome at the window's threshold.
    EXPECT_EQ(c.Code >= Win->ErLevel, c.Refused);

    // The drop now, after the hint.
    ASSERT_TRUE(DragOverGrid(TfRas::TDragFrom::Grid, 1, onto, true));
    if (c.Refused) {
        ASSERT_EQ(Dlg->Errors.size(), 1);
        EXPECT_TRUE(Dlg->Errors[0].startsWith(QString::fromStdString(
            "Так перемещать занятие нельзя: " + PlaceCheckText(c.Code) + ", ячейка:")))
            << Dlg->Errors[0].toStdString();
    } else {
        EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
    }
    const TTimePos draggedAt = c.Refused ? c.Dragged.Time : c.Target.Time;
    EXPECT_EQ(Stored(c.Dragged).Time, draggedAt);
    EXPECT_EQ(Stored(c.Target).Time, c.Refused ? c.Target.Time : c.Dragged.Time);
    if (c.Copy) {
        EXPECT_EQ(Stored(*c.Copy).Time, draggedAt);
    }
    for (const TLesson& l : c.Other)
        EXPECT_EQ(Stored(l).Time, l.Time);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapHintTest,
                         ::testing::Range(0, static_cast<int>(std::size(Cases))));

} // namespace
