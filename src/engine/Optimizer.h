#pragma once
// Automatic optimization: a greedy single pass over the lessons of one group,
// of every group in turn, or of all lessons at once. Lessons are taken in
// rounds by weight (spreading each subject's lessons evenly), in list order
// within a round, and each one walks the hour grid forward from the start of
// its subject's previous lesson: first strictly (a free room is required), then
// leniently (only the room may be missing). Fixed lessons keep their place.

#include "model/Raspisaniy.h"

#include <string_view>

// What a run did; read by the command line and the benchmarks.
struct TOptimStats {
    long long Tries = 0;   // placement attempts of a lesson or a stream
    long long Checks = 0;  // placement checks of single lessons they made (a stream try
                           // checks every copy of the stream lesson)
    long long Skipped = 0; // tries of hours passed over after a refusal that holds for
                           // the rest of the day or week: counted in Tries and Checks
                           // as the hour-by-hour walk counts them, but not checked
    int Searched = 0;      // lessons searched for (not fixed)
    int Strict = 0;        // found a cell with a free room
    int Lenient = 0;       // placed where only a free room is missing
    int Glued = 0;         // subgroup lessons that took their subgroup-1 lesson's time
    int Unplaced = 0;      // searched, but no cell was found
};

struct TOptimOptions {
    // Before a stream lesson is searched, its copies that earlier searches left
    // in the other groups of the stream are released, so that they do not block
    // the stream itself. Switched off only to measure what it changes.
    bool ReleaseStreamCopies = true;
    // A walk ends where every further cell would break the order of the
    // subject's lessons, instead of checking each of them. The result is the
    // same; switched off only to show that.
    bool EndHopelessWalks = true;
    // After a refusal that holds for every later hour of the day (the lesson
    // does not fit into the day, or the group's day limit is reached) or of
    // the week (the group's week limit), the walk goes on at the next day or
    // week instead of checking each of those hours. The result is the same;
    // switched off only to show that and to measure it.
    bool SkipRefusedDays = true;
    // Counters of the run, when wanted.
    TOptimStats* Stats = nullptr;
};

// Releases the lessons of one group (or of all groups): an unfixed lesson loses
// its time, room and weight; a fixed lesson with a valid time keeps it; a fixed
// lesson without a valid time is released and loses its fixed mark.
void ClearRasGr(TRaspisaniy& ras, std::string_view gr);
void ClearRasAll(TRaspisaniy& ras);

// Optimizes one group; answers the group's readiness percentage afterwards.
int OptimRasGr(TRaspisaniy& ras, std::string_view gr, const TOptimOptions& opt = {});
// Optimizes every group in list order.
void OptimRasAll(TRaspisaniy& ras, const TOptimOptions& opt = {});
// Optimizes all lessons together.
void OptimRasGlobal(TRaspisaniy& ras, const TOptimOptions& opt = {});
