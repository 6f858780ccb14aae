// Giving and taking teachers: which lessons each operation matches, and which
// of them act on the stream record instead of the lesson.

#include "LoadFixture.h"
#include "load/Nagr.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Lessons 1-3 belong to stream П1 (teacher P1); 2 is the copy of 1 in group 322.
void Fill(TLoadFixture& f) {
    // Builds one small schedule anew for each give or take operation, runs the operation, then
    // compares the teachers of all lessons and of the stream with a table of expectations. The
    // data has what the operations must tell apart: stream and plain lessons, two groups, two
    // subgroups, one lesson with a type, and additional lessons next to main ones.
    // PotokPrepRefresh runs before the operation and again after the first checks, which separates
    // a teacher written to the stream from one written only to a lesson.
    f.B.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
    f.B.Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Пётр", .Otch = "Петрович"});
    f.B.Teacher({.Kod = "P3", .Fam = "Сидоров", .Imya = "Сидор", .Otch = "Сидорович"});
    f.B.Stream({.Name = "П1", .Prep = "P1"});
    // The order of appending fixes the numbers: main lessons become 1 to 7 and additional ones 1
    // and 2. The expectations use these positions, so a lesson put in between would shift them.
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 1, .Potok = "П1"});
    f.Zan({.Gr = "322", .Pred = "Мат", .Num = 1, .Potok = "П1"});
    f.Zan({.Gr = "321", .Pred = "Мат", .Num = 2, .Potok = "П1"});
    f.Zan({.Gr = "321", .Pred = "Физ", .Num = 1, .Prep = "P2"});
    f.Zan({.Gr = "321", .Pred = "Физ", .Num = 1, .Pg = 2, .Prep = "P2"});
    f.Zan({.Gr = "321", .Pred = "Физ", .Num = 2, .Prep = "P2", .TZ = "Лаб"});
    f.Zan({.Gr = "322", .Pred = "Физ", .Num = 1, .Prep = "P2"});
    f.Dop({.Gr = "321", .Pred = "Физ", .Num = 1, .Prep = "P2"});
    f.Dop({.Gr = "321", .Pred = "Мат", .Num = 1, .Potok = "П1"});
    // The stream lessons were appended without a teacher and get P1 here, so the operations start
    // from P1, P1, P1, P2, P2, P2, P2 and, for the additional ones, P2, P1.
    PotokPrepRefresh(*f.Ras);
}

// An empty string stands for no teacher. Lessons are numbered from 1 and the vectors from 0, so
// lesson k is compared with entry k - 1.
struct TCase {
    const char* Name;
    std::function<void(TRaspisaniy&)> Op;
    std::vector<std::string> Main; // teachers of main lessons 1..7 afterwards
    std::vector<std::string> Dop;  // teachers of additional lessons 1..2
    std::string Stream;            // teacher of stream П1
};

