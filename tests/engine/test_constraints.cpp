// The planner's constraints in the placement check, the room choice, the
// optimizer and the improvement pass.

#include "EngineFixture.h"

#include "engine/Improve.h"
#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"
#include "engine/Rooms.h"

#include <functional>
#include <map>

class Constraints : public EngineTest {
public: // the table of cases below sets them through a fixture reference
    TConstraints& C = R.Constraints;
    static std::string K(const char* utf8) { return Cp(utf8); }
    void Off(TOffMap& m, const char* key, int ned, int day, int hour) {
        m[K(key)].Set(ned, day, hour, true);
    }
    TZanRec Lesson(int num, int hours = 1, const char* prep = "П1", const char* gr = "ИС-11") {
        return LessonRecord(
            {.Gr = gr, .Pred = "Мат", .Num = num, .Prep = prep, .Hours = hours, .TZ = "Зан"});
    }
};
ENGINE_TEST_SUITE(Constraints);

// Each kind of constraint answers its own code where it binds, and nothing
// one hour or one week away.
TEST_P(Constraints, EachKindAnswersItsCode) {
    struct TCase {
        const char* what;
        std::function<void(Constraints&)> set;
        TTimePos at;
        int hours;
        int code;
    };
    const TCase table[] = {
        {"teacher off every week", [](Constraints& t) { t.Off(t.C.PrepOff, "П1", 0, 2, 3); },
         P(2, 2, 3), 1, PcPrepOff},
        {"teacher off at the second hour",
         [](Constraints& t) { t.Off(t.C.PrepOff, "П1", 0, 2, 4); }, P(1, 2, 3), 2, PcPrepOff},
        {"teacher off an hour later", [](Constraints& t) { t.Off(t.C.PrepOff, "П1", 0, 2, 4); },
         P(1, 2, 3), 1, PcOk},
        {"teacher off in week 2 only", [](Constraints& t) { t.Off(t.C.PrepOff, "П1", 2, 1, 1); },
         P(2, 1, 1), 1, PcPrepOff},
        {"week 1 is free of it", [](Constraints& t) { t.Off(t.C.PrepOff, "П1", 2, 1, 2); },
         P(1, 1, 2), 1, PcOk},
        {"another teacher off", [](Constraints& t) { t.Off(t.C.PrepOff, "П2", 0, 1, 2); },
         P(1, 1, 2), 1, PcOk},
        {"group off", [](Constraints& t) { t.Off(t.C.GrOff, "ИС-11", 0, 5, 6); }, P(1, 5, 6), 1,
         PcGrOff},
        {"teacher day maximum", [](Constraints& t) { t.C.PrepDayMax[K("П1")] = 1; }, P(1, 1, 5), 1,
         PcPrepDayMax},
        {"teacher day maximum, other day", [](Constraints& t) { t.C.PrepDayMax[K("П1")] = 1; },
         P(1, 2, 5), 1, PcOk},
        {"group own day limit below the grid's",
         [](Constraints& t) { t.C.GrDayMax[K("ИС-11")] = 1; }, P(1, 1, 5), 1, PcGrOwnLimit},
        {"group own day limit above the grid's",
         [](Constraints& t) { t.C.GrDayMax[K("ИС-11")] = 8; }, P(1, 1, 2), 5, PcOk},
        {"group own week limit", [](Constraints& t) { t.C.GrWeekMax[K("ИС-11")] = 1; }, P(1, 3, 1),
         1, PcGrOwnLimit},
    };
    for (const TCase& c : table) {
        C = TConstraints{};
        R.Zan.Clear();
        // One lesson of П1 and ИС-11 already on day 1 of week 1.
        B.Place({.Gr = "ИС-11", .Num = 1, .Prep = "П1", .Time = P(1, 1, 1)});
        c.set(*this);
        EXPECT_EQ(CheckPlace(R, Lesson(2, c.hours), c.at), c.code) << c.what;
    }
}

