// The diagnosis of a schedule: constructed cases whose best timetable is
// known, so the lower bound must equal what it leaves unplaced (a weaker
// count misses it, a wrong one overshoots), the reasons named for their
// lessons, and generated institutions on which the bound stays within what
// the schedule and the improvement pass leave (zero on the planted ones).

#include "Generator.h"

#include "engine/Diagnosis.h"
#include "engine/Improve.h"
#include "engine/Optimizer.h"
#include "engine/OwnCheckReadOnly.h"
#include "engine/Placement.h"
#include "model/Cp1251.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

// The reasons of one kind.
std::vector<TReason> OfKind(const TDiagnosis& d, TReasonKind kind) {
    std::vector<TReason> out;
    for (const TReason& r : d.Reasons)
        if (r.Kind == kind)
            out.push_back(r);
    return out;
}

bool Names(const TReason& r, const std::string& object) {
    return std::find(r.Objects.begin(), r.Objects.end(), object) != r.Objects.end();
}

struct TCase {
    const char* Name;
    std::function<void(TRasBuilder&)> Build;
    int Bound;          // what the best timetable leaves
    TReasonKind Kind;   // a reason of this kind holds
    const char* Object; // and names this object
};

// Subject "С<i>" of group gr, lesson 1 of one hour, teacher prep, unplaced.
void Lessons(TRasBuilder& b, const std::string& gr, int count, const std::string& prep,
             int hours = 1) {
    for (int i = 1; i <= count; ++i)
        b.Append(
            {.Gr = gr, .Pred = "С" + std::to_string(i), .Num = 1, .Prep = prep, .Hours = hours});
}

