// The three imports over an institution held in memory: the group with its
// curriculum, the teachers and the rooms, with the edge cases of each.

#include "FakeDb.h"

#include "dbase/ImportAud.h"
#include "dbase/ImportGroup.h"
#include "dbase/ImportPrep.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Text enters the records through Cp and is compared again through U8. After Cp one Cyrillic
// letter is one byte, so the sizes and cut lengths checked below count letters.
TDbSuz Suz(const std::string& kod, const std::string& name) {
    TDbSuz s;
    s.KodSuz = Cp(kod);
    s.NameSuz = Cp(name);
    return s;
}

TDbBudPer Per(const std::string& kod, int year, int per, int ucNedMax) {
    TDbBudPer p;
    p.KodSuz = Cp(kod);
    p.YearNum = year;
    p.PerNum = per;
    p.UcNedMax = ucNedMax;
    return p;
}

TDbPredPer Subject(const std::string& kodSp, int year, int per, const std::string& kod,
                   const std::string& name, int hour) {
    TDbPredPer p;
    p.KodSp = Cp(kodSp);
    p.YearNum = year;
    p.PerNum = per;
    p.KodPred = Cp(kod);
    p.NamePred = Cp(name);
    p.Hour = hour;
    return p;
}

TDbGroup Group(const std::string& kodSuz, const std::string& kodGr, int peap) {
    TDbGroup g;
    g.KodSuz = Cp(kodSuz);
    g.KodGr = Cp(kodGr);
    g.PeapCount = peap;
    return g;
}

TDbRoom Room(const std::string& no, const std::string& name, int v) {
    TDbRoom r;
    r.No = Cp(no);
    r.Name = Cp(name);
    r.V = v;
    return r;
}

// Lessons are numbered from 1, so the loop runs up to and including ZanCount(). The copies keep
// the schedule's order, which the tests rely on when they index the result.
std::vector<TZanRec> LessonsOf(const TRaspisaniy& ras, const std::string& gr) {
    std::vector<TZanRec> r;
    TZanRec z;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (ras.GetZan(k, z) && z.Gr == Cp(gr))
            r.push_back(z);
    return r;
}

class ImportGroupTest : public ::testing::Test {
protected:
    // The base figures for the group tests: a through schedule (NewRas(false)) with 10 grid weeks,
    // 18 study weeks and one subject of 36 hours. A test that calls NewRas again also sets
    // NedCount again before importing.
    void SetUp() override {
        ras->NewRas(false);
        ras->NedCount = 10;
        db.SuzRows = {Suz("S1", "Экономика")};
        db.BudPerRows = {Per("S1", 1, 1, 18)};
        db.GroupRows = {Group("S1", "Э-11", 25)};
        db.PredPerRows = {Subject("S1", 1, 1, "P1", "Математика", 36)};
    }
    // The rows are read from db at the moment of the call, so a test can change them between two
    // imports. A null g stands for a speciality that has no groups.
    void Import(const TDbGroup* g) { ImportGroup(*ras, db, db.SuzRows[0], db.BudPerRows[0], g); }

    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TFakeDb db;
};

} // namespace

// The year and period suffix is kept whole and the name gives way to it: "(год:3,пер:2)" takes 13
// characters, which leaves 17 of the 40 letters for the name.
TEST(ImportGroupRules, SuzNameOfFortyCharactersForYear3Period2IsThirtyLong) {
    const std::string name40 = "Техническое обслуживание и ремонт автомо"; // 40 letters
    ASSERT_EQ(Cp(name40).size(), 40u);
    const std::string text = ImportSuzName(Suz("S", name40), Per("S", 3, 2, 18));
    EXPECT_EQ(text.size(), 30u);
    EXPECT_EQ(U8(text), "Техническое обслу(год:3,пер:2)");
}

// Values from 0 to 53 pass unchanged and anything outside becomes 20. Zero is kept as zero, so
// code that divides by cycles of weeks has to cope with it.
TEST(ImportGroupRules, WeeksAboveFiftyThreeOrNegativeAreTwenty) {
    const std::pair<int, int> cases[] = {{60, 20}, {54, 20}, {53, 53}, {41, 41},
                                         {18, 18}, {0, 0},   {-3, 20}};
    for (auto [stored, weeks] : cases)
        EXPECT_EQ(ImportWeeks(Per("S", 1, 1, stored)), weeks) << stored;
}

