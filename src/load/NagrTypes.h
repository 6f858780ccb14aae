#pragma once
// Records and lists of the teaching-load computations. The load is never
// stored: every figure is computed from the lesson lists when it is asked for.

#include <string>
#include <vector>

// The hour summary of one subject of one group. Fields ending in 1 are the
// unscaled figures of the main lessons; the others are scaled to the whole
// run of the subject in a typical schedule.
struct TPredNagr {
    int KolZan = 0;
    int HourZan = 0;
    int KolZan1 = 0;
    int HourZan1 = 0;
    int HourDop = 0;
    int KolDop = 0;
    int HourAll = 0;
    int KolAll = 0;
    int Ned = 0;
    int HourPrep1 = 0;
    int HourNoPrep1 = 0;
    int HourPrep = 0;
    int HourNoPrep = 0;
    int HourDopPrep = 0;
    int HourDopNoPrep = 0;
    int MaxPg = 0;
    friend bool operator==(const TPredNagr&, const TPredNagr&) = default;
};

// Total, main-lesson and additional-lesson hours of one figure.
struct TNagrTriplet {
    int Sum = 0;
    int Osn = 0;
    int Dop = 0;
    friend bool operator==(const TNagrTriplet&, const TNagrTriplet&) = default;
};

// The load figures of one lesson type.
struct TNagrRec {
    TNagrTriplet Vsego;  // hours of the lessons
    TNagrTriplet Raspr;  // hours of lessons with an existing teacher
    TNagrTriplet Ost;    // hours of lessons without one
    TNagrTriplet Prov;   // hours of conducted lessons
    TNagrTriplet Plan;   // hours of lessons placed before the reference date
    TNagrTriplet NeProv; // hours of lessons not conducted
    friend bool operator==(const TNagrRec&, const TNagrRec&) = default;
};

// Element t (1..TZCount) holds lesson type t, element 0 the sum of all types.
using TNagrTable = std::vector<TNagrRec>;

// Caller-owned ordered text lists (code page 1251); parallel lists have one
// entry per result row at the same index.
using TStrings = std::vector<std::string>;

// The teacher code that stands for every teacher in NagrPrep (UTF-8).
inline constexpr const char* AllPrepText = "Все педагоги";
// The display name of the missing teacher in PrepListPred (UTF-8).
inline constexpr const char* NoPrepText = "Неопределен";