// A 0 in a key leaves the number or the subgroup open: clearing Физ of 321 with 0, 0 empties
// lessons 4, 5 and 6 but not 7, which is in 322, while setting it with 0, 1 changes 4 and 6 and
// leaves 5, of subgroup 2. A matched stream lesson can pass the change to the stream, so a key for
// 321 also changes lesson 2 in 322. NagrSetDopZan and NagrDelPrep write the lesson instead, and
// the stream keeps P1.
const std::vector<TCase>& Cases() {
    static const std::vector<TCase> cases = {
        {"SetZanOnStreamSetsTheStream",
         [](TRaspisaniy& r) { NagrSetZan(r, Key("321", "Мат", 1, 1, "P3")); },
         {"P3", "P3", "P3", "P2", "P2", "P2", "P2"},
         {"P2", "P3"},
         "P3"},
        {"SetZanOneSubgroup",
         [](TRaspisaniy& r) { NagrSetZan(r, Key("321", "Физ", 1, 2, "P3")); },
         {"P1", "P1", "P1", "P2", "P3", "P2", "P2"},
         {"P2", "P1"},
         "P1"},
        {"SetPredEveryNumberOfTheSubgroup",
         [](TRaspisaniy& r) { NagrSetPred(r, Key("321", "Физ", 0, 1, "P3")); },
         {"P1", "P1", "P1", "P3", "P2", "P3", "P2"},
         {"P2", "P1"},
         "P1"},
        {"SetPredOnStream",
         [](TRaspisaniy& r) { NagrSetPred(r, Key("321", "Мат", 0, 1, "P3")); },
         {"P3", "P3", "P3", "P2", "P2", "P2", "P2"},
         {"P2", "P3"},
         "P3"},
        {"SetDopZanWritesTheLesson",
         [](TRaspisaniy& r) { NagrSetDopZan(r, Key("321", "Мат", 1, 1, "P3")); },
         {"P1", "P1", "P1", "P2", "P2", "P2", "P2"},
         {"P2", "P3"},
         "P1"},
        {"SetDopPred",
         [](TRaspisaniy& r) { NagrSetDopPred(r, Key("321", "Физ", 0, 1, "P3")); },
         {"P1", "P1", "P1", "P2", "P2", "P2", "P2"},
         {"P3", "P1"},
         "P1"},
        {"ClearPredEverySubgroup",
         [](TRaspisaniy& r) { NagrClearPred(r, Key("321", "Физ", 0, 0)); },
         {"P1", "P1", "P1", "", "", "", "P2"},
         {"P2", "P1"},
         "P1"},
        {"ClearPredOnStream",
         [](TRaspisaniy& r) { NagrClearPred(r, Key("321", "Мат", 0, 0)); },
         {"", "", "", "P2", "P2", "P2", "P2"},
         {"P2", ""},
         ""},
        {"ClearPredEmptyGroupDoesNothing",
         [](TRaspisaniy& r) { NagrClearPred(r, Key("", "Физ", 0, 0)); },
         {"P1", "P1", "P1", "P2", "P2", "P2", "P2"},
         {"P2", "P1"},
         "P1"},
        {"ClearPredEmptySubjectDoesNothing",
         [](TRaspisaniy& r) { NagrClearPred(r, Key("321", "", 0, 0)); },
         {"P1", "P1", "P1", "P2", "P2", "P2", "P2"},
         {"P2", "P1"},
         "P1"},
        {"ClearZanAnySubgroup",
         [](TRaspisaniy& r) { NagrClearZan(r, Key("321", "Физ", 1, 0)); },
         {"P1", "P1", "P1", "", "", "P2", "P2"},
         {"P2", "P1"},
         "P1"},
        {"ClearDopZan",
         [](TRaspisaniy& r) { NagrClearDopZan(r, Key("321", "Физ", 1, 0)); },
         {"P1", "P1", "P1", "P2", "P2", "P2", "P2"},
         {"", "P1"},
         "P1"},
        {"ClearDopPredIsStreamAware",
         [](TRaspisaniy& r) { NagrClearDopPred(r, Key("321", "Мат", 0, 0)); },
         {"", "", "", "P2", "P2", "P2", "P2"},
         {"P2", ""},
         ""},
        {"ClearAll",
         [](TRaspisaniy& r) { NagrClearAll(r); },
         {"", "", "", "", "", "", ""},
         {"P2", ""},
         ""},
        {"ClearAllDop",
         [](TRaspisaniy& r) { NagrClearAllDop(r); },
         {"P1", "P1", "P1", "P2", "P2", "P2", "P2"},
         {"", ""},
         "P1"},
        {"DelPrepBothLists",
         [](TRaspisaniy& r) { NagrDelPrep(r, "P2"); },
         {"P1", "P1", "P1", "", "", "", ""},
         {"", "P1"},
         "P1"},
        {"DelPrepEmptyCodeDoesNothing",
         [](TRaspisaniy& r) { NagrDelPrep(r, ""); },
         {"P1", "P1", "P1", "P2", "P2", "P2", "P2"},
         {"P2", "P1"},
         "P1"},
        {"DelPrepWritesStreamLessons",
         [](TRaspisaniy& r) { NagrDelPrep(r, "P1"); },
         {"", "", "", "P2", "P2", "P2", "P2"},
         {"P2", ""},
         "P1"},
        {"DelPrepPred",
         [](TRaspisaniy& r) { NagrDelPrepPred(r, "P2", Cp("Физ"), 1, "321"); },
         {"P1", "P1", "P1", "", "P2", "", "P2"},
         {"", "P1"},
         "P1"},
        {"DelPrepTZ",
         [](TRaspisaniy& r) { NagrDelPrepTZ(r, "P2", Cp("Физ"), Cp("Лаб"), 1, "321"); },
         {"P1", "P1", "P1", "P2", "P2", "", "P2"},
         {"P2", "P1"},
         "P1"},
    };
    return cases;
}

// The parameter is an index into Cases(), which the test body and the name generator both look up.
// The Name of a case becomes part of the test name, so it has to be unique.
class NagrAssign : public ::testing::TestWithParam<size_t> {};

TEST_P(NagrAssign, ChangesTheMatchedLessonsOrTheirStream) {
    const TCase& c = Cases()[GetParam()];
    TLoadFixture f;
    Fill(f);
    c.Op(*f.Ras);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(PrepOf(f.Ras->Zan[k]), c.Main[k - 1]) << "main lesson " << k;
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(PrepOf(f.Ras->DopZan[k]), c.Dop[k - 1]) << "additional lesson " << k;
    EXPECT_EQ(U8(f.Ras->Potok[1].Prep), c.Stream);

    // After the next refresh every stream lesson carries the stream's teacher
    // again, whatever an operation wrote into the lesson itself.
    PotokPrepRefresh(*f.Ras);
    // After NagrDelPrep with P1, lessons 1 to 3 are empty while the stream still has P1, so the
    // refresh brings P1 back to them.
    for (int k : {1, 2, 3})
        EXPECT_EQ(PrepOf(f.Ras->Zan[k]), c.Stream);
    EXPECT_EQ(PrepOf(f.Ras->DopZan[2]), c.Stream);
}

INSTANTIATE_TEST_SUITE_P(Operations, NagrAssign, ::testing::Range<size_t>(0, Cases().size()),
                         [](const auto& info) { return std::string(Cases()[info.param].Name); });

TEST(NagrAssignRoom, SetPredGivesTheRoomToMatchedLessonsStreamLessonsToo) {
    TLoadFixture f;
    Fill(f);
    // Number 0 and subgroup 1 match lessons 1 and 3. The teacher goes to the stream, but the room
    // goes into the matched lessons only, so lesson 2 in group 322 keeps an empty one.
    NagrSetPred(*f.Ras, Key("321", "Мат", 0, 1, "P3", "101"));
    NagrSetPred(*f.Ras, Key("321", "Физ", 0, 2, "P3", "102"));
    const char* rooms[] = {"101", "", "101", "", "102", "", ""};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(U8(f.Ras->Zan[k].Aud), rooms[k - 1]) << "lesson " << k;
    NagrSetPred(*f.Ras, Key("321", "Физ", 0, 2, "P1"));
    EXPECT_EQ(U8(f.Ras->Zan[5].Aud), "102"); // an empty room leaves the room
}

} // namespace
