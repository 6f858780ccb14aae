// Curricula: subjects and their lessons, the curriculum totals, copying a
// group's curriculum, and the curriculum editor tables.

#include "RefFixture.h"

using namespace reftest;
using Strings = std::vector<std::string>;

namespace {

// Checks what the document does with a curriculum: adding and deleting subjects, making their
// lessons, summing hours, copying to another group and editing through tables. The tests put
// records into the document R, call one operation and compare the lists as strings in stored
// order, so a change of order fails as well as a wrong record. Keys gives
// group/subject/number/subgroup, Entries gives owner/subject/number/room. In the table tests
// ZanToUp fills T from the lessons, the rows are changed, and UpToZan writes them back; edits to T
// reach R only at that last call. Records in R and rows in T are counted from 1.
TPredRec Subject(const char* gr, const char* kod, int ned = 17, const char* name = "Математика") {
    TPredRec p;
    p.Gr = Cp(gr);
    p.Kod = Cp(kod);
    p.Name = Cp(name);
    p.Alias = Cp(kod);
    p.Ned = ned;
    return p;
}

// ---- subjects ----------------------------------------------------------------------

using Subjects = Doc;

TEST_F(Subjects, AddPredChecksCapacityThenKey) {
    R->AddPred(Subject("ИС-11", "Мат"));
    R->AddPred(Subject("ИС-12", "Мат"));
    R->AddPred(Subject("ИС-11", "Физ"));
    // Group and code make the key, so another name and another Ned do not help. The message gives
    // the name of the refused subject, Алгебра, not that of the stored Мат.
    EXPECT_EQ(Message([&] { R->AddPred(Subject("ИС-11", "Мат", 1, "Алгебра")); }),
              "Предмет Алгебра уже есть в списке");
    EXPECT_EQ(U8(R->Pred[3].Kod), "Физ") << "subjects stay in order of addition";
    // The running count serves as the code, which keeps the fillers apart from one another; equal
    // codes would be refused before the list is full.
    while (R->PredCount < MaxPred)
        R->AddPred(Subject("ИС-13", std::to_string(R->PredCount).c_str()));
    // This subject is also a duplicate of Pred[1]. Getting the capacity message shows that the
    // capacity is tested before the key.
    EXPECT_EQ(Message([&] { R->AddPred(Subject("ИС-11", "Мат")); }),
              "Количество  НЕ может превышать 20000");
    EXPECT_EQ(R->PredCount, MaxPred);
}

TEST_F(Subjects, EditAndDelete) {
    R->AddPred(Subject("ИС-11", "Мат"));
    R->AddPred(Subject("ИС-11", "Физ"));
    TPredRec e = Subject("ИС-11", "Мат", 34, "Высшая математика");
    // The record to change is found by group and code, so these two must match a stored subject;
    // Ned and Name are then replaced in place.
    R->EditPred(e);
    EXPECT_EQ(R->Pred[1].Ned, 34);
    EXPECT_EQ(U8(R->Pred[1].Name), "Высшая математика");

    Put(Lesson("ИС-11", "Мат", 1));
    Put(Lesson("ИС-11", "Физ", 1));
    Put(Lesson("ИС-12", "Мат", 1));
    Put(Lesson("ИС-11", "Мат", 2));
    PutDop(Lesson("ИС-11", "Мат", 1));
    R->AddPosAud(Entry("ИС-11", "Мат", 1, "101"));
    R->AddPosAud(Entry("ИС-11", "Физ", 1, "101"));
    // Deleting a subject the group does not have is no error and leaves the list as it was.
    R->DelPred(Subject("ИС-11", "Нет"));
    EXPECT_EQ(R->PredCount, 2);
    R->DelPred(Subject("ИС-11", "Мат"));
    EXPECT_EQ(R->PredCount, 1);
    EXPECT_EQ(U8(R->Pred[1].Kod), "Физ");
    // Both numbers of Мат go for ИС-11, while Мат of ИС-12 stays: a lesson must match in group and
    // subject to be deleted.
    EXPECT_EQ(Keys(R->Zan), (Strings{"ИС-11/Физ/1/1", "ИС-12/Мат/1/1"}));
    EXPECT_EQ(Keys(R->DopZan), (Strings{"ИС-11/Мат/1/1"})) << "additional lessons stay";
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Физ/1/101"}));

    // Additional lessons need this separate call, because DelPred leaves them in place.
    R->DelPredDopZan(Subject("ИС-11", "Мат"));
    EXPECT_EQ(R->DopZanCount(), 0);
}

TEST_F(Subjects, MakePredZanByNumberThenSubgroup) {
    // Here the number and the subgroup are counts: 3 numbers by 2 subgroups make six lessons, with
    // the subgroup running fastest.
    TZanRec t = Lesson("ИС-11", "Мат", 3, 2);
    t.Prep = Cp("Пет");
    t.Time = {1, 1, 1};
    R->MakePredZan(t);
    EXPECT_EQ(Keys(R->Zan), (Strings{"ИС-11/Мат/1/1", "ИС-11/Мат/1/2", "ИС-11/Мат/2/1",
                                     "ИС-11/Мат/2/2", "ИС-11/Мат/3/1", "ИС-11/Мат/3/2"}));
    EXPECT_EQ(U8(R->Zan[4].Prep), "Пет");
    // The teacher is copied to the lessons made, but the time is not: {1, 1, 1} in the pattern
    // comes out as NoTime.
    EXPECT_EQ(R->Zan[4].Time, R->NoTime);
    // A zero or negative count in either place makes no lessons and raises nothing, so the total
    // stays at six.
    for (auto [n, p] : {std::pair{0, 2}, {3, 0}, {-1, -1}})
        R->MakePredZan(Lesson("ИС-12", "Мат", n, p));
    EXPECT_EQ(R->ZanCount(), 6);
}

TEST_F(Subjects, MakePredZanStopsPartWayAtTheCapacity) {
    // Leaves three free places. The fillers share one key, which works because AddZan appends
    // without looking for a duplicate.
    while (R->ZanCount() < MaxZan - 3)
        R->AddZan(Lesson("ИС-12", "Физ", 0));
    // Two numbers by two subgroups need four places. Lessons 1/1, 1/2 and 2/1 fit, the error comes
    // at 2/2, and the three already added are not taken back.
    EXPECT_EQ(Message([&] { R->MakePredZan(Lesson("ИС-11", "Мат", 2, 2)); }),
              "Нет памяти для размещения \"кирпичей\" учебного плана");
    EXPECT_EQ(R->ZanCount(), MaxZan);
    EXPECT_EQ(Keys(R->Zan).back(), "ИС-11/Мат/2/1");
}

// ---- totals ------------------------------------------------------------------------

using Totals = Doc;

TEST_F(Totals, GrUpSumCountsPerSubject) {
    struct Case {
        bool typical;
        // HourZan and HourDop count subgroup 1 alone, HourZanPg counts all subgroups, and HourAll
        // is HourZan plus HourDop. In a typical schedule the weekly hours of a subject are
        // multiplied by its Ned over the number of weeks: 34 / 2 = 17 for Мат, and 5 / 2 rounded
        // down to 2 for Физ. That gives 3 * 17 + 2 * 2 = 55 main hours and 58 with the additional
        // 3. Otherwise the hours are taken once: 3 + 2 = 5, then 8.
        int kolPred, hourZan, hourDop, hourZanPg, hourAll, kolZan, kolDop;
    } cases[] = {
        // Мат: Ned 34, three one-hour lessons of subgroup 1 and three of subgroup 2;
        // Физ: Ned 5, one two-hour lesson. Additional: two of Мат (one of subgroup 2).
        {true, 2, 3 * 17 + 2 * 2, 3, 8, 3 * 17 + 4 + 3, 7, 2},
        {false, 2, 3 + 2, 3, 8, 8, 7, 2},
    };
    // The second week makes the divisor 2; with one week the typical factors would be 34 and 5.
    R->AddNed(R->Ned[1]);
    R->AddPred(Subject("ИС-11", "Мат", 34));
    R->AddPred(Subject("ИС-12", "Мат", 34));
    R->AddPred(Subject("ИС-11", "Физ", 5));
    for (int n = 1; n <= 3; ++n) {
        Put(Lesson("ИС-11", "Мат", n, 1));
        Put(Lesson("ИС-11", "Мат", n, 2));
        Put(Lesson("ИС-12", "Мат", n, 1)); // another group
    }
    TZanRec phys = Lesson("ИС-11", "Физ", 1);
    phys.Hours = 2;
    Put(phys);
    Put(Lesson("ИС-11", "Хим", 1)); // names no subject of the group
    TZanRec dop = Lesson("ИС-11", "Мат", 1);
    // Three hours here against one in subgroup 2 below: a HourDop of 3 and not 4 shows that the
    // second subgroup adds no hours, though KolDop counts both lessons.
    dop.Hours = 3;
    PutDop(dop);
    PutDop(Lesson("ИС-11", "Мат", 1, 2));
    for (const Case& c : cases) {
        R->Typical = c.typical;
        const TGrUpSum s = R->GrUpSum(Cp("ИС-11"));
        EXPECT_EQ(s.KolPred, c.kolPred);
        EXPECT_EQ(s.HourZan, c.hourZan);
        EXPECT_EQ(s.HourDop, c.hourDop);
        EXPECT_EQ(s.HourZanPg, c.hourZanPg);
        EXPECT_EQ(s.HourAll, c.hourAll);
        EXPECT_EQ(s.KolZan, c.kolZan);
        EXPECT_EQ(s.KolDop, c.kolDop);
    }
    // A group without subjects or lessons gives zero sums, not an error.
    const TGrUpSum none = R->GrUpSum(Cp("ИС-99"));
    EXPECT_EQ(none.KolPred + none.KolZan + none.HourAll, 0);
}

// ---- copying a curriculum ------------------------------------------------------

class CopyCurriculum : public Doc {
protected:
    // Records of ИС-12 stand between those of ИС-11 in the subjects, main lessons and rooms, so a
    // copy must pick by group and still keep the order of what it picks.
    void SetUp() override {
        Doc::SetUp();
        R->AddPred(Subject("ИС-11", "Мат"));
        R->AddPred(Subject("ИС-12", "Физ"));
        R->AddPred(Subject("ИС-11", "Физ"));
        TZanRec a = Lesson("ИС-11", "Мат", 1);
        a.Time = {1, 2, 3};
        a.Aud = Cp("101");
        a.Fix = true;
        a.History = true;
        a.Prep = Cp("Пет");
        a.Potok = Cp("П1");
        Put(a);
        Put(Lesson("ИС-12", "Физ", 1));
        Put(Lesson("ИС-11", "Физ", 1, 2));
        PutDop(Lesson("ИС-11", "Мат", 1));
        R->AddPosAud(Entry("ИС-11", "Мат", 1, "101"));
        R->AddPosAud(Entry("ИС-12", "Физ", 1, "102"));
        R->AddPosAud(Entry("ИС-11", "Физ", 1, "103"));
    }
};

TEST_F(CopyCurriculum, CopiesLessonsWithTheirPlacementSubjectsAndRooms) {
    // The first argument is the group that receives the curriculum, the second the one it is taken
    // from.
    R->CopyGrUp(Cp("ИС-13"), Cp("ИС-11"));
    EXPECT_EQ(Keys(R->Zan), (Strings{"ИС-11/Мат/1/1", "ИС-12/Физ/1/1", "ИС-11/Физ/1/2",
                                     "ИС-13/Мат/1/1", "ИС-13/Физ/1/2"}));
    // Unlike lessons added by AddZan, copies keep the time, room and both flags.
    const TZanRec& c = R->Zan[4];
    EXPECT_EQ(c.Time, (TTimePos{1, 2, 3}));
    EXPECT_EQ(U8(c.Aud), "101");
    EXPECT_TRUE(c.Fix);
    EXPECT_TRUE(c.History);
    EXPECT_EQ(U8(c.Prep), "Пет");
    EXPECT_EQ(U8(c.Potok), "П1");
    EXPECT_EQ(Keys(R->DopZan), (Strings{"ИС-11/Мат/1/1", "ИС-13/Мат/1/1"}));
    EXPECT_EQ(R->PredCount, 5);
    EXPECT_EQ(U8(R->Pred[4].Gr) + U8(R->Pred[4].Kod), "ИС-13Мат");
    EXPECT_EQ(U8(R->Pred[5].Gr) + U8(R->Pred[5].Kod), "ИС-13Физ");
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Мат/1/101", "ИС-12/Физ/1/102", "ИС-11/Физ/1/103",
                                    "ИС-13/Мат/1/101", "ИС-13/Физ/1/103"}));
}