std::vector<TCase> Cases() {
    return {
        // Six lessons of three groups can be held only in room 101; one day
        // of four hours gives it four room-hours.
        {"RoomSetTooSmall",
         [](TRasBuilder& b) {
             b.Grid(1, 1, 4, 4, 4);
             b.Room({.Kod = "101"}).Room({.Kod = "102"});
             int t = 0;
             for (const char* g : {"А", "Б", "В"}) {
                 b.Group(g);
                 for (int i = 1; i <= 2; ++i) {
                     const std::string pred = "С" + std::to_string(i);
                     b.Append({.Gr = g, .Pred = pred, .Prep = "P" + std::to_string(++t)});
                     b.PosAud(g, pred, 1, {"101"});
                 }
             }
         },
         2, TReasonKind::Rooms, "101"},
        // The same with a fixed lesson of another group holding 101 for an hour.
        {"RoomSetTakenByAFixedLesson",
         [](TRasBuilder& b) {
             b.Grid(1, 1, 4, 4, 4);
             b.Room({.Kod = "101"}).Room({.Kod = "102"});
             for (const char* g : {"А", "Б"}) {
                 b.Group(g);
                 b.Append({.Gr = g, .Pred = "С1", .Prep = std::string("P") + g});
                 b.Append({.Gr = g, .Pred = "С2", .Prep = std::string("Q") + g});
                 b.PosAud(g, "С1", 1, {"101"});
                 b.PosAud(g, "С2", 1, {"101"});
             }
             b.Group("Г");
             b.Append({.Gr = "Г", .Pred = "С1", .Aud = "101", .Time = {1, 1, 2}, .Fix = true});
         },
         1, TReasonKind::Rooms, "101"},
        // Teacher P1 has eight lessons in four groups; the week has six cells.
        {"TeacherOverTheWeeksCells",
         [](TRasBuilder& b) {
             b.Grid(1, 2, 3, 3, 6);
             for (int r = 1; r <= 8; ++r)
                 b.Room({.Kod = std::to_string(100 + r)});
             for (const char* g : {"А", "Б", "В", "Г"}) {
                 b.Group(g);
                 Lessons(b, g, 2, "P1");
             }
         },
         2, TReasonKind::Teacher, "P1"},
        // Twenty-four lessons of one group; two weeks of a 10-hour limit.
        {"GroupOverItsWeekLimits",
         [](TRasBuilder& b) {
             b.Grid(2, 5, 4, 3, 10);
             b.Room({.Kod = "101"});
             b.Group("А");
             for (int i = 1; i <= 24; ++i)
                 b.Append(
                     {.Gr = "А", .Pred = "С" + std::to_string(i), .Prep = "P" + std::to_string(i)});
             for (int r = 2; r <= 3; ++r)
                 b.Room({.Kod = std::to_string(100 + r)});
         },
         4, TReasonKind::Group, "А"},
        // A day limit of one hour: five hours a week, not the week's ten.
        {"GroupOverItsDayLimits",
         [](TRasBuilder& b) {
             b.Grid(2, 5, 4, 1, 10);
             b.Room({.Kod = "101"});
             b.Group("А");
             for (int i = 1; i <= 12; ++i)
                 b.Append(
                     {.Gr = "А", .Pred = "С" + std::to_string(i), .Prep = "P" + std::to_string(i)});
         },
         2, TReasonKind::Group, "А"},
        // Fixed lessons of the group take three of the week's four hours.
        {"GroupLimitsLessTheFixedHours",
         [](TRasBuilder& b) {
             b.Grid(1, 2, 4, 4, 4);
             b.Room({.Kod = "101"}).Room({.Kod = "102"});
             b.Group("А");
             b.Append({.Gr = "А", .Pred = "Ф", .Time = {1, 1, 1}, .Hours = 3, .Fix = true});
             Lessons(b, "А", 3, "");
         },
         2, TReasonKind::Group, "А"},
        // A lesson of two hours in days whose limit is one hour.
        {"LessonLongerThanTheDayLimit",
         [](TRasBuilder& b) {
             b.Grid(1, 3, 4, 1, 6);
             b.Room({.Kod = "101"});
             b.Group("А");
             Lessons(b, "А", 1, "P1", 2);
         },
         2, TReasonKind::Group, "А"},
        // Stream lessons of А and Б: А's fixed lessons fill Monday's limit,
        // Б's Tuesday's; the groups are never free at the same time.
        {"StreamWhoseGroupsNeverShareAFreeHour",
         [](TRasBuilder& b) {
             b.Grid(1, 2, 2, 2, 4);
             b.Room({.Kod = "101"}).Room({.Kod = "102"});
             b.Group("А").Group("Б");
             b.Stream({.Name = "П", .Prep = "P1"});
             b.Append({.Gr = "А", .Pred = "Ф", .Time = {1, 1, 1}, .Hours = 2, .Fix = true});
             b.Append({.Gr = "Б", .Pred = "Ф", .Time = {1, 2, 1}, .Hours = 2, .Fix = true});
             for (const char* g : {"А", "Б"})
                 b.Append({.Gr = g, .Pred = "Л", .Prep = "P1", .Potok = "П"});
         },
         2, TReasonKind::Stream, "П"},
        // Lesson 1 is fixed in the last hour of the grid: lessons 2 and 3
        // of the subject have no hour after it.
        {"OrderBehindAFixedLesson",
         [](TRasBuilder& b) {
             b.Grid(1, 2, 4, 4, 8);
             b.Room({.Kod = "101"});
             b.Group("А");
             b.Append({.Gr = "А", .Pred = "М", .Num = 1, .Time = {1, 2, 4}, .Fix = true});
             b.Append({.Gr = "А", .Pred = "М", .Num = 2});
             b.Append({.Gr = "А", .Pred = "М", .Num = 3});
         },
         2, TReasonKind::Order, "А"},
        // Lesson 1 fixed in hour 3 of the last day of four: lessons 2..4
        // share the one hour left after it.
        {"OrderLeavesOneHour",
         [](TRasBuilder& b) {
             b.Grid(1, 2, 4, 4, 8);
             b.Room({.Kod = "101"});
             b.Group("А");
             b.Append({.Gr = "А", .Pred = "М", .Num = 1, .Time = {1, 2, 3}, .Fix = true});
             for (int n = 2; n <= 4; ++n)
                 b.Append({.Gr = "А", .Pred = "М", .Num = n});
         },
         2, TReasonKind::Order, "А"},
        // The teacher's fixed lessons in another group take both hours.
        {"TeacherTakenByFixedLessons",
         [](TRasBuilder& b) {
             b.Grid(1, 1, 2, 2, 2);
             b.Room({.Kod = "101"}).Room({.Kod = "102"});
             b.Group("А").Group("Б");
             b.Append({.Gr = "Б",
                       .Pred = "Ф",
                       .Prep = "P1",
                       .Time = {1, 1, 1},
                       .Hours = 2,
                       .Fix = true});
             Lessons(b, "А", 1, "P1");
         },
         1, TReasonKind::Fixed, "P1"},
        // Nothing stands in the way: three lessons, room and hours enough.
        {"CompleteTimetableExists",
         [](TRasBuilder& b) {
             b.Grid(1, 1, 4, 4, 4);
             b.Room({.Kod = "101"});
             b.Group("А");
             Lessons(b, "А", 3, "P1");
             b.PosAud("А", "С1", 1, {"101"});
         },
         0, TReasonKind::Group, nullptr},
    };
}

} // namespace

