/*
 * Fixes the verdict codes of the placement check and what the strict and lenient placements do
 * with them. Each test but the one on texts builds a small schedule through B and R and asks
 * CheckPlace, CheckPlacePotok or HasNoFreeAud about one lesson at one position; several go on to
 * call PlaceZan or TryPlaceZan and read the result back with Stored. Lessons, limits and possible
 * rooms sit in the shared schedule R, so a check sees all that the steps before it stored, and
 * their order matters.
 */
#include "EngineFixture.h"

#include "engine/Occupancy.h"
#include "engine/Placement.h"

class Placement : public EngineTest {
protected:
    // Builds a record without storing it, so a check can be asked about a lesson the schedule does
    // not hold. The subject is fixed, which makes records of one group and subgroup subject to
    // each other's order rule.
    TZanRec Lesson(const char* gr, int num, int pg = 1, int hours = 1, const char* prep = "",
                   const char* potok = "") {
        return LessonRecord({.Gr = gr,
                             .Pred = "Мат",
                             .Num = num,
                             .Pg = pg,
                             .Prep = prep,
                             .Hours = hours,
                             .Potok = potok,
                             .TZ = ""});
    }
};
ENGINE_TEST_SUITE(Placement);

// The text is looked up by the whole value, not bit by bit: 3 is not read as 1 and 2 together but
// gets the text for unknown codes, like 4096.
TEST_P(Placement, CodeTexts) {
    const std::pair<int, const char*> table[] = {
        {-1, "Неопределенная ситуация"},
        {0, "возможна полная установка занятия в данную ячейку сетки"},
        {1, "установка возможна, но свободную аудиторию найти не удалось"},
        {2, "преподаватель в данный момент не свободен"},
        {3, "Неопознанная ошибка"},
        {4, "нарушен порядок занятий данного предмета"},
        {8, "превышен лимит учебных часов в данном дне"},
        {16, "превышен лимит учебных часов в неделе"},
        {32, "ячейка сетки занята другим занятием группы"},
        {64, "нет места в сетке часов (нехватка рабочего времени)"},
        {128, "преподаватель недоступен в эти часы"},
        {256, "группа недоступна в эти часы"},
        {512, "аудитория недоступна в эти часы"},
        {1024, "превышен дневной предел часов преподавателя"},
        {2048, "превышен собственный лимит учебных часов группы"},
        {4096, "Неопознанная ошибка"}};
    for (const auto& [code, text] : table)
        EXPECT_EQ(PlaceCheckText(code), text) << code;
}

TEST_P(Placement, UndefinedAndOutsidePositions) {
    const TZanRec z = Lesson("ИС-11", 1);
    EXPECT_EQ(CheckPlace(R, z, P(0, 1, 1)), -1);
    EXPECT_EQ(CheckPlace(R, z, P(1, -1, 1)), -1);
    EXPECT_EQ(CheckPlace(R, z, P(3, 1, 1)), -1); // beyond the last week
    EXPECT_EQ(CheckPlace(R, z, P(1, 8, 1)), -1);
    R.NedCount = MaxNed + 5; // a week count beyond the grid's capacity reads no week
    EXPECT_EQ(CheckPlace(R, z, P(MaxNed + 1, 1, 1)), -1);
    // With the count back at 2 the same record passes, so the -1 answers above come from the
    // positions and not from the lesson.
    R.NedCount = 2;
    EXPECT_EQ(CheckPlace(R, z, P(1, 1, 1)), 0);
}

// Two hours from hour 8 would need an hour 9, while hours 7 and 8 just fill the day.
TEST_P(Placement, LessonMustFitIntoTheDay) {
    const TZanRec z = Lesson("ИС-11", 1, 1, 2);
    EXPECT_EQ(CheckPlace(R, z, P(1, 1, 8)), 64);
    EXPECT_EQ(CheckPlace(R, z, P(1, 1, 7)), 0);
    EXPECT_EQ(CheckPlace(R, z, P(1, 7, 1)), 64); // Sunday has no hours
}

