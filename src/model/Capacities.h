#pragma once
// The capacities of the schedule's lists: the one table that every check,
// message, status-bar percentage, the file reader's refusals and the
// benchmarks read. A list is 1-based and holds elements 1..capacity; its
// storage grows with its use (RefList.h), so a large capacity costs nothing
// until the list is filled.

constexpr int MaxNed = 53;        // weeks of the hour grid: a whole year
constexpr int MaxGr = 500;        // groups
constexpr int MaxKat = 100;       // teacher categories
constexpr int MaxPrep = 2000;     // teachers
constexpr int MaxAud = 1000;      // rooms
constexpr int MaxTZ = 100;        // lesson types
constexpr int MaxPotok = 2000;    // streams
constexpr int MaxPred = 20000;    // subjects (group-subject pairs)
constexpr int MaxZan = 500000;    // main lessons
constexpr int MaxDopZan = 50000;  // additional lessons
constexpr int MaxPosAud = 100000; // possible-room entries
constexpr int MaxUpRows = 4000;   // curriculum editor rows, per table
constexpr int MaxUpPosAud = 100;  // possible rooms of one curriculum row
constexpr int MaxSubgroups = 5;   // subgroups of one lesson
constexpr int MaxPotokZan = 50;   // lessons of one stream listed together
