// The schedule document: defaults, lookups, display values, lesson lists,
// possible-room cascades, sorting.

#include "RefFixture.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "model/TextUtil.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A lesson without a type.
TZanRec Lesson(const char* gr, const char* pred, int num, int pg = 1) {
    return LessonRecord({.Gr = gr, .Pred = pred, .Num = num, .Pg = pg, .TZ = ""});
}

TPosAudRec PosAud(const char* owner, const char* pred, int num, const char* aud) {
    return reftest::Entry(owner, pred, num, aud);
}

// The constructor already gives a document its defaults: the first test below checks them without
// calling InitRas.
class DocumentTest : public ::testing::Test {
protected:
    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    // Slot 0 is left unused, so the count is also the index of the last entry. Nothing is checked
    // here, neither the capacity nor duplicates.
    void AddPosAud(const TPosAudRec& e) { ras->PosAud[++ras->PosAudCount] = e; }
};

TEST_F(DocumentTest, InitRasDefaults) {
    TRaspisaniy& r = *ras;
    // The order is part of what is checked, since types are also found by index: Лаб, third here,
    // is what FindTypeZan returns as 3 in the lookup test.
    const char* types[13][2] = {{"Зан", "Обычное занятие"},
                                {"Сем", "Семинар"},
                                {"Лаб", "Лабораторная работа"},
                                {"Клк", "Коллоквиум"},
                                {"Дел", "Деловая игра"},
                                {"Кон", "Консультация"},
                                {"Зчт", "Зачет"},
                                {"Кнр", "Контрольная работа"},
                                {"Экз", "Экзамен"},
                                {"Эк2", "Экзамен повторный"},
                                {"ОЗн", "Открытое занятие"},
                                {"ДЗн", "Дополнитель.занятие"},
                                {"Лек", "Лекция"}};
    ASSERT_EQ(r.TZCount, 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(U8(r.TypeZan[i + 1].Alias), types[i][0]) << i;
        EXPECT_EQ(U8(r.TypeZan[i + 1].Name), types[i][1]) << i;
    }
    EXPECT_EQ(U8(r.DefTZ.Alias), "Зан");
    EXPECT_EQ(U8(r.DefTZ.Name), "Обычное занятие");
    ASSERT_EQ(r.KatCount, 3); // in this order, not sorted
    EXPECT_EQ(U8(r.Kat[1].Name), "Бк");
    EXPECT_EQ(U8(r.Kat[2].Name), "1");
    EXPECT_EQ(U8(r.Kat[3].Name), "2");
    EXPECT_EQ(r.DefHours, 1);
    EXPECT_EQ(r.ViewMode, 0);
    EXPECT_FALSE(r.ShowDetails);
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(r.Ned[1].Days[d].WH, 8) << d;
        EXPECT_EQ(r.Ned[1].Days[d].AH, 5) << d;
    }
    EXPECT_EQ(r.Ned[1].Days[7].AH, 0);
    EXPECT_EQ(r.NedCount, 1);
    // Six days of 8 and of 5 hours give 48 and 30; the seventh day adds nothing. With a single
    // week the totals of the schedule are the same numbers.
    EXPECT_EQ(r.Ned[1].WH, 48);
    EXPECT_EQ(r.Ned[1].AH, 30);
    EXPECT_EQ(r.AllWH, 48);
    EXPECT_EQ(r.AllAH, 30);
    EXPECT_EQ(r.Ned[1].Days[7].WH, 0);
    EXPECT_EQ(r.Ned[1].Days[3].AH, 5);
    EXPECT_EQ(r.GrCount + r.PrepCount + r.AudCount + r.PredCount + r.ZanCount() + r.DopZanCount(),
              0);
    EXPECT_EQ(r.BufZan.Num, -1);
    EXPECT_EQ(r.BufZan.Time, UndefinedTime);
    EXPECT_TRUE(r.SetkaLinkDate);
    EXPECT_TRUE(r.PlusPg);
    EXPECT_TRUE(r.PlusPgAuto);
    EXPECT_EQ(r.Version, "16");
    // Week 1 starts on the Monday on or before 1 September of this year.
    EXPECT_EQ(DayOfWeek(r.StartDate), 1);
    const TCivilDate start = CivilFromDate(r.StartDate);
    const double sept1 = DateFromCivil(start.Month == 9 ? start.Year : start.Year, 9, 1);
    // With the weekday known to be Monday, these two bounds leave a single date, as any seven days
    // in a row hold one Monday. If 1 September is a Wednesday, the start is 30 August; if it is a
    // Monday, that day itself.
    EXPECT_LE(r.StartDate, sept1);
    EXPECT_GT(r.StartDate, sept1 - 7);
    // Day 1 falls on the start date, so day 4 is three days later.
    EXPECT_EQ(r.Ned[1].Days[4].Date, r.StartDate + 3);
    // The default file name: the program's folder, "Вар", a code, ".rsp".
    EXPECT_NE(r.FileName.find("Вар"), std::string::npos);
    EXPECT_EQ(r.FileName.substr(r.FileName.size() - 4), ".rsp");
}

