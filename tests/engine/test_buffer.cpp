// The lesson buffer: taking a lesson, exchanging start times within a group,
// records that are not stored lessons, and the description lines.

#include "OptimFixture.h"

#include "engine/Buffer.h"
#include "engine/Occupancy.h"

#include <gtest/gtest.h>

using namespace optimfix;

namespace {

// Kept in the source encoding, as the builder helpers take it; a call into the model itself, such
// as FindZanAt, gets Cp(G) instead.
const std::string G = "ИС-11";

// The grid is one week with four hours on Monday and on Tuesday, so At(1, 1, 4) is the last hour
// of Monday. The subject, surname and room names given here are the ones the text test expects to
// read back from the codes.
std::unique_ptr<TRaspisaniy> Ras() {
    auto ras = MakeRas(4);
    AddGr(*ras, G);
    AddGr(*ras, "ЭС-12");
    AddPrep(*ras, "T1", "Петров");
    AddAud(*ras, "101", "Лаборатория");
    AddPotok(*ras, "Поток1", "T1");
    TRasBuilder(*ras).Subject({.Gr = G, .Kod = "МАТ", .Name = "Математика"});
    return ras;
}

// Taking is a copy, not a cut: the buffer gets the key and the time, and the stored lesson keeps
// its hour.
TEST(Buffer, AnEmptyBufferTakesACopyAndTheLessonStays) {
    auto ras = Ras();
    const TZanRec l = Put(*ras, {.Gr = G, .Pred = "МАТ", .Prep = "T1", .Time = At(1, 1, 1)});
    SwapBuf(*ras, l);
    EXPECT_TRUE(SameZanKey(ras->BufZan, l));
    EXPECT_EQ(ras->BufZan.Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, l).Time, At(1, 1, 1));
}

TEST(Buffer, ExchangeWithinTheGroupSwapsStartTimes) {
    auto ras = Ras();
    const TZanRec a = Put(*ras, {.Gr = G, .Pred = "МАТ", .Prep = "T1", .Time = At(1, 1, 1)});
    const TZanRec b =
        Put(*ras, {.Gr = G, .Pred = "МАТ", .Num = 2, .Prep = "T1", .Time = At(1, 2, 3)});
    SwapBuf(*ras, a);
    // Changed after it was taken: the exchange moves the lesson as it is
    // stored now and does not bring back the buffer's older copy.
    TZanRec changed = Stored(*ras, a);
    // The room is set only in the stored lesson, since the copy in the buffer was taken before it.
    // Finding 101 after the exchange therefore proves that the record was read from the schedule
    // again.
    changed.Aud = "101";
    // The key is unchanged, so this replaces the stored lesson instead of appending one; the final
    // count of 2 relies on that.
    ras->SetZan(changed);
    SwapBuf(*ras, Stored(*ras, b));
    EXPECT_EQ(Stored(*ras, a).Time, At(1, 2, 3));
    EXPECT_EQ(Stored(*ras, a).Aud, TStr<10>("101"));
    EXPECT_EQ(Stored(*ras, b).Time, At(1, 1, 1));
    // The other lesson is now held, with the time it took.
    EXPECT_TRUE(SameZanKey(ras->BufZan, b));
    EXPECT_EQ(ras->BufZan.Time, At(1, 1, 1));
    EXPECT_EQ(ras->ZanCount(), 2);
}

// The refused call leaves the buffer alone as well as both times: the first lesson is still held,
// not replaced by the one of the other group.
TEST(Buffer, ALessonOfAnotherGroupChangesNothing) {
    auto ras = Ras();
    const TZanRec a = Put(*ras, {.Gr = G, .Pred = "МАТ", .Prep = "T1", .Time = At(1, 1, 1)});
    const TZanRec o = Put(*ras, {.Gr = "ЭС-12", .Pred = "ФИЗ", .Prep = "T1", .Time = At(1, 2, 1)});
    SwapBuf(*ras, a);
    SwapBuf(*ras, o);
    EXPECT_EQ(Stored(*ras, a).Time, At(1, 1, 1));
    EXPECT_EQ(Stored(*ras, o).Time, At(1, 2, 1));
    EXPECT_TRUE(SameZanKey(ras->BufZan, a));
}