TEST_F(CopyCurriculum, ALessonTheNewGroupHasIsOverwritten) {
    TZanRec own = Lesson("ИС-13", "Физ", 1, 2);
    own.Prep = Cp("Сид");
    Put(own);
    R->CopyGrUp(Cp("ИС-13"), Cp("ИС-11"));
    EXPECT_EQ(Keys(R->Zan), (Strings{"ИС-11/Мат/1/1", "ИС-12/Физ/1/1", "ИС-11/Физ/1/2",
                                     "ИС-13/Физ/1/2", "ИС-13/Мат/1/1"}));
    // The lesson keeps its old place, 4, but takes the whole content of the source, which has no
    // teacher, so Сид is lost. Мат is new to the group and is appended after it.
    EXPECT_TRUE(R->Zan[4].Prep.Empty());
}

TEST_F(CopyCurriculum, CapacityChecksComeFirst) {
    // After a refused copy nothing of ИС-13 may be found: not as the last subject, not among the
    // main lessons, and the three possible rooms must not have grown in number.
    auto unchanged = [&] {
        EXPECT_NE(U8(R->Pred[R->PredCount].Gr), "ИС-13");
        for (int k = 1; k <= R->ZanCount(); ++k)
            EXPECT_NE(U8(R->Zan[k].Gr), "ИС-13");
        EXPECT_EQ(R->PosAudCount, 3);
    };
    // Subjects: two to copy.
    while (R->PredCount < MaxPred - 1)
        R->AddPred(Subject("ИС-14", std::to_string(R->PredCount).c_str()));
    // One place is free and two are needed. The number in brackets is how many records the copy
    // would add, not how many are lacking.
    EXPECT_EQ(Message([&] { R->CopyGrUp(Cp("ИС-13"), Cp("ИС-11")); }),
              "Не хватает памяти для размещения массива предметов (2)");
    unchanged();
    // Lowering the count drops the fillers and keeps the three subjects of SetUp, so the next
    // check gets past the subjects and fails at the lessons.
    R->PredCount = 3;

    // Main lessons: two to copy.
    while (R->ZanCount() < MaxZan - 1)
        R->AddZan(Lesson("ИС-14", "Физ", 0));
    EXPECT_EQ(Message([&] { R->CopyGrUp(Cp("ИС-13"), Cp("ИС-11")); }),
              "Не хватает памяти для размещения массива занятий  (2)");
    unchanged();
    // The fillers have number 0 and the lessons of SetUp number 1, so this takes out just the
    // fillers.
    R->Zan.RemoveIf([](const TZanRec& z) { return z.Num == 0; });

    // Additional lessons: one to copy.
    while (R->DopZanCount() < MaxDopZan)
        R->AddDopZan(Lesson("ИС-14", "Физ", 0));
    EXPECT_EQ(Message([&] { R->CopyGrUp(Cp("ИС-13"), Cp("ИС-11")); }),
              "Не хватает памяти для размещения массива дополнительных занятий  (1)");
    unchanged();
}