TEST_F(DocumentTest, NewSchedulesAreNamedInTheFolderTheProgramTells) {
    // Until the program tells its folder: the working folder.
    EXPECT_EQ(std::filesystem::path(ras->FileName).parent_path(), ".");
    const std::filesystem::path dir = "/srv/расписания";
    ras->SetProgramDir(dir);
    // NewRas makes the file name anew, this time in the folder just told.
    ras->NewRas(false);
    const std::filesystem::path file = ras->FileName;
    EXPECT_EQ(file.parent_path(), dir);
    // A search from position 0 backwards can match only at the start, so this tests that the name
    // begins with Вар.
    EXPECT_EQ(file.filename().string().rfind("Вар", 0), 0u) << ras->FileName;
    EXPECT_EQ(file.extension(), ".rsp");
    // A new schedule does not forget the folder.
    ras->InitRas();
    EXPECT_EQ(ras->ProgramDir(), dir);
    EXPECT_EQ(std::filesystem::path(ras->FileName).parent_path(), dir);
}

TEST_F(DocumentTest, InitRasKeepsStreamsAndPossibleRooms) {
    ras->PotokCount = 1;
    AddPosAud(PosAud("ИС-11", "Мат", 1, "101"));
    ras->CurPrep.Kod = Cp("Ива0101");
    ras->CurPotok = 1;
    ras->SaveTime[1] = 7;
    ras->NagrDate = 37137;
    // The argument becomes Typical. The streams, possible rooms, current teacher and stream, saved
    // times and NagrDate set above must come through the reset, so code that needs them empty has
    // to clear them itself.
    ras->NewRas(true);
    EXPECT_TRUE(ras->Typical);
    EXPECT_EQ(ras->PotokCount, 1);
    EXPECT_EQ(ras->PosAudCount, 1);
    EXPECT_EQ(U8(ras->CurPrep.Kod), "Ива0101");
    EXPECT_EQ(ras->CurPotok, 1);
    EXPECT_EQ(ras->SaveTime[1], 7);
    EXPECT_EQ(ras->NagrDate, 37137);
    ras->InitRas(); // InitRas alone keeps the type
    EXPECT_TRUE(ras->Typical);
}

TEST_F(DocumentTest, LookupsCutTheKeyAndCompareExactly) {
    ras->GrCount = 2;
    ras->Gr[1].Name = Cp("ИС-11");
    ras->Gr[2].Name = Cp("ABCDEFG");
    // An empty key finds nothing, both here and in a document without groups.
    EXPECT_EQ(ras->FindGr(""), -1);
    EXPECT_EQ(ras->FindGr(Cp("ИС-11")), 1);
    EXPECT_EQ(ras->FindGr(Cp("ис-11")), -1);    // case-sensitive
    EXPECT_EQ(ras->FindGr(Cp("ИС-11 ")), -1);   // no trimming
    // The stored name has the full 7 characters; the key of 10 is cut to the same 7 before
    // comparing.
    EXPECT_EQ(ras->FindGr("ABCDEFGHIJ"), 2);    // cut to 7 characters
    EXPECT_EQ(ras->FindTypeZan(Cp("Лабы")), 3); // cut to 3
    EXPECT_EQ(ras->FindTypeZanByName(Cp("Семинар")), 2);
    // The result is a position, not the name: category 1 stands second, after Бк.
    EXPECT_EQ(ras->FindKat("1"), 2);
    TRaspisaniy empty;
    empty.GrCount = 0;
    EXPECT_EQ(empty.FindGr(""), -1);
}

