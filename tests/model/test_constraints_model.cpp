// The constraints in the document: their cells, the file section, undo.

#include "model/ConstraintCsv.h"
#include "model/Constraints.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the hours marked as off and the other constraints of a schedule, from single cells up to
// the whole document. The first test works on TOffHours alone, with week 0 meaning every week. The
// fixture below owns a document and a temporary folder; its tests fill the constraints, save, load
// into a second document and compare, or step through undo and redo. The last test deletes a week,
// a teacher and lesson types and watches the constraints that name them go too.
TEST(OffHours, EveryWeekAndGivenWeeks) {
    TOffHours off;
    off.Set(0, 2, 3, true);
    off.Set(4, 5, 24, true);
    EXPECT_TRUE(off.Off(1, 2, 3));
    EXPECT_TRUE(off.Off(7, 2, 3));
    EXPECT_FALSE(off.Off(1, 2, 4));
    EXPECT_TRUE(off.Off(4, 5, 24));
    EXPECT_FALSE(off.Off(3, 5, 24));
    EXPECT_TRUE(off.AnyOff(1, 2, 1, 3));  // hours 1..3 reach hour 3
    EXPECT_FALSE(off.AnyOff(1, 2, 1, 2)); // hours 1..2 do not
    EXPECT_FALSE(off.Off(1, 8, 3));       // no day 8
    off.Set(4, 5, 24, false);
    EXPECT_TRUE(off.Weeks.empty()); // a week left without cells is gone
    off.Set(0, 2, 3, false);
    EXPECT_TRUE(off.Empty());
}

class ConstraintFile : public ::testing::Test {
protected:
    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TTempDir tmp;
    // Leaves FileName set to the file just written, so a test can load or overwrite it through
    // ras->FileName. With version 0 the number written follows from the content: 16 without
    // constraints, 17 with them.
    std::string Saved(TRaspisaniy& r, int version = 0) {
        r.FileName = tmp.File("f.rsp");
        r.SaveRas(version);
        return ReadFile(r.FileName);
    }
    void Fill(TConstraints& c) {
        c.PrepOff[Cp("П1")].Set(0, 1, 2, true);
        c.PrepOff[Cp("П1")].Set(3, 6, 8, true);
        c.GrOff[Cp("ИС-11")].Set(0, 5, 1, true);
        c.AudOff[Cp("305")].Set(2, 1, 3, true);
        c.PrepDayMax[Cp("П1")] = 4;
        c.GrDayMax[Cp("ИС-11")] = 6;
        c.GrWeekMax[Cp("ИС-11")] = 30;
        c.NoRoomTZ.insert(Cp("Физ"));
        c.NoRoomPred.insert({Cp("ИС-11"), Cp("ФИЗК")});
    }
};

TEST_F(ConstraintFile, VersionFollowsWhetherThereAreAny) {
    ras->InitRas();
    const std::string plain = Saved(*ras);
    // The version is the second line of the file, so four characters after the first line break
    // hold the number and its own line break.
    EXPECT_EQ(plain.substr(plain.find("\r\n") + 2, 4), "16\r\n");
    Fill(ras->Constraints);
    const std::string full = Saved(*ras);
    EXPECT_EQ(full.substr(full.find("\r\n") + 2, 4), "17\r\n");
    auto back = std::make_unique<TRaspisaniy>();
    back->LoadRas(ras->FileName, false);
    EXPECT_EQ(back->LoadedVersion, 17);
    EXPECT_TRUE(back->Constraints == ras->Constraints);
}

TEST_F(ConstraintFile, UnknownRecordsAndExtraFieldsArePassedOver) {
    ras->InitRas();
    ras->Constraints.PrepDayMax[Cp("П1")] = 4;
    std::string data = Saved(*ras);
    // A later writer's record of a new kind, and a known record with one
    // field more, before a record of a known kind.
    const std::string section = "1\r\nteacher-day-max\r\n2\r\n";
    // The section starts with its record count, here 1; a record is its kind, its field count and
    // then its fields. Searching from the end finds this section and not a like run of lines
    // earlier in the file.
    const size_t at = data.rfind(section);
    ASSERT_NE(at, std::string::npos);
    // Three records replace the one. The reader has to use the field count to step over x and y,
    // and over the third field of teacher-day-max, or group-day-max would be read from the wrong
    // line.
    data = data.substr(0, at) + "3\r\nsubstitution\r\n2\r\nx\r\ny\r\nteacher-day-max\r\n3\r\n" +
           Cp("П1") + "\r\n4\r\nnew field\r\ngroup-day-max\r\n2\r\n" + Cp("ИС") + "\r\n5\r\n";
    WriteFile(ras->FileName, data);
    auto back = std::make_unique<TRaspisaniy>();
    back->LoadRas(ras->FileName, false);
    EXPECT_EQ(FindLimit(back->Constraints.PrepDayMax, Cp("П1")), 4);
    EXPECT_EQ(FindLimit(back->Constraints.GrDayMax, Cp("ИС")), 5);
}

TEST_F(ConstraintFile, StepOfConstraintsIsUndone) {
    ras->InitRas();
    ras->SetUndoEnabled(true);
    TConstraints c;
    Fill(c);
    SetConstraints(*ras, c, "ограничения");
    EXPECT_TRUE(ras->Constraints == c);
    ras->Undo();
    EXPECT_TRUE(ras->Constraints.Empty());
    ras->Redo();
    EXPECT_TRUE(ras->Constraints == c);
}

} // namespace

namespace {

// A deletion from the reference lists takes the constraints of what it
// deletes with it, so that the printed table still reads back.
TEST_F(ConstraintFile, DeletionsTakeTheirConstraintsWithThem) {
    ras->InitRas();
    TRaspisaniy& r = *ras;
    // A second week is needed because DelNed below takes away the last one, and two of the cells
    // belong to week 2.
    r.AddNed(r.Ned[1]);
    TPrepRec p;
    p.Kod = Cp("П1");
    p.Fam = Cp("Иванов");
    r.SetPrepRec(p);
    TAudRec a;
    a.KodAud = Cp("305");
    r.AddAud(a);
    TConstraints& c = r.Constraints;
    // This cell is for every week, so the teacher's entry outlives DelNed with its Weeks empty,
    // until DelPrep removes it.
    c.PrepOff[Cp("П1")].Set(0, 1, 1, true);
    c.PrepDayMax[Cp("П1")] = 3;
    c.AudOff[Cp("305")].Set(2, 1, 1, true);
    c.PrepOff[Cp("П1")].Set(2, 3, 3, true);
    c.NoRoomTZ.insert(Cp("Лек"));
    r.DelNed();
    EXPECT_TRUE(c.AudOff.empty()); // its one cell was in week 2
    EXPECT_TRUE(FindOff(c.PrepOff, Cp("П1"))->Weeks.empty());
    r.DelPrep(Cp("П1"));
    EXPECT_TRUE(c.PrepOff.empty());
    EXPECT_TRUE(c.PrepDayMax.empty());
    // The new list holds just the first type, Зан, so the mark on Лек has no type left to belong
    // to.
    r.SetTypeZanList(Cp("Зан"), {r.TypeZan[1]});
    EXPECT_TRUE(c.NoRoomTZ.empty());
    EXPECT_TRUE(ApplyConstraintCsv(r, ConstraintCsv(r)) == c);
}

} // namespace
