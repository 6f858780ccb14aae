#pragma once
// The treatment of one lesson in an optimization round: the single search, the
// stream search, or the room of a fixed lesson.

#include "engine/OptimPlan.h"
#include "engine/Optimizer.h"

struct TOptimRun {
    TRaspisaniy& Ras;
    const TOptimOptions& Opt;
    const TOptimPlan& Plan;
};

// Treats the lesson at position k of the list as it stands now.
void TreatLesson(TOptimRun& run, int k);