TEST_F(CopyCurriculum, ALessonOutsideTheSubjectsIsCountedForTheCapacity) {
    Put(Lesson("ИС-11", "Хим", 1)); // no subject Хим: not in the totals, copied all the same
    while (R->ZanCount() < MaxZan - 2)
        R->AddZan(Lesson("ИС-14", "Физ", 0));
    EXPECT_EQ(Message([&] { R->CopyGrUp(Cp("ИС-13"), Cp("ИС-11")); }),
              "Не хватает памяти для размещения массива занятий  (3)");
    EXPECT_EQ(R->ZanCount(), MaxZan - 2);
}

TEST_F(CopyCurriculum, PossibleRoomsBeyondTheCapacityAreDropped) {
    TPosAudRec e = Entry("ИС-14", "Физ", 1, "101");
    // Slots 1 to 3 hold the entries of SetUp. The rest is written straight into the array and the
    // count set afterwards, leaving one free place.
    for (int i = 4; i <= MaxPosAud - 1; ++i) {
        e.Num = i;
        R->PosAud[static_cast<size_t>(i)] = e;
    }
    R->PosAudCount = MaxPosAud - 1;
    R->CopyGrUp(Cp("ИС-13"), Cp("ИС-11"));
    EXPECT_EQ(R->PosAudCount, MaxPosAud);
    // Two entries are due and one fits: the room of Мат is taken and that of Физ left out without
    // an error.
    EXPECT_EQ(Entries(*R).back(), "ИС-13/Мат/1/101");
    EXPECT_EQ(R->ZanCount(), 5) << "the rest of the copy is made";
}