TEST_F(DocumentTest, DisplayValues) {
    ras->PrepCount = 1;
    TPrepRec& p = ras->Prep[1];
    p.Kod = Cp("Ива0101");
    p.Fam = Cp("Иванов");
    p.Imya = Cp("Иван");
    p.Otch = Cp("Ильич");
    p.Alias = Cp("Иван");
    // The surname is followed by the initials without a space, И. from Иван and И. from Ильич.
    EXPECT_EQ(U8(ras->PrepFIO(Cp("Ива0101"))), "ИвановИ.И.");
    EXPECT_EQ(U8(ras->PrepAlias(Cp("Ива0101"))), "Иван");
    // An unknown code gives an empty text, and an unknown room below gives a record with an empty
    // code; neither raises an error.
    EXPECT_EQ(ras->PrepFIO("none"), "");
    EXPECT_EQ(U8(ras->TypeZanName(Cp("Экз"))), "Экзамен");
    // The key is cut to three characters first, so Лекция finds the type Лек.
    EXPECT_EQ(U8(ras->TypeZanAlias(Cp("Лекция"))), "Лек");
    EXPECT_TRUE(ras->GetAud("404").KodAud.Empty());

    ras->SetCurPrep(Cp("Ива0101"));
    EXPECT_EQ(U8(ras->CurPrep.Fam), "Иванов");
    ras->SetCurPrep("nobody");
    EXPECT_TRUE(ras->CurPrep.Kod.Empty());
    EXPECT_EQ(U8(ras->CurPrep.Fam), "Иванов"); // only the code is emptied
}

TEST_F(DocumentTest, AddZanClearsPlacementSetZanKeepsIt) {
    TZanRec z = Lesson("ИС-11", "Мат", 1);
    z.Time = {1, 2, 3};
    z.Aud = "101";
    z.Fix = true;
    z.History = true;
    // AddZan appends the lesson as not yet placed: the time, room and both flags given are
    // dropped.
    ras->AddZan(z);
    EXPECT_EQ(ras->Zan[1].Time, UndefinedTime);
    EXPECT_TRUE(ras->Zan[1].Aud.Empty());
    EXPECT_FALSE(ras->Zan[1].Fix);
    EXPECT_FALSE(ras->Zan[1].History);

    TZanRec n = Lesson("ИС-11", "Мат", 2);
    n.Time = {1, 2, 3};
    n.Aud = "101";
    ras->SetZan(n); // new key: appended with its time and room
    ASSERT_EQ(ras->ZanCount(), 2);
    EXPECT_EQ(ras->Zan[2].Time, (TTimePos{1, 2, 3}));
    EXPECT_EQ(ras->Zan[2].Aud, "101");

    // Hours is not part of the key, so this is still the same lesson and the count must not grow.
    n.Hours = 2;
    ras->SetZan(n); // known key: overwritten in place
    EXPECT_EQ(ras->ZanCount(), 2);
    EXPECT_EQ(ras->Zan[2].Hours, 2);

    TZanRec copy;
    copy.Num = 77;
    // There are two lessons, so index 3 fails and the record passed in keeps its 77. A caller must
    // look at the result before using the record.
    EXPECT_FALSE(ras->GetZan(3, copy));
    EXPECT_EQ(copy.Num, 77);
    EXPECT_TRUE(ras->GetZan(1, copy));
    EXPECT_EQ(copy.Num, 1);
}

TEST_F(DocumentTest, AddZanAtCapacityRaisesAndChangesNothing) {
    TZanRec z = Lesson("ИС-11", "Мат", 1);
    // Append goes around AddZan and its capacity check, which fills the list to the limit
    // directly.
    for (int i = 0; i < MaxZan; ++i)
        ras->Zan.Append(z);
    // Caught by hand, because the text of the message is checked as well as the type of the error.
    try {
        ras->AddZan(z);
        FAIL() << "no error";
    } catch (const ERasError& e) {
        EXPECT_STREQ(e.what(), "Нет памяти для размещения \"кирпичей\" учебного плана");
    }
    EXPECT_EQ(ras->ZanCount(), MaxZan);

    for (int i = 0; i < MaxDopZan; ++i)
        ras->DopZan.Append(z);
    EXPECT_THROW(ras->AddDopZan(z), ERasError);
    EXPECT_EQ(ras->DopZanCount(), MaxDopZan);
}