TEST_P(Placement, OwnCellsDoNotBlockButOwnTeacherDoes) {
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Time = P(1, 1, 2)});
    B.Place({.Gr = "ИС-11", .Num = 2, .Time = P(1, 1, 5)});
    const TZanRec z = Stored("ИС-11", 1, 1);
    // The stored lesson itself keeps П1 busy at hour 2. The group's cells skip the lesson's own
    // number but the teacher test does not, so a placed lesson must be left out before its own
    // place is checked.
    EXPECT_EQ(CheckPlace(R, z, P(1, 1, 2)), 2);
    TZanRec noPrep = z;
    noPrep.Prep.Clear();
    EXPECT_EQ(CheckPlace(R, noPrep, P(1, 1, 2)), 0);
    // Another subgroup of the same lesson does not block either.
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 1, 2), P(1, 1, 2)), 0);
    // Another lesson of the group does, over every hour of the lesson.
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 1, 2), P(1, 1, 4)), 32);
    // Starting at hour 4 broke the order too, as lesson 2 starts at hour 5, yet the answer was 32:
    // a taken cell is reported before a broken order.
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 1, 2), P(1, 1, 3)), 4); // order, cells free
}

TEST_P(Placement, SubjectOrderIsKept) {
    for (int num = 1; num <= 5; ++num)
        B.Place({.Gr = "ИС-11", .Num = num});
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3), P(1, 1, 1)), 0); // nothing placed: anywhere
    // Once lessons 2 and 5 have times, lesson 3 may only start between them, after day 3 hour 1
    // and before day 4 hour 2. Lessons 1 and 4 have no time and set no bound.
    B.Place({.Gr = "ИС-11", .Num = 2, .Time = P(1, 3, 1)});
    B.Place({.Gr = "ИС-11", .Num = 5, .Time = P(1, 4, 2)});
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3), P(1, 2, 1)), 4);  // before lesson 2
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3), P(1, 4, 2)), 32); // the cell of lesson 5
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3), P(1, 5, 1)), 4);  // after lesson 5
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3), P(1, 3, 4)), 0);
    // Another subgroup's lessons impose nothing.
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 2), P(1, 2, 1)), 0);
}

TEST_P(Placement, SameStartAsAnotherLessonOfTheSubjectBreaksOrder) {
    for (int num = 1; num <= 5; ++num)
        B.Place({.Gr = "ИС-11", .Num = num});
    // A lesson of no hours covers no cell, so only the order test sees it.
    B.Place({.Gr = "ИС-11", .Num = 5, .Time = P(1, 4, 2), .Hours = 0});
    // Equal starts count as out of order: lesson 3 has to start strictly before lesson 5, so hour
    // 2 fails and hour 1 passes.
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3), P(1, 4, 2)), 4);
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3), P(1, 4, 1)), 0);
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 5), P(1, 4, 2)), 0); // its own start
}

TEST_P(Placement, DayLimitCountsOnlySubgroupOne) {
    B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1), .Hours = 2});
    B.Place({.Gr = "ИС-11", .Num = 2, .Time = P(1, 1, 3), .Hours = 2});
    // The position only picks the day; its hour 6 plays no part in the sum of 2 + 2.
    EXPECT_EQ(GrHoursDay(R, Cp("ИС-11"), P(1, 1, 6)), 4);
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 1, 2), P(1, 1, 6)), 8);
    R.Zan.Clear();
    B.Place({.Gr = "ИС-11", .Pg = 2, .Time = P(1, 1, 1), .Hours = 2});
    B.Place({.Gr = "ИС-11", .Num = 2, .Pg = 2, .Time = P(1, 1, 3), .Hours = 2});
    // The same four hours in subgroup 2 add nothing to the day but count in full for the week. The
    // day check therefore sees 0 + 2 hours instead of 4 + 2, and the lesson refused above fits.
    EXPECT_EQ(GrHoursDay(R, Cp("ИС-11"), P(1, 1, 6)), 0);
    EXPECT_EQ(GrHoursNed(R, Cp("ИС-11"), P(1, 3, 1)), 4);
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 1, 2), P(1, 1, 6)), 0);
}

TEST_P(Placement, WeekLimit) {
    R.Ned[1].AH = 3;
    B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-11",
             .Num = 2,
             .Pg = 2,
             .Time = P(1, 2, 1)}); // every subgroup counts in the week
    // Two hours are placed in week 1, so one more reaches the limit of 3 exactly and is allowed,
    // while two more make 4. Week 2 has its own count and limit.
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 1, 1), P(1, 3, 1)), 0);
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 1, 2), P(1, 3, 1)), 16);
    EXPECT_EQ(CheckPlace(R, Lesson("ИС-11", 3, 1, 2), P(2, 3, 1)), 0);
}