// ---- editor tables ---------------------------------------------------------------

class Tables : public Doc {
protected:
    const TPredRec S = Subject("ИС-11", "Мат");
    TUpTables T; // the curriculum editor's tables
    void SetUp() override {
        Doc::SetUp();
        R->AddPred(S);
        // Number 1: two subgroups with teachers, rooms, times, flags.
        for (int pg = 1; pg <= 2; ++pg) {
            TZanRec z = Lesson("ИС-11", "Мат", 1, pg);
            z.Hours = 2;
            z.TZ = Cp("Лаб");
            z.Prep = Cp(pg == 1 ? "Пет" : "Сид");
            z.Aud = Cp(pg == 1 ? "101" : "999"); // 999 is not a possible room
            z.Time = {1, pg, 3};
            z.Fix = pg == 2;
            z.History = true;
            Put(z);
        }
        // Number 2: a stream lesson.
        TZanRec s = Lesson("ИС-11", "Мат", 2);
        s.Potok = Cp("П1");
        s.Aud = Cp("102");
        s.Time = {1, 3, 1};
        Put(s);
        Put(Lesson("ИС-12", "Мат", 1)); // another group
        // 201 is put before 101 on purpose: the list in the row must keep this order and not sort
        // it.
        R->AddPosAud(Entry("ИС-11", "Мат", 1, "201"));
        R->AddPosAud(Entry("ИС-11", "Мат", 1, "101"));
        R->AddPosAud(Entry("ИС-11", "Мат", 2, "102"));
        R->AddPosAud(Entry("ИС-11", "Мат", 3, "301"));
        // The stream has its own list for number 2 beside the group's. The two must not be mixed
        // when the row is filled.
        R->AddPosAud(Entry("П1", "Мат", 2, "103"));
        // UpToZan writes this many rows, and the lessons above use the numbers 1 and 2.
        T.UpZanCount = 2;
    }
};