// With no planned lessons the 36 hours become 36 bricks of one hour, numbered from 1 and still
// without teacher, stream or time.
TEST_F(ImportGroupTest, ThroughScheduleSubjectWithoutPlannedLessonsGetsOneHourBricks) {
    Import(&db.GroupRows[0]);
    ASSERT_EQ(ras->GrCount, 1);
    const TGrRec& g = ras->Gr[1];
    EXPECT_EQ(U8(g.Name), "Э-11");
    EXPECT_EQ(g.PeapCount, 25);
    EXPECT_EQ(U8(g.SuzName), "Экономика(год:1,пер:1)");
    EXPECT_EQ(U8(g.SuzKod), "S1");
    ASSERT_EQ(ras->PredCount, 1);
    EXPECT_EQ(ras->Pred[1].Ned, 10); // the smaller of 18 weeks and 10 grid weeks
    EXPECT_EQ(U8(ras->Pred[1].Alias), "Математ");
    const auto lessons = LessonsOf(*ras, "Э-11");
    // Must be an ASSERT: the loop below indexes 36 elements, and a shorter list would be read past
    // its end.
    ASSERT_EQ(lessons.size(), 36u);
    for (int n = 1; n <= 36; ++n) {
        const TZanRec& z = lessons[n - 1];
        EXPECT_EQ(z.Num, n);
        EXPECT_EQ(z.Hours, 1);
        EXPECT_EQ(U8(z.TZ), "Зан");
        EXPECT_EQ(z.Pg, 1);
        EXPECT_EQ(U8(z.Pred), "P1");
        EXPECT_TRUE(z.Prep.Empty());
        EXPECT_TRUE(z.Potok.Empty());
        EXPECT_FALSE(z.Time.Defined());
    }
}

TEST_F(ImportGroupTest, TypicalScheduleDividesTheHoursByTheCycles) {
    ras->NewRas(true);
    ras->NedCount = 2; // 18 weeks over 2 grid weeks: 9 cycles, 36 / 9 = 4 bricks
    Import(&db.GroupRows[0]);
    // A typical schedule keeps the 18 study weeks here, although its grid has 2; the through
    // schedule above takes the smaller of the two numbers.
    EXPECT_EQ(ras->Pred[1].Ned, 18);
    EXPECT_EQ(LessonsOf(*ras, "Э-11").size(), 4u);

    // 37 hours over 9 cycles round up to 5 bricks.
    ras->NewRas(true);
    ras->NedCount = 2;
    db.PredPerRows[0].Hour = 37;
    Import(&db.GroupRows[0]);
    EXPECT_EQ(LessonsOf(*ras, "Э-11").size(), 5u);
}

// 3 weeks over 4 grid weeks divide to 0 cycles, and so do 0 weeks. Counting that as one cycle
// avoids a division by zero and leaves 36 / 1 = 36 bricks. The second import runs on the same
// schedule, and its count stays at 36 because it replaces the group's lessons.
TEST_F(ImportGroupTest, TypicalScheduleWithFewerSubjectWeeksThanGridWeeksRunsOneCycle) {
    ras->NewRas(true);
    ras->NedCount = 4;
    db.BudPerRows[0].UcNedMax = 3; // no whole cycle: taken as one
    Import(&db.GroupRows[0]);
    EXPECT_EQ(LessonsOf(*ras, "Э-11").size(), 36u);
    db.BudPerRows[0].UcNedMax = 0;
    Import(&db.GroupRows[0]);
    EXPECT_EQ(LessonsOf(*ras, "Э-11").size(), 36u);
}

TEST_F(ImportGroupTest, PlannedLessonsBecomeTheBricksInAThroughScheduleOnly) {
    // The third value comes back as the lesson number and the fourth as its hours. Numbers 5 and 7
    // are kept as stored, not renumbered from 1, and the 2 + 3 planned hours stand even though the
    // subject has 36.
    TDbPlanZan a{Cp("S1"), Cp("P1"), 5, 2, 1, 1, 1};
    TDbPlanZan b{Cp("S1"), Cp("P1"), 7, 3, 1, 1, 2};
    db.PlanZanRows = {a, b};
    Import(&db.GroupRows[0]);
    const auto lessons = LessonsOf(*ras, "Э-11");
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(lessons[0].Num, 5);
    EXPECT_EQ(lessons[0].Hours, 2);
    EXPECT_EQ(lessons[1].Num, 7);
    EXPECT_EQ(lessons[1].Hours, 3);

    // The planned rows are still in db, yet the count comes from the hours again: 18 / 2 = 9
    // cycles, 36 / 9 = 4 bricks.
    ras->NewRas(true);
    ras->NedCount = 2;
    Import(&db.GroupRows[0]);
    EXPECT_EQ(LessonsOf(*ras, "Э-11").size(), 4u);
}

