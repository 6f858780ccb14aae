// What each cell of the grid draws, checked on the painter's draw lists.
#include "ViewFixture.h"
#include "model/DateTime.h"
#include "view/CellPainter.h"

#include <gtest/gtest.h>

namespace {

using TKind = TDrawItem::TKind;

// Content cell (column 1, row 2 on the unscrolled grid) and header cells.
constexpr TCellRect Cell{81, 53, 156, 92};
// Sides are left, top, right, bottom. A cell's right side is 80 and its neighbour starts at 81,
// and likewise 39 and 40 downwards, so neighbours do not share a coordinate.
constexpr TCellRect Corner{0, 0, 80, 39};
constexpr TCellRect Header{81, 0, 156, 39};
constexpr TCellRect RowHead{0, 53, 80, 92};
constexpr TCellRect SepHead{0, 40, 80, 52};

// The pointers lead into the list passed in, so they are good while that list lives and is not
// reassigned. With a temporary list, use the result within the same expression.
std::vector<const TDrawItem*> Texts(const TDrawList& l) {
    std::vector<const TDrawItem*> t;
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Text)
            t.push_back(&it);
    return t;
}

// Compares the whole text and gives the first match, or null when there is none. Tests assert on
// null before they read the item's fields.
const TDrawItem* FindText(const TDrawList& l, const std::string& text) {
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Text && it.Text == text)
            return &it;
    return nullptr;
}

// Serves the failure messages. The brackets keep empty texts and trailing spaces visible.
std::string AllTexts(const TDrawList& l) {
    std::string s;
    for (const TDrawItem* it : Texts(l))
        s += "[" + it->Text + "]";
    return s;
}

// The last fill of the list: the background the cell ends up with.
TGridColor Background(const TDrawList& l) {
    // A later fill paints over an earlier one, so the last one counts. Without a fill the result
    // is Window, so tests that must see the first fill look at l[0] instead.
    TGridColor c = TGridColor::Window;
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Fill)
            c = it.Color;
    return c;
}

// Looks at the font style alone; the colour needs a check of its own.
bool Plain(const TDrawItem& it) {
    return !it.Bold && !it.Underline && !it.StrikeOut;
}
bool BoldUnderlined(const TDrawItem& it) {
    return it.Bold && it.Underline && !it.StrikeOut;
}
// Bold and underline are left open, because a fixed lesson in a conflict carries them as well.
bool RedStruck(const TDrawItem& it) {
    return it.StrikeOut && it.Color == TGridColor::Red;
}

// Two groups, two teachers, two rooms, one stream; ИС-11 has a curriculum
// of Мат and Физ, ИС-12 of Мат.
struct TPaintDoc : TViewDoc {
    // The order of the calls sets the columns: column 1 is ИС-11, P1 or 101 depending on the view,
    // column 2 is ИС-12, P2 or 102. ИС-12 must stay without FIZ, as the test of a lesson outside
    // the curriculum relies on it.
    TPaintDoc() {
        Group("ИС-11");
        Group("ИС-12");
        Teacher("P1", "Ив", "Иванов", "Иван", "Ильич");
        Teacher("P2", "Пт", "Петров", "Пётр", "Павлович");
        Room("101", "101", "Лаборатория");
        Room("102", "102", "Лекционная");
        Stream("ПОТ1");
        Subject("ИС-11", "MAT", "Мат", "Математика");
        Subject("ИС-11", "FIZ", "Физ", "Физика");
        Subject("ИС-12", "MAT", "Мат", "Математика");
    }
    // Row and time are passed separately and are not checked against each other here. On the
    // unscrolled grid row 1 is the separator of the first day, so hour 1 is row 2 and hour 3 is
    // row 4.
    TDrawList At(int col, int row, const TTimePos& t, const TCellRect& r) const {
        return PaintCell(*Ras, col, row, t, r);
    }
};

// ---- corner --------------------------------------------------------------------