TEST_F(Tables, ZanToUpGathersTheSubgroupsOfEachNumber) {
    R->ZanToUp(S, T);
    // The row index is the lesson number, and within a row the teachers, rooms, times and flags
    // are indexed by subgroup.
    const TUpRow& r1 = T.UpZan[1];
    EXPECT_EQ(r1.Hours, 2);
    EXPECT_EQ(U8(r1.TZ), "Лаб");
    EXPECT_EQ(r1.MaxPg, 2);
    EXPECT_EQ(U8(r1.Prep[1]) + U8(r1.Prep[2]), "ПетСид");
    EXPECT_EQ(U8(r1.Aud[1]) + U8(r1.Aud[2]), "101999");
    EXPECT_EQ(r1.Time[2], (TTimePos{1, 2, 3}));
    EXPECT_FALSE(r1.Fix[1]);
    EXPECT_TRUE(r1.Fix[2]);
    ASSERT_EQ(r1.PosAudCount, 2);
    EXPECT_EQ(U8(r1.PosAud[1]) + U8(r1.PosAud[2]), "201101");
    const TUpRow& r2 = T.UpZan[2];
    EXPECT_EQ(U8(r2.Potok), "П1");
    EXPECT_EQ(r2.MaxPg, 1);
    EXPECT_EQ(r2.PosAudCount, 1) << "the group's own list for the number";
    EXPECT_EQ(T.UpZan[3].PosAudCount, 0) << "a row without lessons gets no room list";
}

