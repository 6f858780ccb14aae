// What the imports make of rows the schedule cannot take as they stand: a
// planned lesson it could never load, codes that become one key once cut or
// converted, rows without a code, rooms with blanks and odd capacities, and
// subjects whose short names would look alike.

#include "FakeDb.h"

#include "dbase/ImportAud.h"
#include "dbase/ImportGroup.h"
#include "dbase/ImportPrep.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool AnyContains(const std::vector<std::string>& texts, const std::vector<std::string>& parts) {
    for (const std::string& t : texts) {
        bool all = true;
        for (const std::string& p : parts)
            all = all && Contains(t, p);
        if (all)
            return true;
    }
    return false;
}

class ImportRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ras->NewRas(false);
        ras->NedCount = 10;
        ras->SetHost(&host);
        suz.KodSuz = Cp("S1");
        suz.NameSuz = Cp("Экономика");
        per.KodSuz = suz.KodSuz;
        per.YearNum = 1;
        per.PerNum = 1;
        per.UcNedMax = 18;
        group.KodSuz = suz.KodSuz;
        group.KodGr = Cp("Э-11");
        db.SuzRows = {suz};
        db.BudPerRows = {per};
        db.GroupRows = {group};
    }
    void AddSubject(const std::string& kod, const std::string& name, int hour) {
        TDbPredPer p;
        p.KodSp = suz.KodSuz;
        p.YearNum = 1;
        p.PerNum = 1;
        p.KodPredStored = kod;
        p.KodPred = Cp(kod);
        p.NamePred = Cp(name);
        p.Hour = hour;
        db.PredPerRows.push_back(p);
    }
    void AddPlanned(const std::string& kodPred, int kodZan, int hour) {
        TDbPlanZan z;
        z.KodSp = suz.KodSuz;
        z.KodPred = Cp(kodPred);
        z.KodZan = kodZan;
        z.Hour = hour;
        db.PlanZanRows.push_back(z);
    }
    void Import() { ImportGroup(*ras, db, suz, per, &group); }

    TScriptedHost host;
    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TFakeDb db;
    TDbSuz suz;
    TDbBudPer per;
    TDbGroup group;
};

TDbPrep Teacher(const std::string& stored, const std::string& fam) {
    TDbPrep p;
    p.KodLStored = stored;
    p.KodL = Cp(stored);
    p.F = Cp(fam);
    return p;
}

TDbRoom Room(const std::string& no, const std::string& name, int v, const std::string& vText = "") {
    TDbRoom r;
    r.NoStored = no;
    r.No = Cp(no);
    r.Name = Cp(name);
    r.V = v;
    r.VText = vText;
    return r;
}

} // namespace

// A planned lesson of a negative length or longer than the largest hour grid
// is refused by name, before anything of the group is in the schedule; the
// bounds themselves go in.
TEST_F(ImportRowsTest, PlannedLessonsTheScheduleCouldNotLoadRefuseTheWholeGroup) {
    struct TCase {
        int Hour;
        bool Refused;
    };
    for (const TCase c : {TCase{-1, true}, TCase{MaxLessonHours + 1, true}, TCase{-100000, true},
                          TCase{0, false}, TCase{MaxLessonHours, false}}) {
        SetUp();
        db.PredPerRows.clear();
        db.PlanZanRows.clear();
        AddSubject("P1", "Математика", 4);
        AddSubject("P2", "Физика", 4);
        AddPlanned("P1", 1, 2);
        AddPlanned("P2", 1, 2);
        AddPlanned("P2", 7, c.Hour);
        if (!c.Refused) {
            Import();
            EXPECT_EQ(ras->ZanCount(), 3) << c.Hour;
            continue;
        }
        try {
            Import();
            ADD_FAILURE() << "no refusal for " << c.Hour;
        } catch (const ERasError& e) {
            const std::string m = e.what();
            EXPECT_TRUE(Contains(m, "\"PlanZan.DB\"")) << m;
            EXPECT_TRUE(Contains(m, "KodPred=\"P2\"")) << m;
            EXPECT_TRUE(Contains(m, "KodZan=7")) << m;
            EXPECT_TRUE(Contains(m, std::to_string(c.Hour) + " ч")) << m;
        }
        EXPECT_EQ(ras->PredCount, 0) << c.Hour;
        EXPECT_EQ(ras->GrCount, 0) << c.Hour;
        EXPECT_EQ(ras->ZanCount(), 0) << c.Hour;
        EXPECT_FALSE(ras->CanUndo()) << c.Hour;
    }
}

