// The subject, teacher and lesson lists.

#include "LoadFixture.h"
#include "load/Nagr.h"

#include <gtest/gtest.h>

namespace {

// Checks the rows that the subject, teacher and lesson list functions give for a small schedule,
// with both values of the flag that chooses between the hashed and the literal computation. One
// set of expectations serves both, so the rows and their order must agree. SetUp does not call
// PotokPrepRefresh: stream lessons are appended without a teacher of their own, and the lists
// still have to show them under P1, the stream's teacher.
class NagrLists : public ::testing::TestWithParam<bool> {
protected:
    TLoadFixture F;
    void SetUp() override {
        F.B.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
        F.B.Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Пётр", .Otch = "Петрович"});
        F.B.Stream({.Name = "П1", .Prep = "P1"});
        F.B.Subject({.Gr = "324", .Kod = "Мат", .Name = "Матем", .Alias = "Матем", .Ned = 1});
        F.B.Subject({.Gr = "325", .Kod = "Мат", .Name = "Матем", .Alias = "Матем", .Ned = 1});
        F.B.Subject({.Gr = "324", .Kod = "Физ", .Name = "Физика", .Alias = "Физика", .Ned = 1});
        F.Zan({.Gr = "324", .Pred = "Мат", .Num = 1, .Pg = 2, .Time = {1, 2, 3}, .Potok = "П1"});
        F.Zan({.Gr = "325", .Pred = "Мат", .Num = 1, .Pg = 2, .Potok = "П1"}); // copy
        F.Zan({.Gr = "324", .Pred = "Физ", .Num = 1, .Prep = "P2"});
        F.Zan({.Gr = "324", .Pred = "Физ", .Num = 2, .Prep = "P1"});
        F.Zan({.Gr = "324", .Pred = "Мат", .Num = 2, .Pg = 2, .Potok = "П1"});
        F.Zan({.Gr = "324", .Pred = "Физ", .Num = 3, .Pg = 2});
        F.Zan({.Gr = "324", .Pred = "Физ", .Num = 4, .Prep = "P2"});
        F.Zan({.Gr = "324", .Pred = "Хим", .Num = 1, .Prep = "P1"}); // no subject record
        F.Dop({.Gr = "325", .Pred = "Мат", .Num = 1, .Prep = "P1"});
        // P9 has no teacher record, so the teacher list later shows its code with an empty name.
        F.Dop({.Gr = "324", .Pred = "Физ", .Num = 1, .Prep = "P9"});
    }
};

TEST_P(NagrLists, SubjectsOfATeacherOneRowPerSubjectGroupSubgroup) {
    TStrings preds, grs, pgs, texts;
    PredListPrep(*F.Ras, "P1", preds, grs, pgs, texts, GetParam());
    // Rows stand in order of first appearance, main lessons before additional ones. Lessons 1 and
    // 5 join in one row, the copy in lesson 2 gives none, and the last row comes from the
    // additional lesson of 325.
    EXPECT_EQ(preds, (TStrings{Cp("Мат"), Cp("Физ"), Cp("Хим"), Cp("Мат")}));
    EXPECT_EQ(grs, (TStrings{"324", "324", "324", "325"}));
    EXPECT_EQ(pgs, (TStrings{"2", "1", "1", "1"}));
    EXPECT_EQ(texts, (TStrings{Cp("Матем,324(2)(П1)"), Cp("Физика,324"), ",324", Cp("Матем,325")}));

    // An empty code takes the lessons of every teacher and those without one, which adds the Физ
    // row of subgroup 2. The result lists are refilled, not extended.
    PredListPrep(*F.Ras, "", preds, grs, pgs, texts, GetParam());
    EXPECT_EQ(texts, (TStrings{Cp("Матем,324(2)(П1)"), Cp("Физика,324"), Cp("Физика,324(2)"),
                               ",324", Cp("Матем,325")}));
    EXPECT_EQ(grs.size(), 5u);
    EXPECT_EQ(pgs.size(), 5u);
}

TEST_P(NagrLists, SubjectsOfAGroup) {
    TStrings preds, pgs, texts;
    PredListGr(*F.Ras, "324", preds, pgs, texts, GetParam());
    EXPECT_EQ(preds, (TStrings{Cp("Мат"), Cp("Физ"), Cp("Физ"), Cp("Хим")}));
    EXPECT_EQ(pgs, (TStrings{"2", "1", "2", "1"}));
    EXPECT_EQ(texts, (TStrings{Cp("Матем,(2)(П1)"), Cp("Физика,"), Cp("Физика,(2)"), ","}));
    // The stream copy is skipped; the additional lesson is listed.
    PredListGr(*F.Ras, "325", preds, pgs, texts, GetParam());
    EXPECT_EQ(texts, TStrings{Cp("Матем,")});
}

TEST_P(NagrLists, TeachersOfASubjectOnceEachAndTheMissingOne) {
    TStrings names, codes;
    PrepListPred(*F.Ras, Cp("Физ"), "324", 1, names, codes, GetParam());
    // P2 comes up again in lesson 7 but is listed once.
    EXPECT_EQ(codes, (TStrings{"P2", "P1", "P9"}));
    EXPECT_EQ(names, (TStrings{Cp("ПетровП.П."), Cp("ИвановИ.И."), ""}));
    PrepListPred(*F.Ras, Cp("Физ"), "324", 2, names, codes, GetParam());
    EXPECT_EQ(codes, TStrings{""});
    EXPECT_EQ(names, TStrings{Cp("Неопределен")});
}

TEST_P(NagrLists, LessonLinesOfMainLessonsWithTheirPlacement) {
    TStrings lines;
    ZanListText(*F.Ras, "324", Cp("Мат"), 2, lines, GetParam());
    // A lesson without a place shows -1 for week, day and hour.
    EXPECT_EQ(lines, (TStrings{Cp("1-ИвановИ.И. время:1,2,3"), Cp("2-ИвановИ.И. время:-1,-1,-1")}));
    ZanListText(*F.Ras, "325", Cp("Мат"), 2, lines, GetParam());
    EXPECT_TRUE(lines.empty()); // only a stream copy
    ZanListText(*F.Ras, "324", Cp("Физ"), 2, lines, GetParam());
    EXPECT_EQ(lines, TStrings{Cp("3- время:-1,-1,-1")});
}

INSTANTIATE_TEST_SUITE_P(FastAndPlain, NagrLists, ::testing::Bool());

} // namespace