TEST_F(Tables, RoundTripKeepsTheLessonsButNotForeignRoomsOrMarks) {
    R->ZanToUp(S, T);
    R->UpToZan(S, T);
    // The subject's lessons are deleted and written anew at the end, so ИС-12 moves to the front
    // and the rewritten lessons stand at 2 to 4.
    EXPECT_EQ(Keys(R->Zan),
              (Strings{"ИС-12/Мат/1/1", "ИС-11/Мат/1/1", "ИС-11/Мат/1/2", "ИС-11/Мат/2/1"}));
    const TZanRec& a = R->Zan[2];
    const TZanRec& b = R->Zan[3];
    const TZanRec& s = R->Zan[4];
    EXPECT_EQ(U8(a.Aud), "101");
    EXPECT_EQ(U8(b.Aud), "") << "999 is not a possible room of the number";
    EXPECT_EQ(U8(s.Aud), "102") << "the group lists 102 for the stream number";
    EXPECT_EQ(b.Time, (TTimePos{1, 2, 3}));
    EXPECT_EQ(s.Time, (TTimePos{1, 3, 1}));
    EXPECT_TRUE(b.Fix);
    EXPECT_FALSE(a.Fix);
    EXPECT_FALSE(a.History);
    EXPECT_EQ(U8(b.Prep), "Сид");
    EXPECT_EQ(U8(s.Potok), "П1");
    EXPECT_EQ(a.Hours, 2);
    // The list of number 1 is taken out and appended from the row. The lists of the stream number,
    // the group's and the stream's own, stay where they were, as does that of number 3, which is
    // beyond the rows written.
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Мат/2/102", "ИС-11/Мат/3/301", "П1/Мат/2/103",
                                    "ИС-11/Мат/1/201", "ИС-11/Мат/1/101"}));
}

TEST_F(Tables, WritingARowWithoutRoomsLeavesTheOtherListsAlone) {
    R->ZanToUp(S, T);
    // An empty list in the row deletes the stored rooms of number 1. Its lessons then lose their
    // room too, since 101 is no longer among the possible ones.
    T.UpZan[1].PosAudCount = 0;
    R->UpToZan(S, T);
    EXPECT_EQ(Entries(*R), (Strings{"ИС-11/Мат/2/102", "ИС-11/Мат/3/301", "П1/Мат/2/103"}));
    EXPECT_TRUE(R->Zan[2].Aud.Empty());
}

