// Subject summaries and load tables: scalings, additional lessons, the
// reference date, and which lessons each table counts.

#include "LoadFixture.h"
#include "load/Nagr.h"
#include "model/ERasError.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Small schedules are built through TLoadFixture, and the load functions are run on them with
// hand-computed hours as the expected results. PredNagr summarises one subject of one group, while
// NagrAll, NagrPrep and NagrGr return tables indexed by lesson type whose element 0 holds the sum
// over the types. The first fixture argument selects a typical schedule, where hours are scaled by
// the subject's Ned, and the second is the cycle length, by which only the summary divides. Later
// cases cover additional lessons, the reference date, lesson selection and sums that overflow.
TEST(NagrScaling, SubjectSummaryDividesByCycleLoadTablesDoNot) {
    TLoadFixture f(true, 2);
    f.B.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
    f.B.Subject({.Gr = "321", .Kod = "Мат", .Name = "Матем", .Alias = "Матем", .Ned = 36});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Prep = "P1", .Hours = 2});
    const TPredNagr pn = PredNagr(*f.Ras, "321", Cp("Мат"));
    EXPECT_EQ(pn.Ned, 36);
    EXPECT_EQ(pn.HourZan1, 2);
    // Scaled by Ned over the cycle length: 2 hours * 36 / 2 = 36. The members ending in 1 keep the
    // unscaled figure, here 2.
    EXPECT_EQ(pn.HourZan, 36);
    EXPECT_EQ(pn.KolZan1, 1);
    EXPECT_EQ(pn.KolZan, 18);
    EXPECT_EQ(pn.HourPrep, 36);
    EXPECT_EQ(pn.HourAll, 36);
    EXPECT_EQ(pn.MaxPg, 1);

    const int zan = f.Type("Зан");
    const TNagrTable all = NagrAll(*f.Ras);
    // The tables multiply by Ned without the division, so the same lesson gives 2 * 36 = 72.
    EXPECT_EQ(all[zan].Vsego.Osn, 72);
    EXPECT_EQ(all[0].Vsego.Sum, 72);
    EXPECT_EQ(NagrPrep(*f.Ras, "P1", "", "", 0)[0].Vsego.Sum, 72);
    EXPECT_EQ(NagrGr(*f.Ras, "321", "", 0)[0].Vsego.Sum, 72);
}

TEST(NagrScaling, SummaryMultipliesBeforeDividing) {
    TLoadFixture f(true, 2);
    f.B.Subject({.Gr = "321", .Kod = "Мат", .Name = "Матем", .Alias = "Матем", .Ned = 3});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Hours = 3});
    // Subgroup 3 without a subgroup 2 shows that MaxPg is the highest number seen and not a count.
    // HourZan leaves this lesson out, while the HourNoPrep members include it.
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 2, .Pg = 3, .Hours = 1});
    const TPredNagr pn = PredNagr(*f.Ras, "321", Cp("Мат"));
    EXPECT_EQ(pn.HourZan, 4); // 3 * 3 / 2, not 3 * (3 / 2)
    EXPECT_EQ(pn.HourNoPrep1, 4);
    // The hours are summed before they are scaled: (3 + 1) * 3 / 2 = 6. Scaling each lesson first
    // would truncate twice and give 4 + 1 = 5.
    EXPECT_EQ(pn.HourNoPrep, 6);
    EXPECT_EQ(pn.MaxPg, 3);
}

TEST(NagrScaling, ThroughScheduleTakesHoursUnscaled) {
    TLoadFixture f(false, 2);
    f.B.Subject({.Gr = "321", .Kod = "Мат", .Name = "Матем", .Alias = "Матем", .Ned = 2});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Hours = 2});
    EXPECT_EQ(PredNagr(*f.Ras, "321", Cp("Мат")).HourZan, 2);
    // This figure tells the two kinds of schedule apart: a typical one would give 2 * 2 = 4 here.
    EXPECT_EQ(NagrAll(*f.Ras)[0].Vsego.Sum, 2);
}