TEST(CellPainter, CornerNamesTheViewAndCountsEntitiesWithoutProblems) {
    TPaintDoc d;
    const char* titles[3] = {"Группы", "Преподаватели", "Аудитории"};
    // Modes 0, 1 and 2 are the views of groups, teachers and rooms. Details are still off, so the
    // title is the one text.
    for (int mode = 0; mode < 3; ++mode) {
        d.Ras->ViewMode = mode;
        const TDrawList l = d.At(0, 0, UndefinedTime, Corner);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0].Kind, TKind::Fill);
        EXPECT_EQ(l[0].Color, TGridColor::Fixed);
        // Must be an ASSERT: the lines below index the first text and would read past the end of
        // an empty vector.
        ASSERT_EQ(Texts(l).size(), 1u) << AllTexts(l);
        EXPECT_EQ(Texts(l)[0]->Text, titles[mode]);
        EXPECT_EQ(Texts(l)[0]->Rect, (TCellRect{0, 0, 80, 13}));
    }

    // ИС-11 has an unplaced lesson, ИС-12 a complete one.
    d.Lesson({.Gr = "ИС-11", .Pred = "MAT", .Prep = "P1", .Aud = "101"});
    d.Lesson({.Gr = "ИС-12", .Pred = "MAT", .Prep = "P2", .Aud = "102", .Time = {1, 1, 1}});
    d.Ras->ViewMode = 0;
    d.Ras->ShowDetails = true;
    TDrawList l = d.At(0, 0, UndefinedTime, Corner);
    // One of the two groups is complete: 1 * 100 / 2 = 50 %. The second line starts at 14, one
    // pixel below the end of the title's strip.
    const TDrawItem* line2 = FindText(l, "1 / 2 (50%)");
    ASSERT_NE(line2, nullptr) << AllTexts(l);
    EXPECT_EQ(line2->Color, TGridColor::Red);
    EXPECT_EQ(line2->Rect, (TCellRect{0, 14, 80, 26}));

    // Teachers: P1's lesson has no time, P2's is complete. Rooms likewise.
    d.Ras->ViewMode = 1;
    EXPECT_NE(FindText(d.At(0, 0, UndefinedTime, Corner), "1 / 2 (50%)"), nullptr);
    d.Ras->ViewMode = 2;
    EXPECT_NE(FindText(d.At(0, 0, UndefinedTime, Corner), "1 / 2 (50%)"), nullptr);
}

TEST(CellPainter, CornerReadsZeroOfZeroWithoutPercentage) {
    // The bare fixture has no groups, so the total is 0 and a percentage would mean a division by
    // zero. The counts stand alone, and black, since nothing is incomplete.
    TViewDoc d;
    d.Ras->ShowDetails = true;
    const TDrawList l = PaintCell(*d.Ras, 0, 0, UndefinedTime, Corner);
    const TDrawItem* line2 = FindText(l, "0 / 0");
    ASSERT_NE(line2, nullptr) << AllTexts(l);
    EXPECT_EQ(line2->Color, TGridColor::Black);
}

// Fixed cells get the fixed colour: row 0, and column 0 while it is fixed,
// that is while the view has entity columns.
TEST(CellPainter, BackgroundIsTheFixedColourOnlyInFixedCells) {
    TPaintDoc d;
    TViewDoc empty;
    struct TCase {
        const TRaspisaniy* Ras;
        int Col, Row;
        TTimePos T;
        TCellRect R;
        TGridColor First;
    } cases[] = {
        {d.Ras.get(), 0, 0, UndefinedTime, Corner, TGridColor::Fixed},
        {d.Ras.get(), 0, 2, {1, 1, 1}, RowHead, TGridColor::Fixed},
        {d.Ras.get(), 1, 0, UndefinedTime, Header, TGridColor::Fixed},
        {d.Ras.get(), 1, 2, {1, 1, 1}, Cell, TGridColor::Window},
        {empty.Ras.get(), 0, 0, UndefinedTime, Corner, TGridColor::Fixed},
        {empty.Ras.get(), 0, 2, {1, 1, 1}, RowHead, TGridColor::Window},
        {empty.Ras.get(), 0, 1, {1, 1, 0}, SepHead, TGridColor::Window},
    };
    for (const TCase& c : cases) {
        const TDrawList l = PaintCell(*c.Ras, c.Col, c.Row, c.T, c.R);
        ASSERT_FALSE(l.empty());
        // Checks the first item and not Background(), because a later fill may cover the cell's
        // basic colour, as in separator rows.
        EXPECT_EQ(l[0].Kind, TKind::Fill);
        EXPECT_EQ(l[0].Color, c.First) << c.Col << "," << c.Row;
    }
    // The row header is drawn in both cases.
    EXPECT_NE(FindText(PaintCell(*empty.Ras, 0, 2, {1, 1, 1}, RowHead), "1"), nullptr);
}

// ---- row headers -----------------------------------------------------------------