// The null pointer decides, not the table: db still holds a group row, but the lessons go to
// "0000" with no students.
TEST_F(ImportGroupTest, SpecialityWithoutGroupsGivesGroup0000) {
    Import(nullptr);
    ASSERT_EQ(ras->GrCount, 1);
    EXPECT_EQ(U8(ras->Gr[1].Name), "0000");
    EXPECT_EQ(ras->Gr[1].PeapCount, 0);
    EXPECT_EQ(LessonsOf(*ras, "0000").size(), 36u);
}

// The second import replaces the lessons, giving 12 and not 36 + 12 = 48, while the group record
// already present keeps its 25 students.
TEST_F(ImportGroupTest, ImportingTheSameGroupTwiceKeepsOneWithTheSecondLessons) {
    Import(&db.GroupRows[0]);
    db.PredPerRows[0].Hour = 12;
    db.GroupRows[0].PeapCount = 30; // the existing group record stays
    Import(&db.GroupRows[0]);
    EXPECT_EQ(ras->GrCount, 1);
    EXPECT_EQ(ras->Gr[1].PeapCount, 25);
    EXPECT_EQ(ras->PredCount, 1);
    EXPECT_EQ(LessonsOf(*ras, "Э-11").size(), 12u);
}

// The limit applies to the sum over all subjects: 3000 + 1000 + 1 = 4001 is one too many, though
// no subject exceeds it alone. The total has to be known before the first write, since a refusal
// must leave neither records nor an undo step.
TEST_F(ImportGroupTest, MoreThan4000BricksRefuseTheWholeImport) {
    db.PredPerRows = {Subject("S1", 1, 1, "P1", "Первый", 3000),
                      Subject("S1", 1, 1, "P2", "Второй", 1000),
                      Subject("S1", 1, 1, "P3", "Третий", 1)};
    try {
        Import(&db.GroupRows[0]);
        FAIL() << "no refusal";
    } catch (const ERasError& e) {
        EXPECT_STREQ(e.what(), "Не хватает памяти для учебного плана-4000");
    }
    EXPECT_EQ(ras->GrCount, 0);
    EXPECT_EQ(ras->ZanCount(), 0);
    EXPECT_EQ(ras->PredCount, 0); // nothing of the import is in
    EXPECT_FALSE(ras->CanUndo());

    // Exactly 4000 bricks go in.
    db.PredPerRows.pop_back();
    ras->NewRas(false);
    ras->NedCount = 10;
    Import(&db.GroupRows[0]);
    EXPECT_EQ(ras->ZanCount(), 4000);
}

TEST_F(ImportGroupTest, OverLongTextsAreCutToTheScheduleFields) {
    db.GroupRows[0].KodGr = Cp("ГРУППА7");
    db.SuzRows[0].KodSuz = Cp("12345678901234");
    // The institution, its period and its subject are changed together so that they go on sharing
    // one code.
    db.BudPerRows[0].KodSuz = db.SuzRows[0].KodSuz;
    db.PredPerRows[0].KodSp = db.SuzRows[0].KodSuz;
    Import(&db.GroupRows[0]);
    EXPECT_EQ(U8(ras->Gr[1].Name), "ГРУППА7");
    EXPECT_EQ(U8(ras->Gr[1].SuzKod), "12345678901234");
}

// The teacher is recognised by the code, which stays the same between the two calls, so the second
// import overwrites record 1. The short name equals the first five characters of the code.
TEST(ImportPrepRules, RowBecomesTeacherAndReimportUpdatesInPlace) {
    auto ras = std::make_unique<TRaspisaniy>();
    TDbPrep row;
    row.KodL = Cp("Ива0101");
    row.F = Cp("Иванова");
    row.I = Cp("Людмила");
    row.O = Cp("Петровна");
    row.Kategory = Cp("1");
    row.Predmet = Cp("Математика");
    ImportPrep(*ras, row);
    ASSERT_EQ(ras->PrepCount, 1);
    const TPrepRec& t = ras->Prep[1];
    EXPECT_EQ(U8(t.Kod), "Ива0101");
    EXPECT_EQ(U8(t.Fam), "Иванова");
    EXPECT_EQ(U8(t.Imya), "Людмила");
    EXPECT_EQ(U8(t.Otch), "Петровна");
    EXPECT_EQ(U8(t.Alias), "Ива01");
    EXPECT_EQ(U8(t.Kat), "1");
    EXPECT_EQ(U8(t.Preds), "Математика");

    row.F = Cp("Иванова-Петренко");
    row.Kategory = Cp("Зз"); // no such category: the first one
    ImportPrep(*ras, row);
    ASSERT_EQ(ras->PrepCount, 1);
    EXPECT_EQ(U8(ras->Prep[1].Fam), "Иванова-Петренко");
    // An unknown category is no reason to refuse the row; the teacher gets the first entry of the
    // schedule's own category list.
    EXPECT_EQ(ras->Prep[1].Kat, ras->Kat[1].Name);
}

