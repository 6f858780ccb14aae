#include "edit/Commands.h"

#include "model/StepNames.h"

#include "engine/Buffer.h"
#include "engine/History.h"
#include "engine/Moves.h"
#include "engine/Optimizer.h"
#include "engine/Rooms.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"

namespace Command {

namespace {

std::string GroupName(std::string_view gr) {
    return U8(std::string(CutKey<7>(gr)));
}

// The stored lesson with the key of lesson changed by change, as one step,
// and given back as stored; nothing when the lesson is not stored.
template <class Change>
std::optional<TZanRec> ChangeLesson(TRaspisaniy& ras, const TZanRec& lesson, const char* name,
                                    Change change) {
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return std::nullopt;
    TRasEdit step(ras, name, RcLessons);
    TZanRec z = ras.Zan[k];
    change(z);
    ras.SetZan(z);
    return z;
}

// The lesson with the key of lesson as stored now, if it is.
std::optional<TZanRec> StoredNow(const TRaspisaniy& ras, const TZanRec& lesson) {
    const int now = ras.FindZan(lesson);
    if (now < 0)
        return std::nullopt;
    return ras.Zan[now];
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

void Move(TRaspisaniy& ras, const TCellGr& a, const TCellGr& b, int level, unsigned passing) {
    TRasEdit step(ras, StepName::Move, RcLessons);
    MoveZan(ras, a, b, level, passing);
}

void SwapWithBuffer(TRaspisaniy& ras, const TZanRec& lesson) {
    TRasEdit step(ras, StepName::SwapWithBuffer, RcLessons);
    SwapBuf(ras, lesson);
}

std::optional<TZanRec> SetFixed(TRaspisaniy& ras, const TZanRec& lesson, bool fixed) {
    return ChangeLesson(ras, lesson, fixed ? StepName::Fix : StepName::Unfix,
                        [&](TZanRec& z) { z.Fix = fixed; });
}

std::optional<TZanRec> Unplace(TRaspisaniy& ras, const TZanRec& lesson) {
    return ChangeLesson(ras, lesson, StepName::Unplace, [](TZanRec& z) { z.Time = UndefinedTime; });
}

std::optional<TZanRec> SetConducted(TRaspisaniy& ras, const TZanRec& lesson, bool conducted) {
    // A lesson cancelled on its date was not held: the mark would count
    // hours nobody taught.
    if (const int k = ras.FindZan(lesson); conducted && k > 0) {
        const TChangedLesson taught = ChangedLesson(ras, k);
        if (taught.Cancelled)
            throw ERasError("Занятие отменено " + DayText(taught.Planned) +
                            ", отметка о проведении не ставится.");
    }
    return ChangeLesson(ras, lesson, conducted ? StepName::Conducted : StepName::NotConducted,
                        [&](TZanRec& z) { z.History = conducted; });
}

std::optional<TZanRec> ClearRoom(TRaspisaniy& ras, const TZanRec& lesson) {
    return ChangeLesson(ras, lesson, StepName::ClearRoom, [](TZanRec& z) { z.Aud.Clear(); });
}

std::optional<TZanRec> SetRoom(TRaspisaniy& ras, const TZanRec& lesson, const TStr<10>& room) {
    return ChangeLesson(ras, lesson, StepName::SetRoom, [&](TZanRec& z) { z.Aud = room; });
}

std::optional<TZanRec> SetTeacher(TRaspisaniy& ras, const TZanRec& lesson,
                                  const TStr<14>& teacher) {
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return std::nullopt;
    const int stream = ras.Zan[k].Potok.Empty() ? -1 : ras.FindPotok(ras.Zan[k].Potok);
    if (stream < 0) {
        return ChangeLesson(ras, lesson, StepName::SetTeacher,
                            [&](TZanRec& z) { z.Prep = teacher; });
    }
    TRasEdit step(ras, StepName::SetTeacher, RcLessons | RcLists);
    TPotokRec s = ras.Potok[static_cast<size_t>(stream)];
    s.Prep = teacher;
    ras.EditPotokRec(s); // every lesson of the stream takes the teacher
    return StoredNow(ras, lesson);
}

std::optional<TZanRec> AssignRoom(TRaspisaniy& ras, const TZanRec& lesson) {
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return std::nullopt;
    TRasEdit step(ras, StepName::SetRoom, RcLessons);
    AssignAud(ras, ras.Zan[k]);
    return StoredNow(ras, lesson);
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