// A refusal by a capacity met part-way leaves the schedule as it was: the
// subject list is full after the first of two new subjects.
TEST_F(ImportRowsTest, TheSubjectCapacityRefusesBeforeAnySubjectIsReplaced) {
    for (int i = 0; i < MaxPred - 1; ++i) {
        TPredRec p;
        p.Gr = Cp("Другая");
        p.Kod = "K" + std::to_string(i);
        ras->AddPred(p);
    }
    AddSubject("P1", "Математика", 2);
    AddSubject("P2", "Физика", 2);
    EXPECT_THROW(Import(), ERasError);
    EXPECT_EQ(ras->PredCount, MaxPred - 1);
    EXPECT_EQ(ras->GrCount, 0);
}

TEST_F(ImportRowsTest, SubjectsWhoseCodesMeetInTheScheduleAreOneWithAWarning) {
    AddSubject("ОП.01-длинный-код-1", "Первый", 2); // both 14 characters as "ОП.01-длинный-"
    AddSubject("ОП.01-длинный-код-2", "Второй", 3);
    AddSubject("", "Без кода", 5);
    Import();
    ASSERT_EQ(ras->PredCount, 1);
    EXPECT_EQ(U8(ras->Pred[1].Name), "Второй");
    EXPECT_EQ(ras->ZanCount(), 3); // the later row's bricks only
    EXPECT_TRUE(
        AnyContains(host.Warnings, {"PredPer.DB", "ОП.01-длинный-код-1", "ОП.01-длинный-код-2"}));
    EXPECT_TRUE(AnyContains(host.Warnings, {"PredPer.DB", "без кода", "Без кода"}));
}

TEST_F(ImportRowsTest, ImportedSubjectsOfAGroupGetDistinctShortNames) {
    // A subject of the group that stays keeps its short name.
    TPredRec kept;
    kept.Gr = group.KodGr;
    kept.Kod = "OLD";
    kept.Name = Cp("Основы философии");
    kept.Alias = Cp("Основы ");
    ras->AddPred(kept);
    AddSubject("P1", "Основы права", 2);
    AddSubject("P2", "Основы экономики", 2);
    AddSubject("P3", "Основы", 2);
    AddSubject("P4", "Математика", 2);
    Import();
    std::set<std::string> aliases;
    for (int i = 1; i <= ras->PredCount; ++i) {
        EXPECT_TRUE(aliases.insert(ras->Pred[i].Alias.Str()).second)
            << U8(ras->Pred[i].Alias) << " twice";
        EXPECT_LE(ras->Pred[i].Alias.Length(), 7);
    }
    EXPECT_EQ(ras->PredCount, 5);
    EXPECT_EQ(U8(ras->PredAlias(group.KodGr, "OLD")), "Основы ");
    EXPECT_EQ(U8(ras->PredAlias(group.KodGr, "P4")), "Математ");
    // Re-importing gives the same names: the replaced subjects free theirs.
    const std::string p1 = ras->PredAlias(group.KodGr, "P1");
    Import();
    EXPECT_EQ(ras->PredAlias(group.KodGr, "P1"), p1);
}

// Codes that differ in the database but meet in the schedule (cut to 7
// characters, or letters outside code page 1251 turned into '?'): one
// teacher, a warning naming both rows, and the count of what really changed.
TEST_F(ImportRowsTest, TeacherCodesThatMeetAreCountedOnceAndNamed) {
    TDbPrep present = Teacher("K9", "Была");
    ImportPrep(*ras, present);
    const std::vector<TDbPrep> rows = {
        Teacher("Ива0101-1", "Иванова"), Teacher("Ива0101-2", "Иванов"), Teacher("Ӑ1", "Первая"),
        Teacher("Ӓ1", "Вторая"),         Teacher("", "Безкода"),         Teacher("K9", "Стала"),
        Teacher("K9", "Стала снова")};
    const TImportCount count = ImportAllPrep(*ras, rows);
    EXPECT_EQ(ras->PrepCount, 3);
    EXPECT_EQ(count.Added, 2);
    EXPECT_EQ(count.Updated, 1);
    EXPECT_EQ(U8(ras->Prep[ras->FindPrep(Cp("Ива0101"))].Fam), "Иванов");
    EXPECT_TRUE(AnyContains(host.Warnings, {"Kadry.DB", "Ива0101-1", "Ива0101-2", "Ива0101"}));
    EXPECT_TRUE(AnyContains(host.Warnings, {"Kadry.DB", "Ӑ1", "Ӓ1", "?1"}));
    EXPECT_TRUE(AnyContains(host.Warnings, {"Kadry.DB", "K9", "повторяется"}));
    EXPECT_TRUE(AnyContains(host.Warnings, {"Kadry.DB", "без кода", "Безкода"}));
}

