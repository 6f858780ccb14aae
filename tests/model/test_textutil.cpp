// Time positions, day names, codes, text utilities and the code page.

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/TextUtil.h"
#include "model/TimeUtil.h"

#include <gtest/gtest.h>

namespace {

// Checks the model's small helpers against fixed expected values; the tests share no state. Source
// literals are UTF-8, so most Russian input goes through Cp into one-byte code page 1251 text, and
// U8 turns results back for comparison. Bad input shows in the result: a position with a part at 0
// or below compares as -100 against a full one, and two such positions compare as 0.
TEST(CompareTime, Cases) {
    struct {
        TTimePos A, B;
        int Expected;
    } cases[] = {
        {{1, 1, 1}, {-1, -1, -1}, -100}, {{-1, -1, -1}, {0, 0, 0}, 0}, {{2, 1, 1}, {1, 7, 8}, 1},
        {{1, 2, 3}, {1, 2, 3}, 0},       {{1, 2, 3}, {1, 2, 4}, -1},   {{1, 0, 3}, {1, 2, 4}, -100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareTime(c.A, c.B), c.Expected);
}

// An hour of 0 gives an empty text, and the unknown style 9 falls back to the plain form of style
// 0.
TEST(TimeText, Styles) {
    EXPECT_EQ(U8(TimeText({3, 1, 2}, 2)), "Неделя:3,День:Пн,Час:2");
    EXPECT_EQ(U8(TimeText({3, 1, 2}, 1)), "Н:3,Д:Пн,Ч:2");
    EXPECT_EQ(U8(TimeText({3, 7, 2}, 0)), "3,Вс,2");
    EXPECT_EQ(U8(TimeText({3, 6, 2}, 9)), "3,Сб,2");
    EXPECT_EQ(TimeText({3, 1, 0}, 2), "");
}

TEST(DayName, KindsAndBounds) {
    EXPECT_EQ(U8(DayName(0, 1)), "воскресенье");
    EXPECT_EQ(U8(DayName(7, 0)), "Вс");
    EXPECT_EQ(U8(DayName(3, 1)), "среда");
    std::string text = "keep";
    // This overload leaves its output argument untouched when the day or the kind is out of range.
    DayName(8, 0, text);
    EXPECT_EQ(text, "keep");
    DayName(2, 5, text);
    EXPECT_EQ(text, "keep");
}

TEST(MakeCode, TakesThreeTrimmedCharactersAndTheTime) {
    const double t = DateFromCivil(2001, 9, 3) + (14 * 3600 + 5 * 60 + 9) / 86400.0;
    // The digits read as 1 for 2001, 0903 for 3 September and 140509 for 14:05:09.
    EXPECT_EQ(U8(MakeCodeAt(Cp("Математика"), t)), "Мат10903140509");
    EXPECT_EQ(U8(MakeCodeAt(Cp("  \tАб "), t)), "Аб10903140509");
    EXPECT_EQ(MakeCodeAt(Cp("Математика"), t).size(), 14u);
}

TEST(Dates, RoundTripAndWeekday) {
    EXPECT_EQ(DateFromCivil(1899, 12, 30), 0);
    EXPECT_EQ(DateFromCivil(2001, 9, 3), 37137);
    EXPECT_EQ(DayOfWeek(DateFromCivil(2001, 9, 3)), 1);   // a Monday
    EXPECT_EQ(DayOfWeek(DateFromCivil(2026, 12, 20)), 7); // a Sunday
    // Day 0 is a Saturday, so -0.5 has to round down to day -1; cutting toward zero would give 6.
    EXPECT_EQ(DayOfWeek(-0.5), 5);                        // 29 December 1899, a Friday
    EXPECT_EQ(DayOfWeek(37137.0 + 7 * 1e12), 1);          // exact far beyond any calendar
    const TCivilDate d = CivilFromDate(37137.75);
    EXPECT_EQ(d.Year, 2001);
    EXPECT_EQ(d.Month, 9);
    EXPECT_EQ(d.Day, 3);
}

TEST(SplitText, PiecesAndSeparators) {
    // The last comma closes "b" and is recorded as a separator, but opens no empty fourth piece.
    auto r = SplitText("a,,b,", ",");
    EXPECT_EQ(r.Pieces, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(r.Separators, ",,,");
    EXPECT_TRUE(SplitText("", ",").Pieces.empty());
    EXPECT_EQ(SplitText(" x ;y", ";").Pieces, (std::vector<std::string>{" x ", "y"}));
}

TEST(InTextList, IgnoresCaseButNotBlanks) {
    EXPECT_TRUE(InTextList(Cp("Физика,Математика"), Cp("математика"), ","));
    // The second piece keeps its leading blank, so it differs from the word sought.
    EXPECT_FALSE(InTextList(Cp("Физика, Математика"), Cp("Математика"), ","));
    EXPECT_FALSE(InTextList("", "", ","));
}

// The first run of digits counts, cut to four: "123456" gives 1234. Without digits the result is
// 0.
TEST(TextToInt, Cases) {
    struct {
        const char* Text;
        int Expected;
    } cases[] = {{"(год:2,пер:1)", 2}, {"34 нед.", 34}, {"", 0},       {"123456", 1234},
                 {"без цифр", 0},      {"x 12y", 12},   {"9999", 9999}};
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(Cp(c.Text)), c.Expected) << c.Text;
}

TEST(CeilInt, Cases) {
    EXPECT_EQ(CeilInt(2.1), 3);
    EXPECT_EQ(CeilInt(2.0), 2);
    EXPECT_EQ(CeilInt(-1.5), -1);
    EXPECT_EQ(CeilInt(3.25), 4);
}

TEST(SameTextLatinCase, OnlyLatinCaseIsIgnored) {
    EXPECT_TRUE(SameTextLatinCase("abc", "ABC"));
    // Unlike InTextList, a difference in Cyrillic case matters here.
    EXPECT_FALSE(SameTextLatinCase(Cp("Физика"), Cp("физика")));
    EXPECT_FALSE(SameTextLatinCase("ab", "abc"));
}

TEST(Cp1251, RoundTripAndUnmappable) {
    const std::string s = "Ёлка ёж №5 «кавычки»";
    EXPECT_EQ(U8(Cp(s)), s);
    EXPECT_EQ(Cp("Ёж").size(), 2u);
    // Each unmappable character becomes one question mark, not one per UTF-8 byte.
    EXPECT_EQ(Cp("日本"), "??");
    EXPECT_EQ(U8(Cp("a€b")), "a€b"); // the euro sign exists in code page 1251
}

TEST(TStr, CutsAndComparesExactly) {
    TStr<3> s(std::string_view("abcdef"));
    EXPECT_EQ(s.View(), "abc");
    EXPECT_FALSE(TStr<3>("ab") == TStr<3>("abc"));
    EXPECT_TRUE(TStr<3>("ab") == TStr<3>(std::string("ab")));
}

} // namespace