// Unlike the group import, this one is not all or nothing: the teachers added before the list
// filled up stay after the exception. The codes are all different, because a repeated one would
// update a record instead of using up a place.
TEST(ImportPrepRules, AllRowsStopAtTheTeacherCapacity) {
    auto ras = std::make_unique<TRaspisaniy>();
    std::vector<TDbPrep> rows(MaxPrep + 5);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].KodL = "K" + std::to_string(1000 + i);
        rows[i].F = Cp("Фамилия");
    }
    EXPECT_THROW(ImportAllPrep(*ras, rows), ERasError);
    EXPECT_EQ(ras->PrepCount, MaxPrep);
}

// The first holder of a room code wins. Room 101 is already in the buffer and keeps its name
// there, and the second "Гараж-1" row changes neither the name nor the 20 places of the first.
TEST(ImportAudRules, RoomsGoToTheBufferOncePerNameWithFourLetterAliases) {
    std::vector<TDbRoom> rows = {Room("Гараж-1", "Лаборатория", 20), Room("101", "Лекционная", 60),
                                 Room("Гараж-1", "Повтор", 5)};
    TImportWarnings warnings;
    std::vector<TAudRec> buffer = {ImportAudRec(Room("101", "Уже в буфере", 1), warnings)};
    ImportAudToBuffer(rows, buffer);
    ASSERT_EQ(buffer.size(), 2u);
    EXPECT_EQ(U8(buffer[0].KodAud), "101");
    EXPECT_EQ(U8(buffer[0].Name), "Уже в буфере");
    EXPECT_EQ(U8(buffer[1].KodAud), "Гараж-1");
    EXPECT_EQ(U8(buffer[1].Alias), "Гара");
    EXPECT_EQ(U8(buffer[1].Name), "Лаборатория");
    EXPECT_EQ(buffer[1].V, 20);
}

// An empty table is an error and not an import of zero rooms, and the buffer is left untouched.
TEST(ImportAudRules, EmptyRoomsTableIsRefused) {
    std::vector<TAudRec> buffer;
    try {
        ImportAudToBuffer({}, buffer);
        FAIL() << "no refusal";
    } catch (const ERasError& e) {
        EXPECT_STREQ(e.what(),
                     "В базе данных \"ТАВРИЛО\" НЕТ сведений об аудиториях учебного заведения");
    }
    EXPECT_TRUE(buffer.empty());
}

// Rooms are moved in buffer order. Room 102 is put into the schedule beforehand, so 101 goes in,
// 102 is refused as a duplicate and 103 is not reached: the count is 1 + 1 = 2. The buffer is
// emptied only when every room has gone in, so after the refusal it still holds 101 too.
TEST(ImportAudRules, MovingAllStopsAtARefusedRoomAndKeepsTheBuffer) {
    auto ras = std::make_unique<TRaspisaniy>();
    std::vector<TAudRec> buffer;
    ImportAudToBuffer({Room("101", "a", 1), Room("102", "b", 2), Room("103", "c", 3)}, buffer);
    TAudRec taken = buffer[1];
    ras->AddAud(taken);
    EXPECT_THROW(MoveAllAudToRas(*ras, buffer), ERasError);
    EXPECT_EQ(ras->AudCount, 2); // 101 moved, 102 refused
    EXPECT_EQ(buffer.size(), 3u);

    // The same buffer moves completely into a schedule without the duplicate, which shows that the
    // failed attempt did not damage it.
    auto fresh = std::make_unique<TRaspisaniy>();
    MoveAllAudToRas(*fresh, buffer);
    EXPECT_EQ(fresh->AudCount, 3);
    EXPECT_TRUE(buffer.empty());
}