TEST_P(Placement, NoFreeRoomGivesOneLenientPlacesStrictDoesNot) {
    B.Place({.Gr = "ИС-12", .Aud = "101", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-12",
             .Num = 2,
             .Aud = "102",
             .Time = P(1, 1, 2)}); // covers hour 1? no: starts at 2
    B.Place({.Gr = "ИС-13", .Aud = "102", .Time = P(1, 1, 1), .Hours = 2});
    B.Place({.Gr = "ИС-13", .Num = 2, .Aud = "103", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-11"});
    TZanRec z = Stored("ИС-11", 1, 1);
    EXPECT_EQ(CheckPlace(R, z, P(1, 1, 1)), 1);
    // The strict placement treats code 1 as a refusal and leaves the stored lesson without a time.
    EXPECT_EQ(PlaceZan(R, z, P(1, 1, 1)), 1);
    EXPECT_FALSE(Stored("ИС-11", 1, 1).Time.Defined());
    // The lenient one also answers 1 but stores the time, so the code alone does not tell whether
    // the lesson was placed; that depends on which of the two was called.
    EXPECT_EQ(TryPlaceZan(R, z, P(1, 1, 1)), 1);
    EXPECT_EQ(Stored("ИС-11", 1, 1).Time, P(1, 1, 1));
    EXPECT_TRUE(Stored("ИС-11", 1, 1).Aud.Empty()); // rooms left as they were
}

TEST_P(Placement, HasNoFreeAudUsesPossibleRoomsFirst) {
    B.Place({.Gr = "ИС-12", .Aud = "101", .Time = P(1, 1, 1)});
    TZanRec z = B.Place({.Gr = "ИС-11"});
    // Only the local record gets a time. The room test reads the position from the record it is
    // given, so nothing has to be placed first.
    z.Time = P(1, 1, 1);
    AddPosAud("ИС-11", 1, "101");
    EXPECT_EQ(HasNoFreeAud(R, z), 1); // the only candidate is busy; 102 is not tried
    AddPosAud("ИС-11", 1, "102");
    EXPECT_EQ(HasNoFreeAud(R, z), 0);
    z.Time = UndefinedTime;
    // Without a time the answer is neither 0 nor 1, so it must not be read as a plain yes or no.
    EXPECT_EQ(HasNoFreeAud(R, z), -1);
}

TEST_P(Placement, StreamRoomTestSeesOnlyStartsAndIgnoresOwnStream) {
    B.Place({.Gr = "ИС-11", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1), .Potok = "Поток1"});
    B.Place({.Gr = "ИС-12", .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1), .Potok = "Поток1"});
    B.Place({.Gr = "ИС-13",
             .Num = 7,
             .Prep = "П2",
             .Aud = "102",
             .Time = P(1, 1, 1),
             .Hours = 2}); // starts at hour 1
    AddPosAud("Поток1", 1, "101");
    TZanRec z = Stored("ИС-11", 1, 1);
    EXPECT_EQ(HasNoFreeAud(R, z), 0); // 101 holds only the stream itself
    z.Time = P(1, 1, 2);
    // Rewrites the entry added above, so that 102 becomes the stream's only candidate.
    R.PosAud[1].Aud = "102";
    EXPECT_EQ(HasNoFreeAud(R, z), 0); // 102 is covered at hour 2 but nothing starts there
    z.Time = P(1, 1, 1);
    // At hour 1 the two-hour lesson of ИС-13 does start in 102, so the room that passed at hour 2
    // is now busy.
    EXPECT_EQ(HasNoFreeAud(R, z), 1);
    // A possible room without a name is busy where a lesson without a room starts.
    R.PosAud[1].Aud = "";
    EXPECT_EQ(HasNoFreeAud(R, z), 0);
    B.Place({.Gr = "ИС-12", .Num = 8, .Time = P(1, 1, 1)});
    EXPECT_EQ(HasNoFreeAud(R, z), 1);
}

