// The grid's view "as changed": the marks the cell painter adds over the
// lesson cells of the week shown, checked on the draw lists, in the columns
// of groups, teachers and rooms.
#include "ViewFixture.h"
#include "model/DateTime.h"
#include "view/CellPainter.h"
#include "view/ChangeMarks.h"

#include <gtest/gtest.h>

namespace {

using TKind = TDrawItem::TKind;

constexpr TCellRect Cell{81, 53, 156, 92};

std::string AllTexts(const TDrawList& l) {
    std::string s;
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Text)
            s += "[" + it.Text + "]";
    return s;
}

const TDrawItem* FindText(const TDrawList& l, const std::string& text) {
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Text && it.Text == text)
            return &it;
    return nullptr;
}

bool HasMarkerFrame(const TDrawList& l) {
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Frame && it.Color == TDrawColor::Rgb && it.Rgb == ChangeMarkerRgb)
            return true;
    return false;
}

// Every text of the planned content greyed and struck out, the marker line
// left as it is.
bool PlannedTextsGone(const TDrawList& l) {
    bool any = false;
    for (const TDrawItem& it : l) {
        if (it.Kind != TKind::Text || it.Rgb == ChangeMarkerRgb)
            continue;
        any = true;
        if (!it.StrikeOut || it.Color != TDrawColor::Rgb || it.Rgb != ChangeGoneRgb)
            return false;
    }
    return any;
}

bool AnyStruck(const TDrawList& l) {
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Text && it.StrikeOut)
            return true;
    return false;
}