// Without the constraint the same positions answer what the specified checks
// answer; the grid's day limit is replaced only by a group's own.
TEST_P(Constraints, SpecifiedCodesStayWithoutThem) {
    B.Place({.Gr = "ИС-11", .Num = 1, .Prep = "П1", .Time = P(1, 1, 1)});
    EXPECT_EQ(CheckPlace(R, Lesson(2, 5), P(1, 1, 2)), PcDayLimit);
    C.GrDayMax[K("ИС-12")] = 8; // another group's limit changes nothing here
    EXPECT_EQ(CheckPlace(R, Lesson(2, 5), P(1, 1, 2)), PcDayLimit);
    C.GrDayMax[K("ИС-11")] = 8;
    EXPECT_EQ(CheckPlace(R, Lesson(2, 5), P(1, 1, 2)), PcOk);
    // A specified failure comes before a constraint's.
    Off(C.PrepOff, "П1", 0, 1, 1);
    EXPECT_EQ(CheckPlace(R, Lesson(2, 1), P(1, 1, 1)), PcCellTaken);
}

// The teacher's day counts hours, so a stream lesson's copies count once.
TEST_P(Constraints, TeacherDayMaximumCountsStreamHoursOnce) {
    B.Place({.Gr = "ИС-11", .Num = 1, .Prep = "П1", .Time = P(1, 1, 1), .Potok = "Поток1"});
    B.Place({.Gr = "ИС-12", .Num = 1, .Prep = "П1", .Time = P(1, 1, 1), .Potok = "Поток1"});
    C.PrepDayMax[K("П1")] = 2;
    EXPECT_EQ(CheckPlace(R, Lesson(2, 1, "П1", "ИС-13"), P(1, 1, 3)), PcOk);
    EXPECT_EQ(CheckPlace(R, Lesson(2, 2, "П1", "ИС-13"), P(1, 1, 3)), PcPrepDayMax);
}

TEST_P(Constraints, UnavailableRoomIsNeverChosen) {
    // 101 is off at hour 2, so a two-hour lesson from hour 1 cannot take it;
    // 102 is taken: 103 is the one free room.
    Off(C.AudOff, "101", 0, 1, 2);
    B.Place({.Gr = "ИС-12", .Aud = "102", .Time = P(1, 1, 1)});
    TZanRec z = B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1), .Hours = 2});
    EXPECT_EQ(AssignAud(R, z), 0);
    EXPECT_EQ(Stored("ИС-11", 1, 1).Aud.View(), "103");
    // With 103 off too, no room is free: the busy room given is 102, never 101.
    Off(C.AudOff, "103", 0, 1, 1);
    z = Stored("ИС-11", 1, 1);
    z.Aud.Clear();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(AssignAud(R, z), 1);
        EXPECT_EQ(Stored("ИС-11", 1, 1).Aud.View(), "102");
    }
    // A possible room that is off is passed over, as busy ones are not.
    AddPosAud("ИС-11", 1, "101");
    EXPECT_EQ(AssignAud(R, z), 1);
    EXPECT_TRUE(Stored("ИС-11", 1, 1).Aud.Empty());
    // The free-room test of the check agrees: no usable room is free.
    EXPECT_EQ(CheckPlace(R, Lesson(1, 2, "", "ИС-13"), P(1, 1, 1)), PcNoFreeAud);
}

TEST_P(Constraints, LessonsRoomUnavailableIsItsOwnCode) {
    Off(C.AudOff, "101", 0, 1, 1);
    TZanRec z = Lesson(2);
    z.Aud = K("101");
    EXPECT_EQ(CheckPlace(R, z, P(1, 1, 1)), PcAudOff);
    EXPECT_EQ(CheckPlace(R, z, P(1, 1, 2)), PcOk);
}