TEST(NagrScaling, TypicalLessonWithoutSubjectRecordCountsOneCycle) {
    TLoadFixture f(true, 2);
    f.Zan({.Gr = "321", .Pred = "Нет", .Num = 1, .Hours = 3});
    // With no record to supply Ned, the cycle length 2 takes its place: 3 * 2 = 6.
    EXPECT_EQ(NagrAll(*f.Ras)[0].Vsego.Sum, 6);
}

// Additional lessons count in a typical schedule only, and unscaled.
class NagrDop : public ::testing::TestWithParam<bool> {
protected:
    // Мат gets a main and an additional lesson of the same teacher. Физ has only an additional
    // lesson without a teacher, so whatever is reported for Физ must come from the additional
    // list.
    void Fill(TLoadFixture& f) {
        f.B.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
        f.B.Subject({.Gr = "321", .Kod = "Мат", .Name = "Матем", .Alias = "Матем", .Ned = 4});
        f.B.Subject({.Gr = "321", .Kod = "Физ", .Name = "Физика", .Alias = "Физика", .Ned = 4});
        f.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Prep = "P1", .Hours = 1});
        f.Dop({.Gr = "321", .Pred = "Мат", .Num = 1, .Prep = "P1", .Hours = 2, .TZ = "Кон"});
        f.Dop({.Gr = "321", .Pred = "Физ", .Num = 1, .Hours = 1, .TZ = "Кон"});
    }
};

TEST_P(NagrDop, CountedOnlyInTypicalButAlwaysListed) {
    const bool typical = GetParam();
    TLoadFixture f(typical, 2);
    Fill(f);
    const int kon = f.Type("Кон");
    const TPredNagr pn = PredNagr(*f.Ras, "321", Cp("Мат"));
    EXPECT_EQ(pn.HourDop, typical ? 2 : 0);
    EXPECT_EQ(pn.KolDop, typical ? 1 : 0);
    EXPECT_EQ(pn.HourDopPrep, typical ? 2 : 0);
    // The first term is the main lesson, 1 * 4 / 2 = 2 in a typical schedule and 1 otherwise. The
    // second is the additional lesson, which Ned never scales.
    EXPECT_EQ(pn.HourAll, (typical ? 2 : 1) + (typical ? 2 : 0));
    EXPECT_EQ(PredNagr(*f.Ras, "321", Cp("Физ")).HourDopNoPrep, typical ? 1 : 0);

    // The institution table puts them into the main-lesson members.
    const TNagrTable all = NagrAll(*f.Ras);
    // The triplet is ordered Sum, Osn, Dop. The 3 hours are 2 of Мат and 1 of Физ, split below
    // into those with an existing teacher and those without.
    EXPECT_EQ(all[kon].Vsego, (TNagrTriplet{typical ? 3 : 0, typical ? 3 : 0, 0}));
    EXPECT_EQ(all[kon].Raspr.Osn, typical ? 2 : 0);
    EXPECT_EQ(all[kon].Ost.Osn, typical ? 1 : 0);
    // The teacher and group tables into Vsego.Dop only.
    const TNagrTable prep = NagrPrep(*f.Ras, "P1", "", "", 0);
    EXPECT_EQ(prep[kon].Vsego, (TNagrTriplet{typical ? 2 : 0, 0, typical ? 2 : 0}));
    EXPECT_EQ(prep[kon].NeProv.Sum, 0);
    EXPECT_EQ(NagrGr(*f.Ras, "321", Cp("Физ"), 1)[kon].Vsego.Dop, typical ? 1 : 0);

    TStrings preds, grs, pgs, texts;
    // An empty teacher code does not restrict the list to lessons without a teacher, since Мат
    // belongs to P1 and is still listed.
    PredListPrep(*f.Ras, "", preds, grs, pgs, texts);
    EXPECT_EQ(preds, (TStrings{Cp("Мат"), Cp("Физ")}));
    TStrings names, codes;
    PrepListPred(*f.Ras, Cp("Физ"), "321", 1, names, codes);
    // A lesson without a teacher yields this placeholder name instead of an empty list.
    EXPECT_EQ(names, TStrings{Cp("Неопределен")});
}