TEST(CellPainter, SeparatorRowsAreSilverOrMaroonByTheDaysHours) {
    TPaintDoc d;
    struct TCase {
        int Col;
        TTimePos T;
        std::string Text;
        TGridColor Back, Fore;
    } cases[] = {
        {0, {1, 1, 0}, "понедельник", TGridColor::Silver, TGridColor::Black},
        {0, {1, 7, 0}, "воскресенье", TGridColor::Maroon, TGridColor::White},
        {1, {1, 1, 0}, "Пн", TGridColor::Silver, TGridColor::Black},
        {2, {1, 7, 0}, "Вс", TGridColor::Maroon, TGridColor::White},
    };
    for (const TCase& c : cases) {
        // Column 0 has the long day name and the entity columns the short one. Row 1 serves all
        // four cases, though day 7 lies further down: the expected name follows the time that is
        // passed.
        const TCellRect r = c.Col == 0 ? SepHead : TCellRect{81, 40, 156, 52};
        const TDrawList l = d.At(c.Col, 1, c.T, r);
        EXPECT_EQ(Background(l), c.Back) << c.Text;
        ASSERT_EQ(Texts(l).size(), 1u) << AllTexts(l);
        EXPECT_EQ(Texts(l)[0]->Text, c.Text);
        EXPECT_EQ(Texts(l)[0]->Color, c.Fore);
        EXPECT_EQ(Texts(l)[0]->Rect, r);
        EXPECT_TRUE(Texts(l)[0]->Wrap);
    }
}

TEST(CellPainter, HourRowHeaderShowsDateOrDayNameWeekAndHour) {
    TPaintDoc d;
    const TTimePos t{1, 1, 3};
    TDrawList l = d.At(0, 4, t, RowHead);
    // The date is taken from the schedule itself, so the test does not depend on the day on which
    // the fixture's schedule starts.
    const std::string dated = ShortDateText(d.Ras->Ned[1].Days[1].Date) + " Пн";
    const TDrawItem* line1 = FindText(l, dated);
    ASSERT_NE(line1, nullptr) << AllTexts(l);
    EXPECT_EQ(line1->Rect, (TCellRect{0, 53, 80, 65}));
    EXPECT_EQ(FindText(l, "Нед: 1"), nullptr); // one week only
    const TDrawItem* hour = FindText(l, "3");
    ASSERT_NE(hour, nullptr);
    EXPECT_TRUE(BoldUnderlined(*hour));
    EXPECT_EQ(hour->Align, TTextAlign::Right);
    // The middle of 0 and 80 is 40: the week's box ends there and the hour's starts one pixel on,
    // so the two share a line.
    EXPECT_EQ(hour->Rect, (TCellRect{41, 66, 80, 79})); // M = 40

    // A typical schedule shows the long day name; two weeks show the week.
    d.Ras->Typical = true;
    d.Ras->NedCount = 2;
    // Week 2 gets a copy of week 1's days, so that the time {2, 1, 3} meets the same Monday with
    // the same hours.
    d.Ras->Ned[2] = d.Ras->Ned[1];
    l = d.At(0, 4, {2, 1, 3}, RowHead);
    ASSERT_NE(FindText(l, "понедельник"), nullptr) << AllTexts(l);
    const TDrawItem* week = FindText(l, "Нед: 2");
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->Rect, (TCellRect{0, 66, 40, 79}));
    EXPECT_TRUE(Plain(*week));

    // Without date linking also the long name.
    d.Ras->Typical = false;
    // Typical is switched back first, so the long name can come from this setting alone.
    d.Ras->SetkaLinkDate = false;
    EXPECT_NE(FindText(d.At(0, 4, t, RowHead), "понедельник"), nullptr);
}

TEST(CellPainter, ShortDateFormat) {
    // Day and month are padded to two digits: 1 September reads 01.09.
    EXPECT_EQ(ShortDateText(DateFromCivil(2025, 9, 1)), "01.09.2025");
    EXPECT_EQ(ShortDateText(DateFromCivil(2001, 12, 31)), "31.12.2001");
}

// ---- column headers ------------------------------------------------------------

