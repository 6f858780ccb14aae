// Stream marks and stream teachers: one counted lesson per (stream, number).

#include "LoadFixture.h"
#include "load/Nagr.h"

#include <gtest/gtest.h>

namespace {

class PotokRefresh : public ::testing::TestWithParam<bool> {
protected:
    TLoadFixture F;
    void SetUp() override {
        F.B.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
        F.B.Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Пётр", .Otch = "Петрович"});
        F.B.Stream({.Name = "П1", .Prep = "P1"});
        F.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Prep = "P2", .Potok = "П1"});
        F.Zan({.Gr = "322", .Pred = "Мат", .Num = 1, .Potok = "П1"});
        F.Zan({.Gr = "321", .Pred = "Мат", .Num = 2, .Potok = "П1"});
        F.Zan({.Gr = "323", .Pred = "Мат", .Num = 1, .Pg = 2, .Prep = "P2", .Potok = "П1"});
        F.Zan({.Gr = "321", .Pred = "Физ", .Num = 1, .Prep = "P2"});
        F.Zan({.Gr = "322", .Pred = "Хим", .Num = 1, .Prep = "P2", .Potok = "Нет"});
        F.Zan({.Gr = "323", .Pred = "Мат", .Num = 2, .Potok = "П1"});
        F.Dop({.Gr = "322", .Pred = "Мат", .Num = 1, .Potok = "П1"});
        F.Dop({.Gr = "323", .Pred = "Мат", .Num = 1, .Prep = "P2", .Potok = "П1"});
        // Left-over optimizer weights must not survive.
        for (int k = 1; k <= F.Ras->ZanCount(); ++k)
            F.Ras->Zan.SetMark(k, 7);
    }
};

TEST_P(PotokRefresh, MarksFirstLessonOfEachStreamNumberAndGivesStreamTeacher) {
    PotokPrepRefresh(*F.Ras, GetParam());
    const TZanList& z = F.Ras->Zan;
    const int marks[] = {0, 1, 0, 1, -1, 0, 1};
    const char* preps[] = {"P1", "P1", "P1", "P1", "P2", "", "P1"};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(z[k].Mark, marks[k - 1]) << "lesson " << k;
        EXPECT_EQ(PrepOf(z[k]), preps[k - 1]) << "lesson " << k;
    }
    // The additional list is refreshed on its own.
    EXPECT_EQ(F.Ras->DopZan[1].Mark, 0);
    EXPECT_EQ(F.Ras->DopZan[2].Mark, 1);
    EXPECT_EQ(PrepOf(F.Ras->DopZan[2]), "P1");
}

TEST_P(PotokRefresh, StreamLessonCountsOnceInLoadButInEveryGroupSummary) {
    const bool plain = GetParam();
    const int zan = F.Type("Зан");
    // Stream П1: numbers 1 and 2, 1 hour each; Физ 1 hour; Хим (unknown stream) 1 hour.
    EXPECT_EQ(NagrAll(*F.Ras, plain)[zan].Vsego.Osn, 4);
    EXPECT_EQ(NagrPrep(*F.Ras, "P1", "", "", 0, plain)[0].Vsego.Sum, 2);
    for (const char* gr : {"321", "322", "323"}) {
        const TPredNagr pn = PredNagr(*F.Ras, Cp(gr), Cp("Мат"));
        EXPECT_EQ(pn.HourPrep1 + pn.HourNoPrep1, std::string(gr) == "322" ? 1 : 2) << gr;
    }
    // The subject lists skip the copies: group 323 gives its stream lessons
    // only as copies, in both lists.
    TStrings preds, pgs, texts;
    PredListGr(*F.Ras, "323", preds, pgs, texts, plain);
    EXPECT_TRUE(preds.empty());
    PredListGr(*F.Ras, "321", preds, pgs, texts, plain);
    EXPECT_EQ(preds, (TStrings{Cp("Мат"), Cp("Физ")}));
}

INSTANTIATE_TEST_SUITE_P(FastAndPlain, PotokRefresh, ::testing::Bool());

} // namespace