TEST_F(DocumentTest, AddDopZanKeepsFlags) {
    TZanRec z = Lesson("ИС-11", "Мат", 1);
    z.Fix = true;
    z.Time = {1, 1, 1};
    ras->AddDopZan(z);
    EXPECT_TRUE(ras->DopZan[1].Fix);
    // For additional lessons the time is cleared as in AddZan, but Fix is kept.
    EXPECT_EQ(ras->DopZan[1].Time, UndefinedTime);
}

// One deletion to try: the subgroup and stream of the lesson, and whether its possible rooms must
// go with it.
struct TDelZanCase {
    int Pg;
    const char* Potok;
    bool DeletesPossibleRooms;
};

class DelZanPossibleRooms : public DocumentTest,
                            public ::testing::WithParamInterface<TDelZanCase> {};

TEST_P(DelZanPossibleRooms, OnlyAGroupLessonOfSubgroupOneTakesItsRooms) {
    const auto c = GetParam();
    TZanRec z = Lesson("ИС-11", "Мат", 1, c.Pg);
    z.Potok = Cp(c.Potok);
    // A lesson of another number, with room 102 of its own, shows that the deletion keeps to the
    // number given.
    ras->AddZan(Lesson("ИС-11", "Мат", 2));
    ras->AddZan(z);
    AddPosAud(PosAud("ИС-11", "Мат", 1, "101"));
    AddPosAud(PosAud("ИС-11", "Мат", 2, "102"));
    AddPosAud(PosAud("ИС-11", "Мат", 1, "103"));
    ras->DelZan(z);
    ASSERT_EQ(ras->ZanCount(), 1);
    EXPECT_EQ(ras->Zan[1].Num, 2);
    // Entries 101 and 103 belong to number 1. When they go, 102 moves up to the first slot;
    // otherwise the three stay and 101 is still first.
    EXPECT_EQ(ras->PosAudCount, c.DeletesPossibleRooms ? 1 : 3);
    EXPECT_EQ(ras->PosAud[1].Aud, c.DeletesPossibleRooms ? "102" : "101");
}

// Subgroups 0 and 1 without a stream take the rooms along. Subgroup 2 does not, and neither does
// subgroup 1 of a stream lesson.
INSTANTIATE_TEST_SUITE_P(Cases, DelZanPossibleRooms,
                         ::testing::Values(TDelZanCase{1, "", true}, TDelZanCase{0, "", true},
                                           TDelZanCase{2, "", false},
                                           TDelZanCase{1, "Поток1", false}));

TEST_F(DocumentTest, DelZanOfAbsentLessonDoesNothing) {
    ras->AddZan(Lesson("ИС-11", "Мат", 1));
    ras->DelZan(Lesson("ИС-11", "Мат", 9));
    EXPECT_EQ(ras->ZanCount(), 1);
}

TEST_F(DocumentTest, PotokZanListTakesOtherGroupsOfTheSameNumber) {
    TZanRec a = Lesson("ИС-11", "Мат", 1);
    a.Potok = Cp("Поток1");
    TZanRec b = Lesson("ИС-12", "Мат", 1);
    b.Potok = a.Potok;
    TZanRec c = Lesson("ИС-13", "Мат", 2);
    c.Potok = a.Potok;
    TZanRec d = Lesson("ИС-11", "Физ", 1, 2); // same group: not another copy
    d.Potok = a.Potok;
    for (const auto& z : {a, b, c, d})
        ras->AddZan(z);
    auto list = ras->PotokZanList(a);
    // The list counts from 0 and includes the group's own lesson, then that of ИС-12. Lesson c has
    // number 2 and d is of ИС-11 again, so both are left out.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(U8(list[1].Gr), "ИС-12");
    EXPECT_EQ(ras->PotokZanList(c).size(), 1u);
    // The lesson asked about has no stream, so the list is empty even though the same group,
    // subject and number are stored with one.
    EXPECT_TRUE(ras->PotokZanList(Lesson("ИС-11", "Мат", 1)).empty());
}