TEST_P(Constraints, NoRoomLessonIsNeverWithoutARoom) {
    for (const bool byType : {true, false}) {
        C = TConstraints{};
        if (byType)
            C.NoRoomTZ.insert(K("Физ"));
        else
            C.NoRoomPred.insert({K("ИС-11"), K("Мат")});
        // Every room taken at the hour.
        R.Zan.Clear();
        B.Place({.Gr = "ИС-12", .Aud = "101", .Time = P(1, 1, 1)});
        B.Place({.Gr = "ИС-12", .Pg = 2, .Aud = "102", .Time = P(1, 1, 1)});
        B.Place({.Gr = "ИС-13", .Aud = "103", .Time = P(1, 1, 1)});
        TZanRec z =
            LessonRecord({.Gr = "ИС-11", .Pred = "Мат", .Num = 1, .TZ = byType ? "Физ" : "Зан"});
        EXPECT_EQ(CheckPlace(R, z, P(1, 1, 1)), PcOk) << byType;
        EXPECT_EQ(PlaceZan(R, z, P(1, 1, 1)), PcOk) << byType;
        const int k = R.FindZan(LessonKey("ИС-11", "Мат", 1, 1));
        EXPECT_TRUE(R.Zan[k].Aud.Empty()) << byType;
        EXPECT_FALSE(LessonWithoutAud(R, k)) << byType;
    }
}

// The global run and the improvement pass leave every lesson off the cells
// of its unavailable teacher and group, and out of unavailable rooms.
TEST_P(Constraints, OptimizerAndImprovementPassHonourThem) {
    // П1 teaches only on days 4..6; ИС-12 is away on day 1.
    for (int d = 1; d <= 3; ++d)
        for (int h = 1; h <= 8; ++h)
            Off(C.PrepOff, "П1", 0, d, h);
    for (int h = 1; h <= 8; ++h)
        Off(C.GrOff, "ИС-12", 0, 1, h);
    Off(C.AudOff, "101", 0, 4, 1);
    C.PrepDayMax[K("П1")] = 2;
    for (int n = 1; n <= 6; ++n) {
        B.Append({.Gr = "ИС-11", .Num = n, .Prep = "П1"});
        B.Append({.Gr = "ИС-12", .Num = n, .Prep = "П2"});
    }
    auto verify = [&](const char* when) {
        std::map<std::pair<int, int>, int> prepDay;
        for (int k = 1; k <= R.ZanCount(); ++k) {
            const TZanRec& z = R.Zan[k];
            ASSERT_TRUE(z.Time.Defined()) << when << " " << k;
            if (z.Prep == K("П1")) {
                EXPECT_GE(z.Time.Day, 4) << when;
                ++prepDay[{z.Time.Ned, z.Time.Day}];
            }
            if (z.Gr == K("ИС-12")) {
                EXPECT_NE(z.Time.Day, 1) << when;
            }
            if (z.Aud == K("101")) {
                EXPECT_FALSE(z.Time.Day == 4 && z.Time.Hour == 1) << when;
            }
        }
        for (const auto& [day, n] : prepDay)
            EXPECT_LE(n, 2) << when;
    };
    OptimRasGlobal(R);
    verify("global");
    TImproveOptions opt;
    opt.Work = 20000;
    ImproveRas(R, opt);
    verify("improve");
}

// The problems panel and the statistics count a lesson that breaks a
// constraint where it stands, and never a no-room lesson as without a room.
TEST_P(Constraints, StatisticsCountBrokenConstraints) {
    B.Place({.Gr = "ИС-11", .Num = 1, .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-11", .Num = 2, .Prep = "П2", .Time = P(1, 1, 2)});
    const TGrStat before = GrStat(R, K("ИС-11"));
    EXPECT_EQ(before.AudErr, 1); // lesson 2 has no room
    C.NoRoomPred.insert({K("ИС-11"), K("Мат")});
    EXPECT_EQ(GrStat(R, K("ИС-11")).AudErr, 0);
    Off(C.PrepOff, "П1", 0, 1, 1);
    Off(C.AudOff, "101", 1, 1, 1);
    C.NoRoomPred.clear();
    C.NoRoomTZ.insert(K("Физ")); // keeps the constraints non-empty, binds nothing here
    const TGrStat after = GrStat(R, K("ИС-11"));
    EXPECT_EQ(after.PrepErr, before.PrepErr + 1);
    EXPECT_EQ(after.AudErr, 2);
    EXPECT_EQ(PrepStat(R, K("П1")).Errors, 1);
    EXPECT_EQ(AudStat(R, K("101")).Errors, 1);
    EXPECT_EQ(OwnPlaceCheck(R, R.FindZan(LessonKey("ИС-11", "Мат", 1, 1))), PcPrepOff);
}
