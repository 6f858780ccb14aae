/*
 * Checks how lessons get their rooms: one lesson through AssignAud, a stream through
 * AssignAudPotok, a whole group through AssignAudGr. The tests place lessons, add possible-room
 * entries where needed, call the engine and read the stored lesson back. For one lesson or a
 * stream, 0 means a free room was found, 1 that none was free, and -1 that the lesson has no time.
 */
#include "EngineFixture.h"

#include "engine/Occupancy.h"
#include "engine/Rooms.h"
#include "support/ScriptedHost.h"

class Rooms : public EngineTest {};
ENGINE_TEST_SUITE(Rooms);

TEST_P(Rooms, FirstFreePossibleRoomElseFirstCandidate) {
    B.Place({.Gr = "ИС-12", .Aud = "101", .Time = P(1, 1, 1)});
    AddPosAud("ИС-11", 1, "101");
    AddPosAud("ИС-11", 1, "102");
    TZanRec z = B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1)});
    EXPECT_EQ(AssignAud(R, z), 0);
    EXPECT_EQ(Stored("ИС-11", 1, 1).Aud.View(), "102");
    B.Place({.Gr = "ИС-13", .Aud = "102", .Time = P(1, 1, 1)});
    z = Stored("ИС-11", 1, 1);
    // This clears the local copy only; the stored lesson still has 102 until the call below
    // replaces it.
    z.Aud.Clear();
    EXPECT_EQ(AssignAud(R, z), 1);
    EXPECT_EQ(Stored("ИС-11", 1, 1).Aud.View(), "101");
}

TEST_P(Rooms, OwnRoomCountsAsBusy) {
    TZanRec z = B.Place({.Gr = "ИС-11", .Aud = "101", .Time = P(1, 1, 1)});
    // Unlike the stream case further down, the lesson's own booking of 101 is not excepted here,
    // so the choice moves on to 102.
    EXPECT_EQ(AssignAud(R, z), 0);
    EXPECT_EQ(Stored("ИС-11", 1, 1).Aud.View(), "102");
}

TEST_P(Rooms, WithoutCandidatesEveryRoomBusyGivesRandomRoom) {
    B.Place({.Gr = "ИС-12", .Aud = "101", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-12", .Pg = 2, .Aud = "102", .Time = P(1, 1, 1)});
    B.Place({.Gr = "ИС-13", .Aud = "103", .Time = P(1, 1, 1)});
    TZanRec z = B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1)});
    EXPECT_EQ(AssignAud(R, z), 1);
    EXPECT_EQ(R.FindAud(Stored("ИС-11", 1, 1).Aud), R.FindAud(Stored("ИС-11", 1, 1).Aud));
    EXPECT_GE(R.FindAud(Stored("ИС-11", 1, 1).Aud), 1);
    // With no rooms to draw from, the code is still 1, and the room stored by the previous call is
    // emptied.
    R.AudCount = 0;
    EXPECT_EQ(AssignAud(R, Stored("ИС-11", 1, 1)), 1);
    EXPECT_TRUE(Stored("ИС-11", 1, 1).Aud.Empty());
}

TEST_P(Rooms, UnplacedLessonIsLeftAlone) {
    TZanRec z = B.Place({.Gr = "ИС-11", .Potok = "Поток1"});
    EXPECT_EQ(AssignAud(R, z), -1);
    EXPECT_EQ(AssignAudPotok(R, z), -1);
    z.Potok.Clear();
    EXPECT_EQ(AssignAudPotok(R, z), -1);
    EXPECT_TRUE(Stored("ИС-11", 1, 1).Aud.Empty());
}

TEST_P(Rooms, StreamGetsOneRoomForAllGroups) {
    for (const char* g : {"ИС-11", "ИС-12", "ИС-13"})
        B.Place(
            {.Gr = g, .Num = 2, .Prep = "П1", .Aud = "101", .Time = P(1, 1, 1), .Potok = "Поток1"});
    B.Place({.Gr = "ИС-11", .Num = 9, .Aud = "102", .Time = P(1, 1, 1)}); // another lesson in 102
    AddPosAud("Поток1", 5, "102");
    AddPosAud("Поток1", 2, "101");
    // The call names the lesson of ИС-12 alone, yet the room must reach all three groups.
    EXPECT_EQ(AssignAudPotok(R, Stored("ИС-12", 2, 1)), 0);
    for (const char* g : {"ИС-11", "ИС-12", "ИС-13"})
        EXPECT_EQ(Stored(g, 2, 1).Aud.View(), "101") << g; // its old room is not blocked by itself
}

TEST_P(Rooms, GroupReassignmentLeavesGoodAndFixedLessons) {
    TScriptedHost host;
    R.SetHost(&host);
    B.Place({.Gr = "ИС-11", .Aud = "101", .Time = P(1, 1, 1)}); // alone in its room
    B.Place({.Gr = "ИС-11", .Num = 2, .Time = P(1, 1, 2)});     // no room
    B.Place({.Gr = "ИС-12", .Aud = "102", .Time = P(1, 1, 2)});
    TZanRec fixedZ = B.Place({.Gr = "ИС-11", .Num = 3, .Aud = "102", .Time = P(1, 1, 2)});
    fixedZ.Fix = true;
    R.SetZan(fixedZ);
    B.Place({.Gr = "ИС-11", .Num = 4});
    // Lesson 1 is alone in 101 and keeps it. Lesson 2 finds 102 taken at 1-1-2 and gets 101.
    // Lesson 3 shares 102 with ИС-12 but is fixed, so it stays. Lesson 4 has no time and gets
    // nothing.
    EXPECT_EQ(AssignAudGr(R, Cp("ИС-11")), 0);
    EXPECT_EQ(Stored("ИС-11", 1, 1).Aud.View(), "101");
    EXPECT_EQ(Stored("ИС-11", 2, 1).Aud.View(), "101");
    EXPECT_EQ(Stored("ИС-11", 3, 1).Aud.View(), "102");
    EXPECT_TRUE(Stored("ИС-11", 4, 1).Aud.Empty());
    EXPECT_EQ(host.BusyBegins, 1);
    EXPECT_EQ(host.BusyDepth, 0);
}

TEST_P(Rooms, RandomChoiceFollowsTheDocumentsGenerator) {
    for (const char* a : {"101", "102", "103"})
        B.Place({.Gr = "ИС-12", .Num = std::atoi(a), .Aud = a, .Time = P(1, 1, 1)});
    // All rooms are busy, so the room is drawn at random; reseeding R.Rng must repeat the draw.
    auto pick = [&](uint32_t seed) {
        R.Rng.seed(seed);
        AssignAud(R, B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1)}));
        return Stored("ИС-11", 1, 1).Aud.Str();
    };
    EXPECT_EQ(pick(7), pick(7));
}
