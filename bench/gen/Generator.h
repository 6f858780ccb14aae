#pragma once
// A deterministic generator of realistic institutions for tests and
// benchmarks: Russian names for groups, subjects, teachers and rooms, field
// widths and capacities respected. The same options give the same schedule.

#include "model/Raspisaniy.h"

#include <cstdint>

struct TGenOptions {
    uint32_t Seed = 1;
    int Groups = 5;
    int Weeks = 2;
    bool Typical = false;
    int Teachers = 20;
    int Rooms = 15;
    int SubjectsPerGroup = 4; // the subject list holds at most MaxPred in all
    int LessonsPerSubject = 6;
    int Streams = 2; // streams shared by several groups
    // Streams beyond the first three groups: each three groups share their
    // subjects' streams while streams last (otherwise only the first three).
    bool StreamsInEveryBlock = false;
    int SubgroupShare = 20; // percent of lesson numbers split into two subgroups
    bool PossibleRooms = true;
    int FixedShare = 5;  // percent of lessons fixed at a position
    int PlacedShare = 0; // percent of lessons given a position (and room) up front
    int AdditionalLessons = 0;
    // Upper bounds of the main lessons and possible-room entries made (at most
    // the capacities), so that a preset keeps its size when they grow.
    int LessonCap = MaxZan;
    int PosAudCap = MaxPosAud;
    // Placed lessons never overlap: no group, teacher or room is booked twice,
    // the day and week limits hold, and a subject's lessons keep their order.
    // Stream lessons stay unplaced. Without it the positions are random and may
    // overlap (enough for query benchmarks).
    bool Consistent = false;
    // With Consistent: each placed (or fixed) lesson starts no earlier than
    // its number's share of the grid (lesson N of K at (N - 1) / K of the
    // way), as the optimizer spreads a subject, so that the fixed lessons
    // never leave the earlier lessons of their subject too little room.
    bool SpreadByNumber = false;
    // Planted (Planted.h): the lessons are derived from a complete
    // conflict-free timetable built first, in which every group teaches
    // between PlantedLoadMin and PlantedLoadMax percent of each week's limit.
    // LessonsPerSubject, SubgroupShare, PlacedShare, AdditionalLessons and
    // Consistent do not apply; KeepPlanted leaves every lesson where the
    // timetable has it (to check the timetable itself).
    bool Planted = false;
    int PlantedLoadMin = 90;
    int PlantedLoadMax = 97;
    bool KeepPlanted = false;
    // With Planted: every group's day in the timetable is one block of
    // consecutive hours (no gaps), so a complete timetable without group
    // gaps exists.
    bool PlantedCompact = false;
    // With Planted: constraints the timetable keeps (Planted.h): about this
    // percent of every teacher's and room's cells unavailable, a few of every
    // group's, every teacher's daily maximum.
    int PlantedOffShare = 0;
};

// A tiny institution, a medium one (10 groups, 8 weeks) and the full
// capacity of the former, smaller table of capacities (50 groups, 200
// teachers, 100 rooms, 40 weeks, 100000 lessons): the baseline against which
// the benchmarks measure the larger lists.
TGenOptions TinyInstance(uint32_t seed = 1);
TGenOptions MediumInstance(uint32_t seed = 1);
// The planted medium institution whose timetable has no group gaps.
TGenOptions PlantedCompactInstance(uint32_t seed = 1);
TGenOptions FullInstance(uint32_t seed = 1);
// A large college in one schedule: 150 groups, 400 teachers, 150 rooms, 40
// streams, 1950 group subjects, 17 weeks through, about 37000 lessons.
TGenOptions LargeCollegeInstance(uint32_t seed = 1);
// The full capacity of the model (Capacities.h): 500 groups, 2000 teachers,
// 1000 rooms, 2000 streams, 20000 subjects, 53 weeks, 500000 main and 50000
// additional lessons, 100000 possible-room entries.
TGenOptions CapacityInstance(uint32_t seed = 1);
// A tight medium institution: the medium one with about 92% of every group's
// week limits taken by its lessons, few rooms (12 for 10 groups), and fixed
// lessons spread consistently over the grid. Every lesson fits on its own,
// but the greedy optimization leaves a few percent unplaced or without a room.
TGenOptions TightMediumInstance(uint32_t seed = 1);
// An over-full medium institution: the tight one with more lessons (21 a
// subject) than its rooms (11) can take: some lessons cannot be placed at all.
TGenOptions OverfullMediumInstance(uint32_t seed = 1);
// A planted medium institution: 10 groups, 8 weeks, every group at 90-97% of
// its week limits, rooms and teachers nearly as busy, a complete schedule
// existing by construction; the greedy optimization leaves lessons unplaced.
TGenOptions PlantedMediumInstance(uint32_t seed = 1);
// The planted medium institution with more teachers and rooms (about 70% of
// their hours busy), a fifth of every teacher's and room's cells unavailable
// and the other constraints the timetable keeps: a complete schedule that
// honours every constraint exists.
TGenOptions PlantedConstrainedInstance(uint32_t seed = 1);

// Fills ras (which is reset first) with a generated institution.
void GenerateInstitution(TRaspisaniy& ras, const TGenOptions& opt);