TEST_F(Tables, LessonsOutsideTheTablesAreSkipped) {
    // One past the last row; the lessons below go past the last subgroup and below the first row.
    // Each would index outside the arrays if it were not skipped.
    TZanRec far = Lesson("ИС-11", "Мат", MaxUpRows + 1);
    Put(far);
    Put(Lesson("ИС-11", "Мат", 3, MaxSubgroups + 1));
    Put(Lesson("ИС-11", "Мат", -2));
    // Row 3 lies beyond UpZanCount and still has to be cleared, or hours of the subject shown
    // before would remain.
    T.UpZan[3].Hours = 77; // stale from another subject
    R->ZanToUp(S, T);
    EXPECT_EQ(T.UpZan[3].MaxPg, 0);
    EXPECT_EQ(T.UpZan[3].Hours, 0);
    R->DopZan.Append(far);
    R->DopToUp(S, T);
    EXPECT_EQ(T.UpDop[1].MaxPg, 0);
}

TEST_F(Tables, SetUpZanModes) {
    R->ZanToUp(S, T);
    TUpRow edited = T.UpZan[2];
    edited.TZ = Cp("Сем");
    edited.Potok.Clear();
    edited.MaxPg = 3;
    edited.Prep[1] = Cp("Иван");
    edited.Prep[3] = Cp("Петр");
    edited.PosAudCount = 1;
    edited.PosAud[1] = Cp("555");
    edited.Hours = 4;
    edited.Time[1] = {2, 2, 2};

    // Mode 0 does not take over the row given: the type comes out as Зан, not as Сем from edited.
    R->SetUpZan(T, 2, edited, 0);
    EXPECT_EQ(U8(T.UpZan[2].TZ), "Зан");

    R->SetUpZan(T, 2, edited, 1);
    EXPECT_EQ(T.UpZan[2].Hours, 4);
    EXPECT_EQ(U8(T.UpZan[1].TZ), "Лаб") << "mode 1 changes one row";

    // SetUpZan has changed the table and not the document, so filling it again restores both rows
    // for the next mode.
    R->ZanToUp(S, T);
    // Mode -1 writes edited to row 2 and also passes its type, subgroups, teachers and possible
    // rooms to row 1. What places a lesson stays with row 1: hours 2, time {1, 1, 3}, room 101 and
    // its flags.
    R->SetUpZan(T, 2, edited, -1);
    const TUpRow& r1 = T.UpZan[1];
    EXPECT_EQ(U8(r1.TZ), "Сем");
    EXPECT_EQ(r1.MaxPg, 3);
    EXPECT_EQ(U8(r1.Prep[1]) + U8(r1.Prep[3]), "ИванПетр");
    EXPECT_EQ(r1.PosAudCount, 1);
    EXPECT_EQ(U8(r1.PosAud[1]), "555");
    EXPECT_EQ(r1.Hours, 2) << "each row keeps its duration";
    EXPECT_EQ(r1.Time[1], (TTimePos{1, 1, 3})) << "each row keeps its times";
    EXPECT_EQ(U8(r1.Aud[1]), "101") << "each row keeps its rooms";
    EXPECT_TRUE(r1.Fix[2]) << "each row keeps its flags";
    EXPECT_EQ(T.UpZan[2].Hours, 4);
}