TEST_F(DocumentTest, PossibleRoomDeletionsKeepOrder) {
    AddPosAud(PosAud("ИС-11", "Мат", 1, "101"));
    AddPosAud(PosAud("ИС-12", "Мат", 1, "102"));
    AddPosAud(PosAud("ИС-11", "Физ", 1, "103"));
    AddPosAud(PosAud("Поток1", "Физ", 1, "101"));
    // The room is removed for whatever owner lists it, here a group and a stream, and the entries
    // left close up in their old order.
    ras->DelPosAudOfAud("101");
    ASSERT_EQ(ras->PosAudCount, 2);
    EXPECT_EQ(ras->PosAud[1].Aud, "102");
    EXPECT_EQ(ras->PosAud[2].Aud, "103");
    ras->DelPosAudOfOwner(Cp("ИС-11"));
    ASSERT_EQ(ras->PosAudCount, 1);
    EXPECT_EQ(ras->PosAud[1].Aud, "102");
    EXPECT_EQ(ras->FindPosAud(PosAud("ИС-12", "Мат", 1, "102")), 1);
    // The number is part of the key: the same owner, subject and room under number 2 is another
    // entry.
    EXPECT_EQ(ras->FindPosAud(PosAud("ИС-12", "Мат", 2, "102")), -1);
}

TEST_F(DocumentTest, SortsFollowRussianAlphabetCaseSensitively) {
    const char* names[] = {"Ют-1", "Ёж-1", "Ая-1", "аб-1", "Еж-1", "Жук"};
    ras->GrCount = 6;
    for (int i = 0; i < 6; ++i)
        ras->Gr[i + 1].Name = Cp(names[i]);
    ras->SortGr();
    std::vector<std::string> got;
    for (int i = 1; i <= ras->GrCount; ++i)
        got.push_back(U8(ras->Gr[i].Name));
    // Russian order: а/А before е, ё after е, ж, ю; lower case before upper case.
    EXPECT_EQ(got, (std::vector<std::string>{"аб-1", "Ая-1", "Еж-1", "Ёж-1", "Жук", "Ют-1"}));
}

// The list sort gives the order of repeated neighbour swaps by CompareRu: the
// same records, equal names kept in the order they had (told apart here by
// their speciality), on names the collation finds equal or nearly so.
TEST_F(DocumentTest, SortIsTheStableOrderOfCompareRu) {
    const char* names[] = {"б", "Б", "а б", "аб", "а-б", "ё",   "е",  "Е",  "б",  "10",
                           "9", "б", "z",   "Z",  "аб ", " аб", "АБ", "ёж", "еж", "б"};
    const int n = static_cast<int>(std::size(names));
    ras->GrCount = n;
    std::vector<TGrRec> expected;
    for (int i = 0; i < n; ++i) {
        TGrRec& g = ras->Gr[static_cast<size_t>(i + 1)];
        g = TGrRec{};
        g.Name = Cp(names[i]);
        // The original position marks the record. The name б occurs four times, at 0, 8, 11 and
        // 19, and must come out in that order.
        g.SuzKod = Cp(std::to_string(i));
        expected.push_back(g);
    }
    // Passes go on until one makes no swap. A swap needs strictly less than, so records the
    // collation finds equal never pass each other, which makes this order stable.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < expected.size(); ++i)
            if (CompareRu(expected[i + 1].Name, expected[i].Name) < 0) {
                std::swap(expected[i], expected[i + 1]);
                swapped = true;
            }
    }
    ras->SortGr();
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(ras->Gr[static_cast<size_t>(i)].Name, expected[static_cast<size_t>(i - 1)].Name)
            << i;
        EXPECT_EQ(ras->Gr[static_cast<size_t>(i)].SuzKod,
                  expected[static_cast<size_t>(i - 1)].SuzKod)
            << i;
    }
}

TEST_F(DocumentTest, RecalcSetkaLowersLimits) {
    ras->Ned[1].Days[1].AH = 12; // above the day's 8 hours
    ras->Ned[1].AH = 100;
    // The day limit falls from 12 to the day's 8 hours. The week limit falls from 100 to 48, the
    // hours of the week, and not to the sum of the day limits, 8 + 5 * 5 = 33.
    ras->RecalcSetka();
    EXPECT_EQ(ras->Ned[1].Days[1].AH, 8);
    EXPECT_EQ(ras->Ned[1].AH, 48);
    EXPECT_EQ(ras->AllAH, 48);
}

TEST_F(DocumentTest, ViewModeAndInitNotifyTheGrid) {
    TScriptedHost host;
    ras->SetHost(&host);
    ras->SetViewMode(2);
    EXPECT_EQ(ras->ViewMode, 2);
    EXPECT_EQ(host.Rebuilds, 1);
    ras->InitRas();
    EXPECT_EQ(ras->ViewMode, 0);
    // The count runs on: one rebuild from SetViewMode and one more from InitRas, which also sets
    // the mode back from 2 to 0.
    EXPECT_EQ(host.Rebuilds, 2);
}

} // namespace
