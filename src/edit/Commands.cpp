#include "edit/Commands.h"

#include "model/StepNames.h"

#include "engine/Buffer.h"
#include "engine/History.h"
#include "engine/Moves.h"
#include "engine/Optimizer.h"
#include "engine/Rooms.h"
#include "model/Cp1251.h"

namespace Command {

namespace {

std::string GroupName(std::string_view gr) {
    return U8(std::string(CutKey<7>(gr)));
}

// The stored lesson with the key of lesson changed by change, as one step;
// nothing when the lesson is not stored.
template <class Change>
void ChangeLesson(TRaspisaniy& ras, const TZanRec& lesson, const char* name, Change change) {
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return;
    TRasEdit step(ras, name, RcLessons);
    TZanRec z = ras.Zan[k];
    change(z);
    ras.SetZan(z);
    ras.CurZan = z;
}

} // namespace

std::unique_ptr<TRasEdit> Step(TRaspisaniy& ras, const std::string& name) {
    return std::make_unique<TRasEdit>(ras, name);
}

void NewSchedule(TRaspisaniy& ras, bool typical) {
    // One scope around the new schedule and what it keeps: the window hears
    // of it when it is complete, not before the view option is back.
    TRasEdit scope(ras, "", RcDocument);
    // "Подробности" is the window's view option, not a property of one
    // schedule.
    const bool details = ras.ShowDetails;
    ras.NewRas(typical);
    ras.ShowDetails = details;
}

void Move(TRaspisaniy& ras, const TCellGr& a, const TCellGr& b, int level) {
    TRasEdit step(ras, StepName::Move, RcLessons);
    MoveZan(ras, a, b, level);
}

void SwapWithBuffer(TRaspisaniy& ras, const TZanRec& lesson) {
    TRasEdit step(ras, StepName::SwapWithBuffer, RcLessons);
    SwapBuf(ras, lesson);
}

void SetFixed(TRaspisaniy& ras, const TZanRec& lesson, bool fixed) {
    ChangeLesson(ras, lesson, fixed ? StepName::Fix : StepName::Unfix,
                 [&](TZanRec& z) { z.Fix = fixed; });
}

void Unplace(TRaspisaniy& ras, const TZanRec& lesson) {
    ChangeLesson(ras, lesson, StepName::Unplace, [](TZanRec& z) { z.Time = UndefinedTime; });
}

void SetConducted(TRaspisaniy& ras, const TZanRec& lesson, bool conducted) {
    ChangeLesson(ras, lesson, conducted ? StepName::Conducted : StepName::NotConducted,
                 [&](TZanRec& z) { z.History = conducted; });
}

void ClearRoom(TRaspisaniy& ras, const TZanRec& lesson) {
    ChangeLesson(ras, lesson, StepName::ClearRoom, [](TZanRec& z) { z.Aud.Clear(); });
}

void SetRoom(TRaspisaniy& ras, const TZanRec& lesson, const TStr<10>& room) {
    ChangeLesson(ras, lesson, StepName::SetRoom, [&](TZanRec& z) { z.Aud = room; });
}

void SetTeacher(TRaspisaniy& ras, const TZanRec& lesson, const TStr<14>& teacher) {
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return;
    const int stream = ras.Zan[k].Potok.Empty() ? -1 : ras.FindPotok(ras.Zan[k].Potok);
    if (stream < 0) {
        ChangeLesson(ras, lesson, StepName::SetTeacher, [&](TZanRec& z) { z.Prep = teacher; });
        return;
    }
    TRasEdit step(ras, StepName::SetTeacher, RcLessons | RcLists);
    TPotokRec s = ras.Potok[static_cast<size_t>(stream)];
    s.Prep = teacher;
    ras.EditPotokRec(s); // every lesson of the stream takes the teacher
    const int now = ras.FindZan(lesson);
    if (now >= 0)
        ras.CurZan = ras.Zan[now];
}

void AssignRoom(TRaspisaniy& ras, const TZanRec& lesson) {
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return;
    TRasEdit step(ras, StepName::SetRoom, RcLessons);
    AssignAud(ras, ras.Zan[k]);
    const int now = ras.FindZan(lesson);
    if (now >= 0)
        ras.CurZan = ras.Zan[now];
}

void OptimizeGroup(TRaspisaniy& ras, std::string_view gr, const TOptimOptions& opt) {
    TRasEdit step(ras, StepName::OptimizeGroup(GroupName(gr)), RcLessons);
    OptimRasGr(ras, gr, opt);
}

void OptimizeAll(TRaspisaniy& ras, const TOptimOptions& opt) {
    TRasEdit step(ras, StepName::OptimizeAll, RcLessons);
    OptimRasAll(ras, opt);
}

void OptimizeGlobal(TRaspisaniy& ras, const TOptimOptions& opt) {
    TRasEdit step(ras, StepName::OptimizeGlobal, RcLessons);
    OptimRasGlobal(ras, opt);
}

TImproveResult Improve(TRaspisaniy& ras, const TImproveOptions& opt) {
    // The pass writes its result into the step once, also when stopped.
    TRasEdit step(ras, StepName::Improve);
    return ImproveRas(ras, opt);
}

void AssignRoomsGroup(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit step(ras, StepName::AssignRoomsGroup(GroupName(gr)), RcLessons);
    AssignAudGr(ras, gr);
}

void ClearGroup(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit step(ras, StepName::ClearGroup(GroupName(gr)), RcLessons);
    ClearRasGr(ras, gr);
}

void DeleteGroup(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit step(ras, StepName::DeleteGroup(GroupName(gr)), RcLists);
    ras.DelGr(gr);
}

void DeleteTeacher(TRaspisaniy& ras, std::string_view kod) {
    TRasEdit step(ras, StepName::DeleteTeacher(U8(ras.PrepFIO(kod))), RcLists);
    ras.DelPrep(kod);
}

void MarkConducted(TRaspisaniy& ras, std::string_view gr, const TTimePos& begin,
                   const TTimePos& end, int mode) {
    TRasEdit step(ras, StepName::MarkConducted, RcLessons);
    HistoryMark(ras, gr, begin, end, mode);
}

void Undo(TRaspisaniy& ras) {
    ras.Undo();
}

void Redo(TRaspisaniy& ras) {
    ras.Redo();
}

} // namespace Command