// Two weeks from Monday 11.01.2027, four hours a day. On Monday: ИС-11 has
// Мат with Ив in 101 at hour 1 and Физ with Пт in 102 at hour 2; ИС-12 has
// Мат with Пт in 102 at hour 1.
struct TChangedDoc : TViewDoc {
    int Monday = 0;
    TChangedDoc() {
        B.Grid(2, 5, 4, 4, 20).RepeatWeek(2).StartDate(DateFromCivil(2027, 1, 11));
        Monday = DayNumber(DateFromCivil(2027, 1, 11));
        Group("ИС-11");
        Group("ИС-12");
        Teacher("P1", "Ив", "Иванов", "Иван", "Ильич");
        Teacher("P2", "Пт", "Петров", "Пётр", "Павлович");
        Room("101", "101");
        Room("102", "102");
        Subject("ИС-11", "MAT", "Мат");
        Subject("ИС-11", "FIZ", "Физ");
        Subject("ИС-12", "MAT", "Мат");
        Lesson({.Gr = "ИС-11", .Pred = "MAT", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
        Lesson({.Gr = "ИС-11", .Pred = "FIZ", .Prep = "P2", .Aud = "102", .Time = {1, 1, 2}});
        Lesson({.Gr = "ИС-12", .Pred = "MAT", .Prep = "P2", .Aud = "102", .Time = {1, 1, 1}});
    }
    void Change(const std::string& gr, const std::string& pred, const TLessonChange& c) {
        Ras->Constraints.Changes.Set({Cp(gr), Cp(pred), 1, 1}, Monday, c);
    }
    TDrawList At(int mode, int col, const TTimePos& t, const TChangedWeek* week) const {
        Ras->ViewMode = mode;
        return PaintCell(*Ras, col, t.Hour + 1, t, Cell, nullptr, TCellColouring::None, week);
    }
};

TEST(ChangeMarks, WithoutTheViewOrInAnotherWeekTheCellsAreDrawnAsPlanned) {
    TChangedDoc d;
    d.Change("ИС-11", "MAT", {.Prep = "P2"});
    d.Change("ИС-11", "FIZ", {.Cancelled = true});
    const TChangedWeek otherWeek(*d.Ras, d.Monday + 7);
    ASSERT_EQ(otherWeek.Week(), 2);
    for (int mode = 0; mode < 3; ++mode)
        for (int hour = 1; hour <= 3; ++hour)
            for (int col = 1; col <= 2; ++col) {
                const TTimePos t{1, 1, hour};
                const TDrawList planned = d.At(mode, col, t, nullptr);
                EXPECT_EQ(d.At(mode, col, t, &otherWeek), planned) << mode << " " << hour;
            }
}

TEST(ChangeMarks, ASubstituteIsNamedInTheGroupAndMovesBetweenTeachers) {
    TChangedDoc d;
    d.Change("ИС-11", "MAT", {.Prep = "P2"});
    const TChangedWeek week(*d.Ras, d.Monday + 2);
    ASSERT_EQ(week.Week(), 1);
    const TTimePos t{1, 1, 1};

    // The group's cell stays as planned, with the substitute at its foot.
    const TDrawList group = d.At(0, 1, t, &week);
    EXPECT_FALSE(AnyStruck(group)) << AllTexts(group);
    EXPECT_NE(FindText(group, "зам. Пт"), nullptr) << AllTexts(group);
    EXPECT_TRUE(HasMarkerFrame(group));

    // The planned teacher's cell is struck out and says who teaches it.
    const TDrawList planned = d.At(1, 1, t, &week);
    EXPECT_TRUE(PlannedTextsGone(planned)) << AllTexts(planned);
    EXPECT_NE(FindText(planned, "→ Пт"), nullptr) << AllTexts(planned);

    // The substitute's cell keeps its own lesson and gets the other one.
    const TDrawList substitute = d.At(1, 2, t, &week);
    EXPECT_FALSE(AnyStruck(substitute)) << AllTexts(substitute);
    EXPECT_NE(FindText(substitute, "+ Мат(1) ИС-11 (замена)"), nullptr) << AllTexts(substitute);
    EXPECT_TRUE(HasMarkerFrame(substitute));

    // The other cells of the week are as planned.
    EXPECT_EQ(d.At(0, 2, t, &week), d.At(0, 2, t, nullptr));
}

TEST(ChangeMarks, ACancelledLessonIsStruckOutInEveryView) {
    TChangedDoc d;
    d.Change("ИС-11", "FIZ", {.Cancelled = true});
    const TChangedWeek week(*d.Ras, d.Monday);
    const TTimePos t{1, 1, 2};
    const struct { int Mode, Col; } cells[] = {{0, 1}, {1, 2}, {2, 2}};
    for (const auto& c : cells) {
        const TDrawList l = d.At(c.Mode, c.Col, t, &week);
        EXPECT_TRUE(PlannedTextsGone(l)) << c.Mode << AllTexts(l);
        EXPECT_NE(FindText(l, "отменено"), nullptr) << c.Mode << AllTexts(l);
        EXPECT_TRUE(HasMarkerFrame(l));
    }
}

TEST(ChangeMarks, AMovedLessonIsStruckWhereItWasAndWrittenWhereItGoes) {
    TChangedDoc d;
    d.Change("ИС-12", "MAT", {.Hour = 3});
    const TChangedWeek week(*d.Ras, d.Monday);

    const TDrawList from = d.At(0, 2, {1, 1, 1}, &week);
    EXPECT_TRUE(PlannedTextsGone(from)) << AllTexts(from);
    EXPECT_NE(FindText(from, "→ 11.01 3 ч"), nullptr) << AllTexts(from);

    // Hour 3 is empty in the plan: the lesson is written there in the marker colour.
    ASSERT_EQ(AllTexts(d.At(0, 2, {1, 1, 3}, nullptr)), "");
    const TDrawList to = d.At(0, 2, {1, 1, 3}, &week);
    const TDrawItem* title = FindText(to, "Мат(1)");
    ASSERT_NE(title, nullptr) << AllTexts(to);
    EXPECT_EQ(title->Rgb, ChangeMarkerRgb);
    EXPECT_FALSE(title->StrikeOut);
    EXPECT_NE(FindText(to, "+ Мат(1) (перенос)"), nullptr) << AllTexts(to);

    // So does the room's column.
    EXPECT_NE(FindText(d.At(2, 2, {1, 1, 3}, &week), "Мат(1)"), nullptr);
}

TEST(ChangeMarks, ATeacherAwayWithoutAChangeIsMarked) {
    TChangedDoc d;
    d.Ras->Constraints.Changes.Absences.push_back({.Prep = "P1", .From = d.Monday, .To = d.Monday});
    const TChangedWeek week(*d.Ras, d.Monday);
    const TDrawList l = d.At(0, 1, {1, 1, 1}, &week);
    EXPECT_NE(FindText(l, "нет преподавателя"), nullptr) << AllTexts(l);
    EXPECT_TRUE(HasMarkerFrame(l));
}

} // namespace