// ИС-11: one complete lesson, one without teacher, one without room, one
// unplaced. ИС-12: one complete lesson.
void StatLessons(TPaintDoc& d) {
    // The numbers 1 to 3 keep the three MAT lessons apart, as a lesson is stored by its key. The
    // expected counts in the header tests below are worked out from exactly these five lessons, so
    // a change here changes them all.
    d.Lesson(
        {.Gr = "ИС-11", .Pred = "MAT", .Num = 1, .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    d.Lesson({.Gr = "ИС-11", .Pred = "MAT", .Num = 2, .Prep = "", .Aud = "101", .Time = {1, 1, 2}});
    d.Lesson({.Gr = "ИС-11", .Pred = "MAT", .Num = 3, .Prep = "P1", .Aud = "", .Time = {1, 1, 3}});
    d.Lesson({.Gr = "ИС-11", .Pred = "FIZ", .Num = 1, .Prep = "P2", .Aud = "102"});
    d.Lesson(
        {.Gr = "ИС-12", .Pred = "MAT", .Num = 1, .Prep = "P2", .Aud = "102", .Time = {1, 1, 1}});
}

TEST(CellPainter, HeadersWithoutDetailsShowNumberAndName) {
    TPaintDoc d;
    StatLessons(d);
    // Second entry of each list, shown by its short form: the teacher appears as Пт, not as
    // Петров.
    const char* names[3] = {"ИС-12", "Пт", "102"};
    for (int mode = 0; mode < 3; ++mode) {
        d.Ras->ViewMode = mode;
        // Column 2 shows the number 2: columns count from 1, since column 0 holds the row headers.
        // The number's box is 20 pixels wide, from 81 to 101, and the name takes the rest.
        const TDrawList l = d.At(2, 0, UndefinedTime, Header);
        EXPECT_EQ(l[0].Color, TGridColor::Fixed);
        ASSERT_EQ(Texts(l).size(), 2u) << AllTexts(l);
        EXPECT_EQ(Texts(l)[0]->Text, "2");
        EXPECT_EQ(Texts(l)[0]->Rect, (TCellRect{81, 0, 101, 13}));
        EXPECT_TRUE(Plain(*Texts(l)[0]));
        EXPECT_EQ(Texts(l)[1]->Text, names[mode]);
        EXPECT_EQ(Texts(l)[1]->Rect, (TCellRect{102, 0, 156, 13}));
        EXPECT_TRUE(BoldUnderlined(*Texts(l)[1]));
    }
}

TEST(CellPainter, GroupHeaderDetailsFromTheGroupStatistics) {
    TPaintDoc d;
    StatLessons(d);
    d.Ras->ShowDetails = true;
    TDrawList l = d.At(1, 0, UndefinedTime, Header);
    // ИС-11 has 4 lessons, 3 of them with a time: 75 %. Teacher and room are counted among the
    // placed lessons but measured against all 4. The unplaced FIZ has both and still adds nothing,
    // so each comes to 2 of 4, or 50 %. The last two boxes meet at (81 + 156) / 2 = 118.
    struct TCase {
        std::string Text;
        TCellRect Rect;
        TGridColor Color;
    } cases[] = {
        {"Зан(3): 4 (75%)", {81, 14, 156, 26}, TGridColor::Red},
        {"П:2(50%)", {81, 27, 118, 39}, TGridColor::Red},
        {"А:2(50%)", {119, 27, 156, 39}, TGridColor::Red},
    };
    for (const TCase& c : cases) {
        const TDrawItem* it = FindText(l, c.Text);
        ASSERT_NE(it, nullptr) << c.Text << " in " << AllTexts(l);
        EXPECT_EQ(it->Rect, c.Rect) << c.Text;
        EXPECT_EQ(it->Color, c.Color) << c.Text;
        EXPECT_EQ(it->FontSize, TGridFont::Small) << c.Text;
        EXPECT_TRUE(it->Wrap);
    }
    // The one lesson of ИС-12 has time, teacher and room, so each share is 100 % and nothing is
    // red.
    l = d.At(2, 0, UndefinedTime, Header);
    for (const char* text : {"Зан(1): 1 (100%)", "П:1(100%)", "А:1(100%)"}) {
        const TDrawItem* it = FindText(l, text);
        ASSERT_NE(it, nullptr) << text << " in " << AllTexts(l);
        EXPECT_EQ(it->Color, TGridColor::Black);
    }
}

TEST(CellPainter, TeacherAndRoomHeaderDetails) {
    TPaintDoc d;
    StatLessons(d);
    d.Ras->ShowDetails = true;
    d.Ras->ViewMode = 1;
    // P1: the complete lesson and the one without room.
    TDrawList l = d.At(1, 0, UndefinedTime, Header);
    // Surname and initials are joined without a space, in the line that the groups view uses for
    // its lesson count.
    const TDrawItem* fio = FindText(l, "ИвановИ.И.");
    ASSERT_NE(fio, nullptr) << AllTexts(l);
    EXPECT_EQ(fio->Rect, (TCellRect{81, 14, 156, 26}));
    EXPECT_EQ(fio->FontSize, TGridFont::Small);
    // P1 has two placed lessons, and one of them has a room: 1 of 2 is 50 %.
    const TDrawItem* stat = FindText(l, "Зан(2): 1 (50%)");
    ASSERT_NE(stat, nullptr) << AllTexts(l);
    EXPECT_EQ(stat->Rect, (TCellRect{81, 27, 156, 39}));
    EXPECT_EQ(stat->Color, TGridColor::Red);
    // Number, short name, full name and the lesson count make four.
    EXPECT_EQ(Texts(l).size(), 4u) << AllTexts(l); // no third detail

    d.Ras->ViewMode = 2;
    l = d.At(1, 0, UndefinedTime, Header);
    EXPECT_NE(FindText(l, "101"), nullptr);
    EXPECT_NE(FindText(l, "Лаборатория"), nullptr);
    // Room 101 holds two lessons. One has no teacher, yet the share is 100 %: a missing teacher
    // does not count against the room.
    stat = FindText(l, "Зан(2): 2 (100%)");
    ASSERT_NE(stat, nullptr) << AllTexts(l);
    EXPECT_EQ(stat->Color, TGridColor::Black);
}

// ---- groups view -----------------------------------------------------------------

TEST(CellPainter, GroupLessonShowsTitleTeacherAndRoom) {
    TPaintDoc d;
    d.Lesson(
        {.Gr = "ИС-11", .Pred = "MAT", .Num = 4, .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    const TDrawList l = d.At(1, 2, {1, 1, 1}, Cell);
    EXPECT_EQ(Background(l), TGridColor::White);
    ASSERT_EQ(Texts(l).size(), 3u) << AllTexts(l);
    const TDrawItem& title = *Texts(l)[0];
    EXPECT_EQ(title.Text, "Мат(4)");
    EXPECT_EQ(title.Rect, (TCellRect{81, 53, 156, 66}));
    EXPECT_TRUE(Plain(title));
    const TDrawItem& prep = *Texts(l)[1];
    EXPECT_EQ(prep.Text, "Ив (Зан)");
    // This box reaches down to 91 and so overlaps the room's, which starts at 79. The teacher's
    // text therefore must not wrap, or its second line would run into the room.
    EXPECT_EQ(prep.Rect, (TCellRect{81, 66, 156, 91}));
    EXPECT_FALSE(prep.Wrap);
    EXPECT_TRUE(Plain(prep));
    EXPECT_EQ(prep.Color, TGridColor::Black);
    const TDrawItem& aud = *Texts(l)[2];
    EXPECT_EQ(aud.Text, "101");
    EXPECT_EQ(aud.Rect, (TCellRect{81, 79, 156, 92}));
    EXPECT_TRUE(aud.Wrap);
    EXPECT_TRUE(Plain(aud));

    // The second hour of a two-hour lesson shows it too; a free cell nothing.
    d.Lesson({.Gr = "ИС-11", .Pred = "FIZ", .Prep = "P2", .Time = {1, 2, 1}, .Hours = 2});
    // The lesson is placed once, at hour 1 with a length of 2, so the cell of hour 2 has to find
    // it from the earlier hour. The title's 1 is the number a lesson gets when the test names
    // none.
    EXPECT_NE(FindText(d.At(1, 12, {1, 2, 2}, Cell), "Физ(1)"), nullptr);
    const TDrawList free = d.At(1, 13, {1, 2, 3}, Cell);
    EXPECT_TRUE(Texts(free).empty());
    EXPECT_EQ(Background(free), TGridColor::Window);
}

TEST(CellPainter, GroupLessonMarksConductedFixedAndStream) {
    TPaintDoc d;
    d.Lesson({.Gr = "ИС-11",
              .Pred = "MAT",
              .Prep = "P1",
              .Aud = "102",
              .Time = {1, 1, 1},
              .Potok = "ПОТ1",
              .Fix = true,
              .History = true});
    // Three marks, each in its own place: a conducted lesson turns the fill yellow, a fixed one
    // makes the title bold and underlined, and the stream's name follows the room in brackets.
    // Teacher and room stay plain.
    const TDrawList l = d.At(1, 2, {1, 1, 1}, Cell);
    EXPECT_EQ(Background(l), TGridColor::Yellow);
    ASSERT_NE(FindText(l, "Мат(1)"), nullptr);
    EXPECT_TRUE(BoldUnderlined(*FindText(l, "Мат(1)")));
    ASSERT_NE(FindText(l, "102 (ПОТ1)"), nullptr) << AllTexts(l);
    EXPECT_TRUE(Plain(*FindText(l, "102 (ПОТ1)")));
    EXPECT_TRUE(Plain(*FindText(l, "Ив (Зан)")));
}

TEST(CellPainter, LessonWithoutCurriculumEntryLeavesTheCellBlank) {
    TPaintDoc d;
    // FIZ is a subject of ИС-11 but not of ИС-12, so there is no title to look up. The cell then
    // lacks the white lesson fill too, and looks free although a lesson is stored there.
    d.Lesson({.Gr = "ИС-12", .Pred = "FIZ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    const TDrawList l = d.At(2, 2, {1, 1, 1}, Cell);
    EXPECT_TRUE(Texts(l).empty()) << AllTexts(l);
    EXPECT_EQ(Background(l), TGridColor::Window);
}

TEST(CellPainter, DoubleBookedTeacherAndRoomAreStruckOutInBothGroups) {
    TPaintDoc d;
    // Same teacher, room and time in two groups without a common stream: that makes it a conflict
    // and not a joint lesson.
    d.Lesson({.Gr = "ИС-11", .Pred = "MAT", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    d.Lesson({.Gr = "ИС-12", .Pred = "MAT", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    for (int col = 1; col <= 2; ++col) {
        const TDrawList l = d.At(col, 2, {1, 1, 1}, Cell);
        ASSERT_NE(FindText(l, "Ив (Зан)"), nullptr) << AllTexts(l);
        EXPECT_TRUE(RedStruck(*FindText(l, "Ив (Зан)")));
        EXPECT_TRUE(RedStruck(*FindText(l, "101")));
        // The subject is not in conflict, so the title stays as it is.
        EXPECT_FALSE(FindText(l, "Мат(1)")->StrikeOut);
    }
}

TEST(CellPainter, SubgroupsInBandsMatchingTheZones) {
    TPaintDoc d;
    // Subgroup 3 is left out on purpose, to see what an empty part draws between used ones.
    d.Lesson(
        {.Gr = "ИС-11", .Pred = "MAT", .Pg = 1, .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    d.Lesson({.Gr = "ИС-11",
              .Pred = "MAT",
              .Pg = 2,
              .Prep = "P2",
              .Aud = "102",
              .Time = {1, 1, 1},
              .Fix = true});
    d.Lesson({.Gr = "ИС-11", .Pred = "MAT", .Pg = 4, .Prep = "P2", .Aud = "", .Time = {1, 1, 1}});
    // P2 teaches subgroups 2 and 4 at once: both of its parts are marked.
    const TDrawList l = d.At(1, 2, {1, 1, 1}, Cell);
    EXPECT_EQ(Background(l), TGridColor::White);
    const std::vector<const TDrawItem*> t = Texts(l);
    // One shared title, then a teacher and a room text for each of the four subgroups, the missing
    // one included. The indices below depend on this count.
    ASSERT_EQ(t.size(), 1u + 2u * 4u) << AllTexts(l);
    EXPECT_EQ(t[0]->Text, "Мат(1)");
    EXPECT_TRUE(BoldUnderlined(*t[0])); // subgroup 2 is fixed
    EXPECT_EQ(t[0]->FontSize, TGridFont::Grid);

    // Q = 19, W = 27, band height 9 below the 13-pixel title strip.
    struct TPart {
        std::string Text;
        TCellRect Rect;
        bool Red;
    } parts[] = {
        {"Ив-", {81, 66, 107, 74}, false}, {"101", {108, 66, 126, 74}, false},
        {"Пт-", {81, 75, 107, 83}, true},  {"102", {108, 75, 126, 83}, false},
        {"-", {81, 84, 107, 92}, false},   {"", {108, 84, 126, 92}, false},
        {"Пт-", {126, 66, 152, 74}, true}, {"", {145, 66, 163, 74}, false},
    };
    // t[0] is the title, so the parts start at t[1]. Subgroups 1 to 3 go down the left side and 4
    // starts the right side at the top. Each band starts 9 below the last: 66, 75, 84. A room on
    // the left starts at 81 + 27 = 108. The absent subgroup 3 leaves a lone dash and an empty
    // room.
    for (size_t i = 0; i < std::size(parts); ++i) {
        const TDrawItem& it = *t[1 + i];
        EXPECT_EQ(it.Text, parts[i].Text) << i;
        EXPECT_EQ(it.Rect, parts[i].Rect) << i;
        EXPECT_EQ(it.FontSize, TGridFont::Small) << i;
        EXPECT_FALSE(it.Wrap) << i;
        // Compares both ways: the marked parts must be struck out in red and the others must not
        // be.
        EXPECT_EQ(RedStruck(it), parts[i].Red) << i;
    }
}

TEST(CellPainter, OnlyTheFirstSubgroupDecidesTheConductedColour) {
    TPaintDoc d;
    // Two mirrored cases: in ИС-11 subgroup 1 is conducted and 2 is not, in ИС-12 it is the other
    // way round. The same two flags in a different order give yellow and white.
    d.Lesson(
        {.Gr = "ИС-11", .Pred = "MAT", .Pg = 1, .Prep = "P1", .Time = {1, 1, 1}, .History = true});
    d.Lesson({.Gr = "ИС-11", .Pred = "MAT", .Pg = 2, .Prep = "P2", .Time = {1, 1, 1}});
    d.Lesson({.Gr = "ИС-12", .Pred = "MAT", .Pg = 1, .Prep = "P1", .Time = {1, 1, 2}});
    d.Lesson(
        {.Gr = "ИС-12", .Pred = "MAT", .Pg = 2, .Prep = "P2", .Time = {1, 1, 2}, .History = true});
    EXPECT_EQ(Background(d.At(1, 2, {1, 1, 1}, Cell)), TGridColor::Yellow);
    EXPECT_EQ(Background(d.At(2, 3, {1, 1, 2}, Cell)), TGridColor::White);
}

// ---- teachers view -------------------------------------------------------------

TEST(CellPainter, TeacherCellWithOneLesson) {
    TPaintDoc d;
    d.Ras->ViewMode = 1;
    d.Lesson({.Gr = "ИС-11",
              .Pred = "MAT",
              .Num = 2,
              .Prep = "P1",
              .Aud = "101",
              .Time = {1, 1, 1},
              .Fix = true});
    // The whole lesson is one wrapped text over the full cell, so the mark for a fixed lesson
    // covers group, subject and room together.
    TDrawList l = d.At(1, 2, {1, 1, 1}, Cell);
    ASSERT_EQ(Texts(l).size(), 1u) << AllTexts(l);
    EXPECT_EQ(Texts(l)[0]->Text, "ИС-11  Мат(2) 101");
    EXPECT_EQ(Texts(l)[0]->Rect, Cell);
    EXPECT_TRUE(Texts(l)[0]->Wrap);
    EXPECT_TRUE(BoldUnderlined(*Texts(l)[0]));
    EXPECT_EQ(Texts(l)[0]->Color, TGridColor::Black);
    EXPECT_TRUE(Texts(d.At(2, 2, {1, 1, 1}, Cell)).empty()); // P2 is free

    // Another teacher's lesson in the same room: the room conflict is flagged.
    d.Lesson({.Gr = "ИС-12", .Pred = "MAT", .Prep = "P2", .Aud = "101", .Time = {1, 1, 1}});
    // P1 still has a single lesson, so the cell keeps its one text and is not struck out. The
    // clash is over the room, and the question marks after it say so.
    l = d.At(1, 2, {1, 1, 1}, Cell);
    ASSERT_EQ(Texts(l).size(), 1u);
    EXPECT_EQ(Texts(l)[0]->Text, "ИС-11  Мат(2) 101???");
}

TEST(CellPainter, TeacherCellOfAStreamLessonCountsOnceAndFindsItsRoom) {
    TPaintDoc d;
    d.Ras->ViewMode = 1;
    // Both groups share stream, teacher, room and time. The cell must treat the two records as one
    // lesson: the stream's name replaces the group's, and the shared room raises no question
    // marks.
    d.Lesson({.Gr = "ИС-11",
              .Pred = "MAT",
              .Num = 3,
              .Prep = "P1",
              .Aud = "102",
              .Time = {1, 1, 1},
              .Potok = "ПОТ1"});
    d.Lesson({.Gr = "ИС-12",
              .Pred = "MAT",
              .Num = 3,
              .Prep = "P1",
              .Aud = "102",
              .Time = {1, 1, 1},
              .Potok = "ПОТ1"});
    TDrawList l = d.At(1, 2, {1, 1, 1}, Cell);
    ASSERT_EQ(Texts(l).size(), 1u) << AllTexts(l);
    EXPECT_EQ(Texts(l)[0]->Text, "ПОТ1  Мат(3) 102");
    EXPECT_TRUE(Plain(*Texts(l)[0]));

    // This lesson is outside the stream but in the same room at the same time, so now the room
    // does clash.
    d.Lesson({.Gr = "ИС-11", .Pred = "FIZ", .Prep = "P2", .Aud = "102", .Time = {1, 1, 1}});
    l = d.At(1, 2, {1, 1, 1}, Cell);
    ASSERT_EQ(Texts(l).size(), 1u);
    EXPECT_EQ(Texts(l)[0]->Text, "ПОТ1  Мат(3) 102???");
}

TEST(CellPainter, DoubleBookedTeacherShowsUpToThreeStruckLines) {
    TPaintDoc d;
    d.Ras->ViewMode = 1;
    // Two more groups, so that P1 can reach four lessons at one time, one more than the cell has
    // lines for.
    d.Group("ИС-13");
    d.Group("ИС-14");
    d.Subject("ИС-13", "MAT", "Мат");
    d.Subject("ИС-14", "MAT", "Мат");
    d.Lesson(
        {.Gr = "ИС-11", .Pred = "MAT", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}, .Fix = true});
    d.Lesson({.Gr = "ИС-12", .Pred = "MAT", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    TDrawList l = d.At(1, 2, {1, 1, 1}, Cell);
    std::vector<const TDrawItem*> t = Texts(l);
    ASSERT_EQ(t.size(), 2u) << AllTexts(l);
    EXPECT_EQ(t[0]->Text, "ИС-11  Мат(1) 101"); // no "???" on double-booked lines
    EXPECT_EQ(t[0]->Rect, (TCellRect{81, 53, 156, 65}));
    EXPECT_TRUE(RedStruck(*t[0]));
    EXPECT_TRUE(t[0]->Bold && t[0]->Underline);
    EXPECT_FALSE(t[0]->Wrap);
    EXPECT_EQ(t[1]->Text, "ИС-12  Мат(1) 101");
    EXPECT_EQ(t[1]->Rect, (TCellRect{81, 66, 156, 78}));
    EXPECT_TRUE(RedStruck(*t[1]));
    EXPECT_FALSE(t[1]->Bold);

    d.Lesson({.Gr = "ИС-13", .Pred = "MAT", .Prep = "P1", .Time = {1, 1, 1}});
    d.Lesson({.Gr = "ИС-14", .Pred = "MAT", .Prep = "P1", .Time = {1, 1, 1}});
    l = d.At(1, 2, {1, 1, 1}, Cell);
    // Assigning to l has made the earlier pointers invalid, so the texts must be collected again.
    t = Texts(l);
    // Lines start at 53, 66 and 79. A fourth would start at 92, the cell's bottom, so the lesson
    // of ИС-14 is left out.
    ASSERT_EQ(t.size(), 3u);
    // Without a room the text ends in the space that would separate it, and the comparison
    // includes that space.
    EXPECT_EQ(t[2]->Text, "ИС-13  Мат(1) ");
    EXPECT_EQ(t[2]->Rect, (TCellRect{81, 79, 156, 91}));
}

// ---- rooms view ------------------------------------------------------------------

TEST(CellPainter, RoomCells) {
    TPaintDoc d;
    d.Ras->ViewMode = 2;
    d.Lesson({.Gr = "ИС-11", .Pred = "MAT", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    TDrawList l = d.At(1, 2, {1, 1, 1}, Cell);
    ASSERT_EQ(Texts(l).size(), 1u) << AllTexts(l);
    // A room's cell names the group, teacher and subject but not the lesson's number, unlike the
    // teacher's cell.
    EXPECT_EQ(Texts(l)[0]->Text, "ИС-11  Ив  Мат");
    EXPECT_EQ(Texts(l)[0]->Rect, Cell);
    EXPECT_TRUE(Plain(*Texts(l)[0]));
    EXPECT_TRUE(Texts(d.At(2, 2, {1, 1, 1}, Cell)).empty());

    d.Lesson(
        {.Gr = "ИС-12", .Pred = "MAT", .Prep = "P2", .Aud = "101", .Time = {1, 1, 1}, .Fix = true});
    l = d.At(1, 2, {1, 1, 1}, Cell);
    const std::vector<const TDrawItem*> t = Texts(l);
    // With two lessons the cell changes form: a line for each, with group and teacher joined by a
    // dash and no subject. The lesson of ИС-12 is fixed, so its line is bold and underlined as
    // well as struck out.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->Text, "ИС-11-Ив");
    EXPECT_EQ(t[0]->Rect, (TCellRect{81, 53, 156, 66}));
    EXPECT_TRUE(RedStruck(*t[0]));
    EXPECT_EQ(t[1]->Text, "ИС-12-Пт");
    EXPECT_EQ(t[1]->Rect, (TCellRect{81, 66, 156, 79}));
    EXPECT_TRUE(RedStruck(*t[1]));
    EXPECT_TRUE(t[1]->Bold && t[1]->Underline);
}

TEST(CellPainter, ColumnsPastTheEntityListPaintOnlyTheBackground) {
    TPaintDoc d;
    // Details are on so that the header's path through names and counts is tried as well. Each
    // list has two entries, so column 9 lies past its end in every view and must not be used as an
    // index.
    d.Ras->ShowDetails = true;
    for (int mode = 0; mode < 3; ++mode) {
        d.Ras->ViewMode = mode;
        EXPECT_TRUE(Texts(d.At(9, 0, UndefinedTime, Header)).empty());
        EXPECT_TRUE(Texts(d.At(9, 2, {1, 1, 1}, Cell)).empty());
    }
}

} // namespace