TEST(Diagnosis, TheBoundOfConstructedCasesIsWhatTheBestTimetableLeaves) {
    for (const TCase& c : Cases()) {
        TRaspisaniy ras;
        TRasBuilder b(ras);
        c.Build(b);
        const TDiagnosis d = Diagnose(ras);
        EXPECT_EQ(d.LowerBound, c.Bound) << c.Name;
        if (!c.Object) {
            EXPECT_TRUE(d.Reasons.empty()) << c.Name;
            continue;
        }
        const std::vector<TReason> found = OfKind(d, c.Kind);
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const TReason& r) {
            return Names(r, c.Object);
        })) << c.Name;
        for (const TReason& r : d.Reasons) {
            EXPECT_FALSE(r.Text.empty()) << c.Name;
            EXPECT_GT(r.Needed, r.Available) << c.Name << ": " << r.Text;
        }
        // Every lesson is unplaced, so each one is listed.
        int unplacedHours = 0;
        for (int k = 1; k <= ras.ZanCount(); ++k)
            unplacedHours += ras.Zan[k].Time.Defined() ? 0 : ras.Zan[k].Hours;
        EXPECT_EQ(d.UnplacedHours, unplacedHours) << c.Name;
        EXPECT_LE(d.LowerBound, d.NotCleanHours) << c.Name;
    }
}

TEST(Diagnosis, ReasonsCarryTheirFiguresAndLessons) {
    TRaspisaniy ras;
    TRasBuilder b(ras);
    Cases()[0].Build(b); // six lessons for four room-hours of room 101
    const TDiagnosis d = Diagnose(ras);
    const std::vector<TReason> rooms = OfKind(d, TReasonKind::Rooms);
    ASSERT_EQ(rooms.size(), 1U);
    EXPECT_EQ(rooms[0].Needed, 6);
    EXPECT_EQ(rooms[0].Available, 4);
    EXPECT_EQ(rooms[0].BoundHours, 2);
    EXPECT_EQ(rooms[0].Lessons.size(), 6U);
    EXPECT_EQ(rooms[0].Objects, std::vector<std::string>{"101"});
    EXPECT_NE(rooms[0].Text.find("6 ауд.-ч."), std::string::npos) << rooms[0].Text;
    EXPECT_NE(rooms[0].Text.find("4 ауд.-ч."), std::string::npos) << rooms[0].Text;
    // Each unplaced lesson names the reason.
    ASSERT_EQ(d.Lessons.size(), 6U);
    for (const TLessonDiagnosis& l : d.Lessons) {
        EXPECT_TRUE(l.Unplaced);
        ASSERT_EQ(l.Reasons.size(), 1U);
        EXPECT_EQ(d.Reasons[static_cast<size_t>(l.Reasons[0])].Kind, TReasonKind::Rooms);
    }
}