INSTANTIATE_TEST_SUITE_P(ThroughAndTypical, NagrDop, ::testing::Bool());

TEST(NagrPlan, CountsPlacedLessonsOfDaysBeforeTheReferenceDate) {
    TLoadFixture f(false, 2);
    f.B.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Prep = "P1", .Time = {1, 1, 1}});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 2, .Prep = "P1", .Time = {1, 3, 2}, .Hours = 2});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 3, .Prep = "P1", .Time = {2, 1, 1}, .History = true});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 4, .Prep = "P1"}); // not placed
    f.Zan({.Gr = "321",
           .Pred = "Мат",
           .Num = 5,
           .Prep = "P1",
           .Time = {1, 2, 0}}); // hour 0: not placed
    f.Zan({.Gr = "321",
           .Pred = "Мат",
           .Num = 6,
           .Prep = "P1",
           .Time = {3, 1, 1}}); // beyond the hour grid
    // The comparison is strict: a lesson on the reference date itself is not yet planned, but half
    // a day later it is. At Date(1, 3) only the 1-hour lesson counts, and adding 0.5 brings in the
    // 2-hour one, giving 3.
    struct {
        double Date;
        int Plan;
    } cases[] = {{f.Date(1, 1), 0},
                 {f.Date(1, 3), 1},
                 {f.Date(1, 3) + 0.5, 3},
                 {f.Date(2, 1) + 1, 4},
                 {f.Date(1, 1) - 100, 0}};
    for (const auto& c : cases) {
        f.Ras->NagrDate = c.Date;
        const TNagrTable t = NagrPrep(*f.Ras, "P1", "", "", 0);
        EXPECT_EQ(t[0].Plan.Sum, c.Plan) << c.Date;
        // The total and its split do not move with the date. Lessons without a usable time still
        // count, so 1 + 2 + 1 + 1 + 1 + 1 = 7, and only the History lesson goes to Prov.
        EXPECT_EQ(t[0].Vsego.Sum, 7);
        EXPECT_EQ(t[0].Prov.Sum, 1);
        EXPECT_EQ(t[0].NeProv.Sum, 6);
        EXPECT_EQ(NagrGr(*f.Ras, "321", "", 0)[0].Plan.Sum, c.Plan);
    }
}

// Each lesson's hours are a different power of two, so a sum shows exactly which lessons were
// counted. A lesson added here needs the next free power to keep that property.
class NagrSelect : public ::testing::Test {
protected:
    TLoadFixture F;
    int Zan = 0, Lab = 0;
    void SetUp() override {
        F.B.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
        F.B.Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Пётр", .Otch = "Петрович"});
        F.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Prep = "P1", .Hours = 1});
        F.Zan(
            {.Gr = "321", .Pred = "Мат", .Num = 1, .Pg = 2, .Prep = "P1", .Hours = 2, .TZ = "Лаб"});
        F.Zan({.Gr = "321", .Pred = "Физ", .Num = 1, .Prep = "P1", .Hours = 4});
        F.Zan({.Gr = "322", .Pred = "Мат", .Num = 1, .Prep = "P1", .Hours = 8, .TZ = "Лаб"});
        F.Zan({.Gr = "321", .Pred = "Мат", .Num = 2, .Prep = "P2", .Hours = 16});
        F.Zan({.Gr = "321",
               .Pred = "Мат",
               .Num = 3,
               .Prep = "P1",
               .Hours = 32,
               .TZ = "Xyz"});                                                     // unknown type
        F.Zan({.Gr = "321", .Pred = "Мат", .Num = 4, .Prep = "P9", .Hours = 64}); // unknown teacher
        Zan = F.Type("Зан");
        Lab = F.Type("Лаб");
    }
};