TEST_F(Tables, AddAndDeleteRows) {
    T.UpZanCount = 0;
    // The second argument is the row to copy, and 0 asks for an empty one. The result is the new
    // number of rows, which is also the index of the added row.
    EXPECT_EQ(R->AddUpZan(T, 0), 1);
    const TUpRow& e = T.UpZan[1];
    EXPECT_EQ(e.Hours, 1);
    EXPECT_EQ(U8(e.TZ), "Зан");
    EXPECT_EQ(e.MaxPg, 0);
    EXPECT_EQ(e.PosAudCount, 0);
    EXPECT_EQ(e.Time[1], R->NoTime);

    T.UpZan[1].Hours = 3;
    EXPECT_EQ(R->AddUpZan(T, 1), 2);
    EXPECT_EQ(T.UpZan[2].Hours, 3) << "a copy of the row given";
    EXPECT_EQ(R->AddUpZan(T, 7), 3);
    EXPECT_EQ(T.UpZan[3].Hours, 1) << "no such row: an empty row";

    // The rows below move up, so the three-hour copy from row 2 is now row 1. Row numbers 9 and 0
    // do not exist and leave the count at 2.
    EXPECT_EQ(R->DelUpZan(T, 1), 2);
    EXPECT_EQ(T.UpZan[1].Hours, 3);
    EXPECT_EQ(R->DelUpZan(T, 9), 2);
    EXPECT_EQ(R->DelUpZan(T, 0), 2);

    T.UpZanCount = MaxUpRows;
    EXPECT_EQ(R->AddUpZan(T, MaxUpRows), MaxUpRows) << "the table holds 800 rows";
    EXPECT_EQ(T.UpZanCount, MaxUpRows);

    T.UpZanCount = 2;
    while (R->ZanCount() < MaxZan)
        R->AddZan(Lesson("ИС-14", "Физ", 0));
    // A full list of main lessons also stops new rows, though the table itself has room. The
    // unchanged count is the sole sign of it; no error is raised.
    EXPECT_EQ(R->AddUpZan(T, 2), 2);
    EXPECT_EQ(T.UpZanCount, 2);

    T.UpDopCount = 0;
    EXPECT_EQ(R->AddUpDop(T, 0), 1);
    EXPECT_EQ(R->DelUpDop(T, 1), 0);
}

TEST_F(Tables, UpToZanStopsPartWayAtTheCapacity) {
    R->ZanToUp(S, T);
    while (R->ZanCount() < MaxZan - 2)
        R->AddZan(Lesson("ИС-14", "Физ", 0));
    // The subject's three lessons are deleted first: room for five, three rows
    // of two subgroups need six.
    T.UpZanCount = 3;
    T.UpZan[3] = T.UpZan[1];
    T.UpZan[2] = T.UpZan[1];
    EXPECT_EQ(Message([&] { R->UpToZan(S, T); }),
              "Нет памяти для размещения \"кирпичей\" учебного плана");
    EXPECT_EQ(R->ZanCount(), MaxZan);
    // Five of the six lessons are written, up to subgroup 1 of number 3. The subject's former
    // lessons are already gone by then, so the error leaves the curriculum partly written.
    EXPECT_EQ(Keys(R->Zan).back(), "ИС-11/Мат/3/1");
}

TEST_F(Tables, AdditionalLessonsRoundTrip) {
    TZanRec d = Lesson("ИС-11", "Мат", 1, 1);
    d.Prep = Cp("Пет");
    d.Time = {1, 1, 1};
    d.Aud = Cp("101");
    d.Fix = true;
    d.History = true;
    R->DopZan.Append(d);
    d.Pg = 2;
    R->DopZan.Append(d);
    T.UpDopCount = 2;
    R->DopToUp(S, T);
    EXPECT_EQ(T.UpDop[1].MaxPg, 2);
    EXPECT_FALSE(T.UpDop[1].Fix[1]) << "no fixed flags for additional lessons";
    EXPECT_EQ(T.UpDop[1].PosAudCount, 0);
    // The copied row has two subgroups. Once it has a stream, UpDopToZan lowers that to one in the
    // table itself and writes 2/1 without 2/2.
    T.UpDop[2] = T.UpDop[1];
    T.UpDop[2].Potok = Cp("П1");
    R->UpDopToZan(S, T);
    EXPECT_EQ(Keys(R->DopZan), (Strings{"ИС-11/Мат/1/1", "ИС-11/Мат/1/2", "ИС-11/Мат/2/1"}));
    EXPECT_EQ(T.UpDop[2].MaxPg, 1) << "a stream row is set to one subgroup";
    // Subgroup 2 of number 1: teacher and time come back from the table, while the room and both
    // flags, set before the trip, do not.
    const TZanRec& z = R->DopZan[2];
    EXPECT_EQ(z.Time, (TTimePos{1, 1, 1}));
    EXPECT_TRUE(z.Aud.Empty());
    EXPECT_FALSE(z.Fix);
    EXPECT_FALSE(z.History);
    EXPECT_EQ(U8(z.Prep), "Пет");
}

} // namespace
