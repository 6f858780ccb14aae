#pragma once
// The plan of one optimization run: the weights of the lessons, the lessons of
// each round in list order, and for every lesson the positions of the lessons
// its search reads (itself, its predecessor, its subgroup-1 lesson, the copies
// of its stream), worked out once per run so that the search never scans the
// lesson list. Positions stay valid during the rounds: a run neither adds nor
// removes lessons after its weights are computed.

#include "model/Raspisaniy.h"

#include <string>
#include <utility>
#include <vector>

struct TOptimPlan {
    int M = 0; // the number of rounds
    // (round, position) in the order of treatment: by round, then list order.
    std::vector<std::pair<int, int>> Order;
    // Per lesson position (0 where the run does not treat the lesson):
    std::vector<int> Self; // the first lesson with this lesson's key
    std::vector<int> Prev; // the first lesson numbered Num - 1 (same group, subject, subgroup)
    std::vector<int> Glue; // the first subgroup-1 lesson of the same group, subject and number
    // The lessons of one group, subject and subgroup by number: Series[s][j] is
    // the first lesson numbered j (0 = none), for j = 1..K, K being the count
    // of the subject's subgroup-1 lessons, the numbers the order check reads.
    std::vector<std::vector<int>> Series;
    std::vector<int> SeriesOf; // per lesson position: its series, -1 where untreated
    // Positions of every main lesson of one stream and number, in list order
    // (Copies[c]), and per lesson position the copies of its stream and number
    // (-1 for a lesson without a stream).
    std::vector<std::vector<int>> Copies;
    std::vector<int> CopiesOf;
};

// Deletes the lessons without a group or a subject or numbered above the
// curriculum editor rows (MaxUpRows),
// releases nothing, weighs the lessons of the group and plans their run.
TOptimPlan PlanGroupRun(TRaspisaniy& ras, std::string_view gr);
// Weighs every lesson and plans the global run. Deletes nothing.
TOptimPlan PlanGlobalRun(TRaspisaniy& ras);
