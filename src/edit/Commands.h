#pragma once
// The edit layer: every change a user makes to the schedule, from the main
// window or from tavrilo-cli, goes through one of these functions, each one
// named undo step (model/StepNames.h). The callers never call the engine or
// the load computations to change the document themselves; after the step
// the document reports the change once and the window refreshes from it.
// Queries (the engine's checks, the load tables, the reports) only read.
//
// A dialog session is one step too: the window opens it with one line,
//
//     TRasEdit step(ras, StepName::HourGrid);   // model/RasEdit.h
//
// or Command::Step(ras, StepName::HourGrid), which is the same scope.

#include "engine/Improve.h"
#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "model/Changes.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Command {

// The scope of a step named name (UTF-8): what changes while it lives is one
// undo step.
std::unique_ptr<TRasEdit> Step(TRaspisaniy& ras, const std::string& name);

// ---- the whole document ------------------------------------------------------------
// A new, empty schedule of the given type. It is no undo step (the history
// starts anew), and it keeps the window's view option "Подробности". The
// document reports it once, as it stays.
void NewSchedule(TRaspisaniy& ras, bool typical);

// ---- the grid and the buffer -------------------------------------------------------
// Exchanges the lessons of two cells of a group; refuses (raising the reason)
// when the check code reaches level.
void Move(TRaspisaniy& ras, const TCellGr& a, const TCellGr& b, int level, unsigned passing = 0);
// Puts the lesson into the empty buffer or exchanges it with the buffer's.
void SwapWithBuffer(TRaspisaniy& ras, const TZanRec& lesson);

// ---- one lesson (the lesson popup) ------------------------------------------------
// The stored lesson with the key of lesson gets its fields; each gives back
// the lesson as stored after the change (the window's current lesson follows
// it), nothing when no lesson has that key.
std::optional<TZanRec> SetFixed(TRaspisaniy& ras, const TZanRec& lesson, bool fixed);
std::optional<TZanRec> Unplace(TRaspisaniy& ras, const TZanRec& lesson);
std::optional<TZanRec> SetConducted(TRaspisaniy& ras, const TZanRec& lesson, bool conducted);
std::optional<TZanRec> ClearRoom(TRaspisaniy& ras, const TZanRec& lesson);
std::optional<TZanRec> SetRoom(TRaspisaniy& ras, const TZanRec& lesson, const TStr<10>& room);
// A stream lesson is taught by its stream's teacher in every group: for one,
// the stream gets the teacher and every lesson of the stream with it, as the
// stream editor does.
std::optional<TZanRec> SetTeacher(TRaspisaniy& ras, const TZanRec& lesson, const TStr<14>& teacher);
// The room by the single-lesson rule (for a stream lesson too).
std::optional<TZanRec> AssignRoom(TRaspisaniy& ras, const TZanRec& lesson);

// ---- groups, teachers, the whole schedule ------------------------------------------
// gr: code page 1251, as the document holds it. opt: how the engine runs
// (the command line collects statistics through it).
void OptimizeGroup(TRaspisaniy& ras, std::string_view gr, const TOptimOptions& opt = {});
void OptimizeAll(TRaspisaniy& ras, const TOptimOptions& opt = {});
void OptimizeGlobal(TRaspisaniy& ras, const TOptimOptions& opt = {});
// The improvement pass after an optimization, one step "улучшение расписания"
// (also when the host stops it: the best schedule found so far is kept).
TImproveResult Improve(TRaspisaniy& ras, const TImproveOptions& opt);
void AssignRoomsGroup(TRaspisaniy& ras, std::string_view gr);
void ClearGroup(TRaspisaniy& ras, std::string_view gr);
void DeleteGroup(TRaspisaniy& ras, std::string_view gr);
void DeleteTeacher(TRaspisaniy& ras, std::string_view kod);
// Execution marks of a group (empty: all) between two positions; mode 0
// marks conducted, 1 not conducted, any other inverts.
void MarkConducted(TRaspisaniy& ras, std::string_view gr, const TTimePos& begin,
                   const TTimePos& end, int mode);

// ---- the day-to-day changes of the term (model/Changes.h) -------------------------
// Each is one step; bad input raises ERasError with a Russian message and
// changes nothing. The teacher must exist, From <= To, both dates in the hour
// grid, the hours of a partial absence within the working hours of its days.
void AddAbsence(TRaspisaniy& ras, const TAbsence& a);
// index: 0-based, into ras.Constraints.Changes.Absences.
void RemoveAbsence(TRaspisaniy& ras, size_t index);
// The change of main lesson k (1-based) on its planned date; a stream lesson
// gets it in every group of the stream. The substitute and the room must
// exist, another date must be in the hour grid, another hour must keep the
// lesson within its day's working hours. Unless force, a change whose teacher
// (the substitute, or the planned one at another time) is busy or absent
// then is refused with a message saying so; the window asks first and passes
// force = true. Fields equal to the plan are stored as no change; a change
// that is left empty removes the stored one.
void ChangeLesson(TRaspisaniy& ras, int k, const TLessonChange& change, bool force = false);
// Removes the change of lesson k (and of its stream) on its planned date.
void ClearChange(TRaspisaniy& ras, int k);

// ---- the history -------------------------------------------------------------------
void Undo(TRaspisaniy& ras);
void Redo(TRaspisaniy& ras);

} // namespace Command