TEST_P(Placement, StreamIsBlockedByAnyOfItsGroups) {
    for (const char* g : {"ИС-11", "ИС-12", "ИС-13"})
        B.Place({.Gr = g, .Prep = "П1", .Potok = "Поток1"});
    B.Place({.Gr = "ИС-13", .Num = 2, .Time = P(1, 2, 3)});
    const TZanRec z = Stored("ИС-11", 1, 1);
    // The plain check looks at the cells of ИС-11 alone and finds them free; the stream check also
    // meets lesson 2 of ИС-13 there. PlaceZan follows the stream check for a lesson with a stream,
    // or it would put ИС-13 into two lessons at once.
    EXPECT_EQ(CheckPlace(R, z, P(1, 2, 3)), 0);
    EXPECT_EQ(CheckPlacePotok(R, z, P(1, 2, 3)), 32);
    EXPECT_EQ(PlaceZan(R, z, P(1, 2, 3)), 32);
    EXPECT_EQ(CheckPlacePotok(R, Lesson("ИС-11", 1), P(1, 2, 3)), -1); // no stream
}

TEST_P(Placement, StrictStreamPlacementMovesEveryGroupAndGivesOneRoom) {
    for (const char* g : {"ИС-11", "ИС-12", "ИС-13"})
        B.Place({.Gr = g, .Prep = "П3", .Hours = 2, .Potok = "Поток1"});
    AddPosAud("Поток1", 1, "103");
    TZanRec z = Stored("ИС-12", 1, 1);
    // One group's record is enough to move the copies of all three groups.
    EXPECT_EQ(PlaceZan(R, z, P(1, 3, 2)), 0);
    for (const char* g : {"ИС-11", "ИС-12", "ИС-13"}) {
        const TZanRec s = Stored(g, 1, 1);
        EXPECT_EQ(s.Time, P(1, 3, 2)) << g;
        EXPECT_EQ(U8(s.Prep.View()), "П1") << g; // the stream's teacher
        EXPECT_EQ(s.Aud.View(), "103") << g;
    }
    // The lesson covers hours 2 and 3, and its three copies count as one lesson in the teacher's
    // cell.
    EXPECT_EQ(GetCellPrep(R, Cp("П1"), P(1, 3, 3)).Count, 1);
}

TEST_P(Placement, LenientStreamPlacementKeepsRooms) {
    for (const char* g : {"ИС-11", "ИС-12"})
        B.Place({.Gr = g, .Prep = "П2", .Potok = "Поток1"});
    // Only one copy gets a room, so the checks below would show a room being spread to the other
    // group as well as one being lost.
    R.SetZan([&] {
        TZanRec s = Stored("ИС-11", 1, 1);
        s.Aud = "102";
        return s;
    }());
    TZanRec z = Stored("ИС-11", 1, 1);
    // The length changes in the passed record only; the placement has to carry it to the stored
    // copy of ИС-12.
    z.Hours = 2;
    EXPECT_EQ(TryPlaceZan(R, z, P(2, 1, 1)), 0);
    EXPECT_EQ(Stored("ИС-11", 1, 1).Aud.View(), "102");
    EXPECT_TRUE(Stored("ИС-12", 1, 1).Aud.Empty());
    EXPECT_EQ(Stored("ИС-12", 1, 1).Hours, 2);
    EXPECT_EQ(U8(Stored("ИС-12", 1, 1).Prep.View()), "П1");
}

TEST_P(Placement, StrictSinglePlacementStoresAndAssignsRoom) {
    AddPosAud("ИС-11", 1, "102");
    TZanRec z = B.Place({.Gr = "ИС-11", .Prep = "П2"});
    EXPECT_EQ(PlaceZan(R, z, P(1, 2, 2)), 0);
    const TZanRec s = Stored("ИС-11", 1, 1);
    EXPECT_EQ(s.Time, P(1, 2, 2));
    EXPECT_EQ(s.Aud.View(), "102");
    EXPECT_FALSE(s.History);
    // Not stored yet: the strict placement appends it.
    TZanRec fresh = Lesson("ИС-12", 4);
    // ИС-11 holds 102 at this very time, so code 0 means that another room was free for ИС-12.
    EXPECT_EQ(PlaceZan(R, fresh, P(1, 2, 2)), 0);
    EXPECT_EQ(Stored("ИС-12", 4, 1).Time, P(1, 2, 2));
}