TEST(Diagnosis, ReasonsOverTheSameLessonsAreCountedOnce) {
    // Eight lessons of one group, all of teacher P1, in a week of six cells
    // and a week limit of six: the group and the teacher both lose two hours,
    // of the same lessons.
    TRaspisaniy ras;
    TRasBuilder b(ras);
    b.Grid(1, 2, 3, 3, 6);
    for (int r = 1; r <= 8; ++r)
        b.Room({.Kod = std::to_string(100 + r)});
    b.Group("А");
    Lessons(b, "А", 8, "P1");
    const TDiagnosis d = Diagnose(ras);
    EXPECT_EQ(OfKind(d, TReasonKind::Group).size(), 1U);
    EXPECT_EQ(OfKind(d, TReasonKind::Teacher).size(), 1U);
    EXPECT_EQ(d.LowerBound, 2);
}

TEST(Diagnosis, PlacedLessonsWithoutARoomAreListed) {
    // Two lessons at the same hour whose only possible room is 101: one
    // holds it, the other has none and can never get it at that hour; but a
    // timetable that moves it to hour 2 has a room for it.
    TRaspisaniy ras;
    TRasBuilder b(ras);
    b.Grid(1, 1, 2, 2, 2);
    b.Room({.Kod = "101"});
    b.Group("А").Group("Б");
    b.Append({.Gr = "А", .Pred = "С", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
    b.Append({.Gr = "Б", .Pred = "С", .Prep = "P2", .Time = {1, 1, 1}});
    b.PosAud("А", "С", 1, {"101"});
    b.PosAud("Б", "С", 1, {"101"});
    const TDiagnosis d = Diagnose(ras);
    EXPECT_EQ(d.Unplaced, 0);
    EXPECT_EQ(d.NoAud, 1);
    EXPECT_EQ(d.NotCleanHours, 1);
    EXPECT_EQ(d.LowerBound, 0);
    ASSERT_EQ(d.Lessons.size(), 1U);
    EXPECT_FALSE(d.Lessons[0].Unplaced);
    EXPECT_EQ(d.Lessons[0].Lesson, 2);
    EXPECT_TRUE(d.Lessons[0].Reasons.empty());
}

TEST(Diagnosis, BoundText) {
    EXPECT_EQ(LowerBoundText(4), "не менее 4 часов не разместить при этих данных");
    EXPECT_EQ(LowerBoundText(21), "не менее 21 часа не разместить при этих данных");
    EXPECT_EQ(LowerBoundText(11), "не менее 11 часов не разместить при этих данных");
}

TEST(Diagnosis, PlantedInstancesHaveBoundZero) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        TGenOptions o = PlantedMediumInstance(seed);
        o.KeepPlanted = true;
        TRaspisaniy ras;
        GenerateInstitution(ras, o);
        const TDiagnosis kept = Diagnose(ras);
        EXPECT_EQ(kept.NotCleanHours, 0) << seed;
        EXPECT_EQ(kept.LowerBound, 0) << seed;
        // After the greedy run lessons are left, but none of them provably.
        GenerateInstitution(ras, PlantedMediumInstance(seed));
        OptimRasGlobal(ras);
        const TDiagnosis greedy = Diagnose(ras);
        EXPECT_GT(greedy.NotCleanHours, 0) << seed;
        EXPECT_EQ(greedy.LowerBound, 0) << seed;
    }
}

