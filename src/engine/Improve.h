#pragma once
// The improvement pass: starting from the schedule as it stands (typically
// after an automatic optimization), it places lessons that are still
// unplaced and gives rooms to placed lessons that have none, by moving other
// lessons that are neither fixed nor conducted (ejection chains: a lesson
// that blocks a cell is taken out and put elsewhere, to a bounded depth; then
// ejection walks, random chains of any length, while the work lasts).
//
// What it never does:
//  - move, place or change a fixed (Fix) or conducted (History) lesson;
//  - leave a lesson it placed, moved or gave a room with a placement check
//    other than 0 at its final start (checked with the lesson itself left
//    out), except code 1 for a lesson that had no room before and for which
//    no room can be found (it then gets no room);
//  - give a room that another lesson holds at any hour of the lesson;
//  - let a lesson that was placed with code 0 end with another code or unplaced;
//  - split a stream lesson: its copies keep one time, room and the stream's
//    teacher in all their groups.
// Objective, in order: fewer unplaced lesson hours, then fewer lessons without
// a room, then the quality measures (Quality.h) in the order of the settings:
// by default group gap hours, teacher gap hours beyond the allowed ones, days
// over the wished length, a subject twice on a day. Nothing ever ends worse
// than at the start (the run ends with the best schedule it found); no step
// makes the unplaced hours or the lessons without a room worse, and a step
// makes a quality measure worse without making an earlier one better only
// as a perturbation or, by a chance that falls as the run goes on, when it
// adds to the first measure (annealing). With groups without gaps as a hard
// rule, group gap hours come first and no step adds one.
//
// The run places and gives rooms first, then works on the quality while its
// work lasts, coming back to the lessons still unplaced on every pass; it
// ends early only when nothing is left to improve or many passes in a row
// found nothing (TImproveStop says which).
//
// The search runs on a private copy of the lessons; the result is written
// back through the lesson store in one edit step, once, at the end (also when
// the host asks to stop, with the best schedule found so far).

#include "engine/Quality.h"
#include "model/Raspisaniy.h"

#include <cstdint>
#include <functional>

// The counts the pass improves.
struct TImproveCounts {
    int Lessons = 0;
    int Unplaced = 0;      // lessons without a valid time
    int UnplacedHours = 0; // their hours
    int NoAud = 0;         // placed lessons without a usable room (OwnCheck.h)
};

struct TImproveOptions {
    uint32_t Seed = 1;
    // The limit of the run in seconds. The run is measured in work units
    // (placement checks and room tests), WorkPerSecond of them per second of
    // the limit, so that the same limit does the same work on every machine;
    // the wall clock ends a run only on a machine too slow to do that work in
    // the limit.
    double Seconds = 10;
    // A limit in work units instead (when above 0): the run does exactly this
    // work and never reads the clock, so that it is the same on every
    // machine and under any load (the tests' limit).
    long long Work = 0;
    // Called after every improvement with the current counts (the window's
    // progress line).
    std::function<void(const TImproveCounts&)> OnCounts;
    // The objective's quality part.
    TQualitySettings Quality;
};

// Work units one second of the limit allows: about two thirds of what a
// current desktop core does on a college-size schedule (3.6 million a second
// measured), so that a limit is mostly used while the same limit still does
// the same work on most machines; on a slower machine, or a schedule at full
// capacity (1.6 million a second), the wall clock ends the run at its limit.
constexpr long long ImproveWorkPerSecond = 2500000;

// Why a run ended.
enum class TImproveStop {
    Limit,   // its work was used up
    Time,    // the wall clock ran out first
    Host,    // the host asked to stop
    Done,    // every lesson placed with a room and every measure of the order at 0
    Stalled, // many passes in a row found no improvement
};
// "limit", "time", "host", "done", "stalled" (the command line's JSON).
const char* ImproveStopName(TImproveStop s);
// Its Russian text for the planner (UTF-8).
const char* ImproveStopText(TImproveStop s);

struct TImproveResult {
    TImproveCounts Before, After;
    TQualityTotals QualityBefore, QualityAfter;
    TImproveStop Stop = TImproveStop::Limit;
    double Seconds = 0;    // wall-clock time used
    long long Work = 0;    // work units used
    bool Stopped = false;  // the host asked to stop
    bool TimedOut = false; // the wall clock ended the run
};

TImproveCounts ImproveCounts(const TRaspisaniy& ras);

// The run's limit in work units.
long long ImproveWorkLimit(const TImproveOptions& opt);

// Runs the pass on ras inside the caller's step (edit/Commands.h). Progress
// goes through the host (one step per lesson worked on); the host's
// StopRequested is asked between two lessons.
TImproveResult ImproveRas(TRaspisaniy& ras, const TImproveOptions& opt = {});