TEST_F(NagrSelect, TeacherTableCountsTheSubjectOrEveryLessonOfTheTeacher) {
    const std::string all = Cp("Все педагоги");
    // With a subject given, group, subject and subgroup must all match. Without one, group and
    // subgroup are ignored, so P1 with 322 and subgroup 7 still gives 1 + 2 + 4 + 8 = 15. The
    // all-teachers text works only with a subject: 1 + 16 + 64 = 81, but 0 without.
    struct {
        std::string Prep, Gr, Pred;
        int Pg, Sum;
    } cases[] = {
        {"P1", "321", "Мат", 1, 1}, {"P1", "321", "Мат", 2, 2},  {"P1", "", "", 0, 15},
        {"P1", "322", "", 7, 15},   {"P2", "321", "Мат", 1, 16}, {all, "321", "Мат", 1, 81},
        {all, "321", "", 0, 0},     {"", "321", "Мат", 1, 0},    {"P1", "322", "Мат", 1, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NagrPrep(*F.Ras, c.Prep, c.Gr, Cp(c.Pred), c.Pg)[0].Vsego.Sum, c.Sum)
            << U8(c.Prep) << " " << c.Gr << " " << U8(Cp(c.Pred)) << " " << c.Pg;
}

TEST_F(NagrSelect, TablesSplitByTypeAndSumOnlyIntoElementZero) {
    const TNagrTable t = NagrPrep(*F.Ras, "P1", "", "", 0);
    // One element more than there are types, because element 0 is reserved for the sum.
    ASSERT_EQ(t.size(), size_t(F.Ras->TZCount + 1));
    EXPECT_EQ(t[Zan].Vsego, (TNagrTriplet{5, 5, 0}));
    EXPECT_EQ(t[Lab].Vsego, (TNagrTriplet{10, 10, 0}));
    // Only Sum is accumulated in element 0. Its Osn and Dop stay zero, so the split must be read
    // from the type elements.
    EXPECT_EQ(t[0].Vsego, (TNagrTriplet{15, 0, 0}));
    EXPECT_EQ(t[0].Raspr, TNagrTriplet{});
}

TEST_F(NagrSelect, GroupTableIgnoresTheTeacher) {
    // An empty subject takes the whole group and ignores the subgroup: 1 + 2 + 4 + 16 + 64 = 87
    // for 321. The 32 hours of the unknown type are missing from every sum.
    struct {
        std::string Gr, Pred;
        int Pg, Sum;
    } cases[] = {{"321", "", 0, 87},
                 {"321", "Мат", 1, 81},
                 {"321", "Мат", 2, 2},
                 {"322", "", 3, 8},
                 {"323", "", 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NagrGr(*F.Ras, c.Gr, Cp(c.Pred), c.Pg)[0].Vsego.Sum, c.Sum) << c.Gr;
}

TEST_F(NagrSelect, InstitutionTableSplitsExistingTeachersFromTheRest) {
    F.Zan({.Gr = "323", .Pred = "Мат", .Num = 1, .Hours = 128});
    const TNagrTable t = NagrAll(*F.Ras);
    EXPECT_EQ(t[0].Vsego.Sum, 1 + 2 + 4 + 8 + 16 + 64 + 128);
    EXPECT_EQ(t[Zan].Raspr.Osn, 1 + 4 + 16);
    // P9 has no teacher record, so its 64 hours fall in with the 128 that name no teacher.
    EXPECT_EQ(t[Zan].Ost.Osn, 64 + 128);
    EXPECT_EQ(t[0].Ost.Sum, 192);
}

TEST(NagrOverflow, ASumThatDoesNotFitIsAnError) {
    TLoadFixture f;
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Hours = INT_MAX});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 2, .Hours = 1});
    // INT_MAX + 1 cannot be held in an int, so the functions have to raise an error instead of
    // returning a wrapped total.
    EXPECT_THROW(NagrAll(*f.Ras), ERasError);
    EXPECT_THROW(PredNagr(*f.Ras, "321", Cp("Мат")), ERasError);
}

} // namespace