TEST(ImportRoomRows, BlanksAroundNamesGoAndOddCapacitiesAreZeroWithAWarning) {
    TScriptedHost host;
    const std::vector<TDbRoom> rows = {
        Room(" 305", " Лекционная ", 60),  Room("305", "Повтор", 30),
        Room("  ", "Пустая", 1),           Room("101", "Отрицательная", -5),
        Room("102", "Словом", 0, "много"), Room("Гараж-1 ", "Мастерская", 12)};
    std::vector<TAudRec> buffer;
    EXPECT_EQ(ImportAudToBuffer(rows, buffer, &host), 4);
    ASSERT_EQ(buffer.size(), 4u);
    EXPECT_EQ(U8(buffer[0].KodAud), "101");
    EXPECT_EQ(buffer[0].V, 0);
    EXPECT_EQ(buffer[1].V, 0);
    EXPECT_EQ(U8(buffer[2].KodAud), "305");
    EXPECT_EQ(U8(buffer[2].Alias), "305");
    EXPECT_EQ(U8(buffer[2].Name), "Лекционная");
    EXPECT_EQ(buffer[2].V, 60);
    EXPECT_EQ(U8(buffer[3].KodAud), "Гараж-1");
    EXPECT_EQ(U8(buffer[3].Alias), "Гара");
    EXPECT_TRUE(AnyContains(host.Warnings, {"Room.db", "\"305\"", "повторяется"}));
    EXPECT_TRUE(AnyContains(host.Warnings, {"Room.db", "\"101\"", "-5"}));
    EXPECT_TRUE(AnyContains(host.Warnings, {"Room.db", "\"102\"", "много"}));
    EXPECT_TRUE(AnyContains(host.Warnings, {"Room.db", "без кода"}));
}

// The gathering stops at the first room past the capacity, the buffer as it
// was; the rooms the buffer holds already take no room of it.
TEST(ImportRoomRows, TheCapacityStopsTheGatheringAtOnce) {
    std::vector<TDbRoom> rows;
    for (int i = 0; i < MaxAud + 100; ++i)
        rows.push_back(Room("A" + std::to_string(i), "", 1));
    std::vector<TAudRec> buffer;
    ImportAudToBuffer({Room("A0", "", 1), Room("A1", "", 1)}, buffer);
    std::vector<TAudRec> before = buffer;
    try {
        ImportAudToBuffer(rows, buffer, nullptr, 10);
        FAIL() << "no refusal";
    } catch (const ERasError& e) {
        EXPECT_STREQ(e.what(), "Количество аудиторий НЕ может превышать 1000");
    }
    EXPECT_EQ(buffer.size(), before.size());
    rows.resize(12);
    EXPECT_EQ(ImportAudToBuffer(rows, buffer, nullptr, 10), 10);
    EXPECT_EQ(buffer.size(), 12u);
}

// A table of many repeated rows gives one text of a few lines and the number
// of the rest, not a line per row.
TEST(ImportRoomRows, ManyWarningsAreShownAsTheFirstFewAndTheirNumber) {
    TScriptedHost host;
    std::vector<TDbRoom> rows(100, Room("305", "Лекционная", 60));
    std::vector<TAudRec> buffer;
    EXPECT_EQ(ImportAudToBuffer(rows, buffer, &host), 1);
    ASSERT_EQ(host.Warnings.size(), 1u);
    const std::string& text = host.Warnings[0];
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<long>(TImportWarnings::Shown));
    EXPECT_TRUE(
        Contains(text, "... и ещё предупреждений: " + std::to_string(99 - TImportWarnings::Shown)))
        << text;
}