TEST(Buffer, RecordsThatAreNoLessonsAreNeverStored) {
    auto ras = Ras();
    const TZanRec a = Put(*ras, {.Gr = G, .Pred = "МАТ", .Prep = "T1", .Time = At(1, 1, 1)});
    // An empty cell's record is not taken into an empty buffer.
    const TZanRec empty = FindZanAt(*ras, Cp(G), 1, At(1, 1, 4));
    // An empty cell comes back as a record without a subject. It still carries the position asked
    // for, because the lesson dropped on it below takes hour 4 from it. If the cell were occupied,
    // the steps that follow would test an ordinary exchange, hence the assert.
    ASSERT_TRUE(empty.Pred.Empty());
    SwapBuf(*ras, empty);
    EXPECT_TRUE(ras->BufZan.Gr.Empty());
    // Dropped on an empty cell, the buffer lesson moves there and the empty
    // record is not stored.
    SwapBuf(*ras, a);
    SwapBuf(*ras, empty);
    EXPECT_EQ(Stored(*ras, a).Time, At(1, 1, 4));
    EXPECT_EQ(ras->ZanCount(), 1);
    // There was no second lesson to pick up in return, so the buffer ends empty, unlike after an
    // exchange of two lessons.
    EXPECT_TRUE(ras->BufZan.Gr.Empty());
    // A buffer lesson deleted meanwhile is not stored again.
    SwapBuf(*ras, Stored(*ras, a));
    const TZanRec b =
        Put(*ras, {.Gr = G, .Pred = "МАТ", .Num = 2, .Prep = "T1", .Time = At(1, 2, 2)});
    // The local record still says Monday 1 while the stored lesson stands at Monday 4, so the
    // deletion goes by key, not by time. The buffer keeps its copy with Monday 4, and the next
    // call still gives that time to the second lesson, moving it from Tuesday 2.
    ras->DelZan(a);
    SwapBuf(*ras, b);
    EXPECT_EQ(ras->ZanCount(), 1);
    EXPECT_EQ(Stored(*ras, b).Time, At(1, 1, 4));
}

TEST(Buffer, TextDescribesTheLesson) {
    auto ras = Ras();
    EXPECT_EQ(BufText(*ras), std::vector<std::string>{"Буфер обмена пуст"});

    // Week 2 and Wednesday lie outside the one-week, two-day grid. That does no harm here, because
    // the record goes only into the buffer and its position is just printed.
    TZanRec z = Lesson({.Gr = G,
                        .Pred = "МАТ",
                        .Num = 3,
                        .Pg = 2,
                        .Prep = "T1",
                        .Aud = "101",
                        .Time = At(2, 3, 4),
                        .Hours = 2,
                        .Potok = "Поток1"});
    ras->PutBuf(z);
    // Both the lines and their order are compared. The subject, teacher and room are looked up by
    // code, and day 3 is written as a weekday name.
    const std::vector<std::string> full = {"ГРУППА: ИС-11",
                                           "ПРЕДМЕТ: Математика",
                                           "ПРЕПОДАВАТЕЛЬ: ПетровИ.И.",
                                           "ПОДГРУППА: 2",
                                           "ПОТОК: Поток1",
                                           "ЗАНЯТИЕ №: 3",
                                           "ПРОДОЛЖИТЕЛЬНОСТЬ, ЧАС: 2",
                                           "ТИП ЗАНЯТИЯ: Обычное занятие",
                                           "АУДИТОРИЯ: 101 (Лаборатория)",
                                           "Неделя: 2",
                                           "День: среда",
                                           "Час: 4"};
    EXPECT_EQ(BufText(*ras), full);

    // The stream and room lines disappear when their fields are empty, and the three lines for
    // week, day and hour shrink to one, so twelve lines become eight.
    z.Potok.Clear();
    z.Aud.Clear();
    z.Time = UndefinedTime;
    ras->PutBuf(z);
    const std::vector<std::string> bare = {"ГРУППА: ИС-11",
                                           "ПРЕДМЕТ: Математика",
                                           "ПРЕПОДАВАТЕЛЬ: ПетровИ.И.",
                                           "ПОДГРУППА: 2",
                                           "ЗАНЯТИЕ №: 3",
                                           "ПРОДОЛЖИТЕЛЬНОСТЬ, ЧАС: 2",
                                           "ТИП ЗАНЯТИЯ: Обычное занятие",
                                           "Время НЕОПРЕДЕЛЕНО"};
    EXPECT_EQ(BufText(*ras), bare);

    ras->ClearBuf();
    EXPECT_EQ(BufText(*ras).size(), 1u);
}

} // namespace