TEST(Diagnosis, TheBoundStaysWithinWhatAnyScheduleLeaves) {
    // On tight and over-full institutions the bound never exceeds the hours
    // the greedy run, or the improvement pass after it, leave without a clean
    // place; on the over-full ones it is above zero. The pass changes no data,
    // so the bound stays; the greedy run may (it gives the copies of a stream
    // lesson the hours of the one it places).
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        for (const bool over : {false, true}) {
            TGenOptions o = TightMediumInstance(seed);
            if (over) {
                o.LessonsPerSubject = 23;
                o.Rooms = 11;
            }
            TRaspisaniy ras;
            GenerateInstitution(ras, o);
            const TDiagnosis start = Diagnose(ras);
            EXPECT_LE(start.LowerBound, start.NotCleanHours) << seed << over;
            OptimRasGlobal(ras);
            const TDiagnosis greedy = Diagnose(ras);
            EXPECT_LE(greedy.LowerBound, greedy.NotCleanHours) << seed << over;
            TImproveOptions io;
            io.Seconds = 1;
            ImproveRas(ras, io);
            const TDiagnosis improved = Diagnose(ras);
            EXPECT_EQ(improved.LowerBound, greedy.LowerBound) << seed << over;
            EXPECT_LE(improved.LowerBound, improved.NotCleanHours) << seed << over;
            if (over) {
                EXPECT_GT(improved.LowerBound, 0) << seed;
            }
        }
    }
}

TEST(Diagnosis, ALessonNumberedZeroLetsLessonsShareACell) {
    // Lessons 2 of subjects П and К must start after their fixed lessons 1
    // in hour 3, so only hour 4 is left (Tuesday takes no lessons). A fixed
    // lesson numbered 0, listed last, covers hour 4: the placement check
    // reads a cell it covers last as free, so both lessons fit into hour 4.
    TRaspisaniy ras;
    TRasBuilder b(ras);
    b.Grid(1, 2, 4, 4, 8);
    ras.Ned[1].Days[2].AH = 0;
    b.Room({.Kod = "101"}).Room({.Kod = "102"});
    b.Group("А");
    for (const char* pred : {"П", "К"})
        b.Append({.Gr = "А", .Pred = pred, .Num = 1, .Time = {1, 1, 3}, .Fix = true});
    b.Append({.Gr = "А", .Pred = "П", .Num = 2});
    b.Append({.Gr = "А", .Pred = "К", .Num = 2});
    b.Append({.Gr = "А", .Pred = "Р", .Num = 0, .Pg = 2, .Time = {1, 1, 4}, .Fix = true});
    EXPECT_EQ(Diagnose(ras).LowerBound, 0);
    // The timetable that places both with a free room.
    for (const auto& [k, aud] : {std::pair{3, "101"}, std::pair{4, "102"}}) {
        TZanRec z = ras.Zan[k];
        z.Time = {1, 1, 4};
        z.Aud = aud;
        ras.Zan.Set(k, z);
    }
    for (const int k : {3, 4})
        EXPECT_EQ(OwnPlaceCheckReadOnly(ras, k), PcOk) << k;
    const TDiagnosis d = Diagnose(ras);
    EXPECT_EQ(d.NotCleanHours, 0);
    EXPECT_EQ(d.LowerBound, 0);
}

TEST(Diagnosis, TwoCopiesOfAStreamLessonInOneGroupCountOnce) {
    // Stream П holds lessons of two subjects of group А under one number: a
    // copy's check leaves the whole stream lesson out of the day's sum, so
    // both fit into a day whose limit is one hour.
    TRaspisaniy ras;
    TRasBuilder b(ras);
    b.Grid(1, 1, 2, 1, 2);
    b.Room({.Kod = "101"});
    b.Group("А");
    b.Stream({.Name = "П", .Prep = "P1"});
    for (const char* pred : {"Л1", "Л2"})
        b.Append({.Gr = "А", .Pred = pred, .Prep = "P1", .Potok = "П"});
    EXPECT_EQ(Diagnose(ras).LowerBound, 0);
    for (const int k : {1, 2}) {
        TZanRec z = ras.Zan[k];
        z.Time = {1, 1, 1};
        z.Aud = "101";
        ras.Zan.Set(k, z);
    }
    for (const int k : {1, 2})
        EXPECT_EQ(OwnPlaceCheckReadOnly(ras, k), PcOk) << k;
    EXPECT_EQ(Diagnose(ras).NotCleanHours, 0);
}
