#pragma once
// The planner's list of problems of a schedule: unplaced lessons, teachers and
// rooms booked twice, placed lessons without a room, and placed lessons whose
// placement check at their own position is not 0. A double booking is counted
// for every lesson whose teacher (room) cell has two or more entries in any
// hour the lesson covers, as the statistics count it.

#include "engine/Placement.h"
#include "model/Raspisaniy.h"

#include <string>
#include <vector>

enum class TProblemKind { Unplaced, PrepTwice, AudTwice, NoAud, BadCheck };
inline constexpr int ProblemKindCount = 5;

// One problem of one lesson (its position in the list).
struct TProblem {
    TProblemKind Kind = TProblemKind::Unplaced;
    int Lesson = 0;
    int Code = PcOk; // the placement check of a BadCheck problem
};

// The problems in list order of their lessons. The lessons are only read: the
// own-position check leaves each lesson's unit out of its queries (an index of
// the possible rooms is installed while the list is made).
std::vector<TProblem> FindProblems(TRaspisaniy& ras);

// The caption of a kind (UTF-8).
std::string ProblemKindTitle(TProblemKind kind);

// Whether a problem concerns the group (mode 0), teacher (1) or room (2) of
// that name (code page 1251).
bool ProblemConcerns(const TRaspisaniy& ras, const TProblem& p, int mode, const std::string& name);
