// The problems list against the statistics of every group and the placement
// check at each lesson's own position.

#include "EngineFixture.h"

#include "engine/Occupancy.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"
#include "engine/Problems.h"

#include <map>

namespace {

class ProblemsTest : public EngineTest {
protected:
    // A schedule with one problem of every kind and one clean lesson:
    // ИС-11/1 unplaced; ИС-11/2 and ИС-12/1 share teacher П2 and room 101 at
    // 1-1-1; ИС-12/2 placed without a room; ИС-13/1 clean.
    void Build() {
        B.Place({.Gr = "ИС-11", .Pg = 0, .Prep = "П1", .Aud = "101"});
        B.Place({.Gr = "ИС-11", .Num = 2, .Pg = 0, .Prep = "П2", .Aud = "101", .Time = P(1, 1, 1)});
        B.Place({.Gr = "ИС-12", .Pg = 0, .Prep = "П2", .Aud = "101", .Time = P(1, 1, 1)});
        B.Place({.Gr = "ИС-12", .Num = 2, .Pg = 0, .Prep = "П3", .Time = P(1, 2, 1)});
        B.Place({.Gr = "ИС-13", .Pg = 0, .Prep = "П1", .Aud = "103", .Time = P(1, 3, 1)});
    }
    static int Count(const std::vector<TProblem>& ps, TProblemKind kind, const std::string& gr,
                     const TRaspisaniy& r) {
        int n = 0;
        for (const TProblem& p : ps)
            n += p.Kind == kind && r.Zan[p.Lesson].Gr == CutKey<7>(gr);
        return n;
    }
};

TEST_P(ProblemsTest, EveryKindFoundOnce) {
    Build();
    const std::vector<TProblem> ps = FindProblems(R);
    std::map<TProblemKind, int> kinds;
    for (const TProblem& p : ps)
        ++kinds[p.Kind];
    EXPECT_EQ(kinds[TProblemKind::Unplaced], 1);
    EXPECT_EQ(kinds[TProblemKind::PrepTwice], 2);
    EXPECT_EQ(kinds[TProblemKind::AudTwice], 2);
    EXPECT_EQ(kinds[TProblemKind::NoAud], 1);
    // The two lessons booked together fail their own check (teacher busy).
    EXPECT_EQ(kinds[TProblemKind::BadCheck], 2);
    for (const TProblem& p : ps)
        EXPECT_NE(R.Zan[p.Lesson].Gr, CutKey<7>(Cp("ИС-13")));
}

// Each group's statistics count the same lessons as the list: time errors are
// the unplaced lessons, room errors the unplaced, roomless and double-booked
// ones, teacher errors (every lesson has a teacher) the unplaced and double-booked.
TEST_P(ProblemsTest, AgreesWithStatisticsAndCheckAfterEdits) {
    Build();
    auto verify = [&] {
        const std::vector<TProblem> ps = FindProblems(R);
        for (const char* g : {"ИС-11", "ИС-12", "ИС-13"}) {
            const std::string gr = Cp(g);
            const TGrStat s = GrStat(R, gr);
            const int unplaced = Count(ps, TProblemKind::Unplaced, gr, R);
            EXPECT_EQ(s.TimeErr, unplaced) << g;
            EXPECT_EQ(s.AudErr, unplaced + Count(ps, TProblemKind::NoAud, gr, R) +
                                    Count(ps, TProblemKind::AudTwice, gr, R))
                << g;
            EXPECT_EQ(s.PrepErr, unplaced + Count(ps, TProblemKind::PrepTwice, gr, R)) << g;
        }
        for (int k = 1; k <= R.ZanCount(); ++k) {
            const int code = OwnPlaceCheck(R, k);
            int listed = 0;
            for (const TProblem& p : ps)
                if (p.Lesson == k && p.Kind == TProblemKind::BadCheck) {
                    ++listed;
                    EXPECT_EQ(p.Code, code);
                }
            EXPECT_EQ(listed, code > 0 ? 1 : 0) << k;
        }
    };
    verify();
    // Move the second double-booked lesson away, place the unplaced one over
    // the clean lesson's teacher, and take a room away.
    TZanRec z = Stored("ИС-12", 1, 0);
    z.Time = P(1, 4, 1);
    R.SetZan(z);
    z = Stored("ИС-11", 1, 0);
    z.Time = P(1, 3, 1);
    R.SetZan(z);
    z = Stored("ИС-13", 1, 0);
    z.Aud = TStr<10>{};
    R.SetZan(z);
    verify();
}

TEST_P(ProblemsTest, FilterByGroupTeacherRoom) {
    Build();
    const std::vector<TProblem> ps = FindProblems(R);
    auto n = [&](int mode, const char* name) {
        int c = 0;
        for (const TProblem& p : ps)
            c += ProblemConcerns(R, p, mode, Cp(name));
        return c;
    };
    EXPECT_EQ(n(0, "ИС-12"), 4); // prep, room and check of 12/1, no room of 12/2
    EXPECT_EQ(n(1, "П2"), 6);
    EXPECT_EQ(n(2, "101"), 7);
    EXPECT_EQ(n(2, "103"), 0);
}

TEST_P(ProblemsTest, LeavesTheDocumentAsItWas) {
    Build();
    std::vector<TZanRec> before;
    for (int k = 1; k <= R.ZanCount(); ++k)
        before.push_back(R.Zan[k]);
    FindProblems(R);
    for (int k = 1; k <= R.ZanCount(); ++k) {
        EXPECT_EQ(R.Zan[k].Time, before[static_cast<size_t>(k - 1)].Time);
        EXPECT_EQ(R.Zan[k].Aud, before[static_cast<size_t>(k - 1)].Aud);
    }
}

// A double booking in any hour of a lesson marks every lesson that takes
// part, also the long lesson that started first, and the statistics count the
// same lessons: whatever `cell` shows with two entries in an hour. Two lessons
// of group ИС-11 (teacher П1, room 101) against one of ИС-12 (П1, 101).
TEST_P(ProblemsTest, EveryLessonOfADoubleBookingInAnyOfItsHoursIsFound) {
    struct TCase {
        const char* Label;
        int FirstHour, FirstHours, SecondHour, SecondHours;
        bool Clash;
    } cases[] = {
        {"second hour of a two-hour lesson", 1, 2, 2, 1, true},
        {"last hour of a three-hour lesson", 1, 3, 3, 1, true},
        {"two long lessons overlapping", 1, 2, 2, 2, true},
        {"a long lesson inside a longer one", 1, 4, 2, 2, true},
        {"the same start", 3, 2, 3, 1, true},
        {"one after the other", 1, 2, 3, 2, false},
        {"later lesson of two hours first in the list", 4, 2, 3, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        R.Zan.Clear();
        B.Place({.Gr = "ИС-11",
                 .Pg = 0,
                 .Prep = "П1",
                 .Aud = "101",
                 .Time = P(1, 1, c.FirstHour),
                 .Hours = c.FirstHours});
        B.Place({.Gr = "ИС-12",
                 .Pg = 0,
                 .Prep = "П1",
                 .Aud = "101",
                 .Time = P(1, 1, c.SecondHour),
                 .Hours = c.SecondHours});
        const std::vector<TProblem> ps = FindProblems(R);
        for (const char* g : {"ИС-11", "ИС-12"}) {
            const int expected = c.Clash ? 1 : 0;
            EXPECT_EQ(Count(ps, TProblemKind::PrepTwice, Cp(g), R), expected) << g;
            EXPECT_EQ(Count(ps, TProblemKind::AudTwice, Cp(g), R), expected) << g;
            EXPECT_EQ(GrStat(R, Cp(g)).PrepErr, expected) << g;
            EXPECT_EQ(GrStat(R, Cp(g)).AudErr, expected) << g;
        }
        EXPECT_EQ(PrepStat(R, Cp("П1")).Errors, c.Clash ? 2 : 0);
        EXPECT_EQ(AudStat(R, Cp("101")).Errors, c.Clash ? 2 : 0);
        // What the cell queries show hour by hour.
        bool shown = false;
        for (int h = 1; h <= 8; ++h)
            shown = shown || GetCellPrep(R, Cp("П1"), P(1, 1, h)).Count >= 2;
        EXPECT_EQ(shown, c.Clash);
    }
}

// Lessons of one stream are one entry of their teacher's cell: no double
// booking, however their hours lie.
TEST_P(ProblemsTest, AStreamOverlappingItselfIsNoDoubleBooking) {
    B.Place({.Gr = "ИС-11",
             .Pg = 0,
             .Prep = "П1",
             .Aud = "101",
             .Time = P(1, 1, 1),
             .Hours = 2,
             .Potok = "Поток1"});
    B.Place({.Gr = "ИС-12",
             .Pg = 0,
             .Prep = "П1",
             .Aud = "101",
             .Time = P(1, 1, 2),
             .Hours = 1,
             .Potok = "Поток1"});
    for (const TProblem& p : FindProblems(R)) {
        EXPECT_NE(p.Kind, TProblemKind::PrepTwice) << p.Lesson;
        EXPECT_NE(p.Kind, TProblemKind::AudTwice) << p.Lesson;
    }
    EXPECT_EQ(PrepStat(R, Cp("П1")).Errors, 0);
}

ENGINE_TEST_SUITE(ProblemsTest);

} // namespace
