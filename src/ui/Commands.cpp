/*
 * Carries out the user's editing commands on the schedule, most of them as one named step. A
 * command opens a TRasEdit and then calls the engine or the model while that scope is alive, so
 * the whole change belongs to the step. Changes to a single stored lesson go through ChangeLesson,
 * which finds it by key and makes it the current one. Improve, RefreshStreamTeachers, Undo and
 * Redo open no step here.
 */
#include "ui/Commands.h"

#include "engine/Buffer.h"
#include "engine/History.h"
#include "engine/Moves.h"
#include "engine/Optimizer.h"
#include "engine/Rooms.h"
#include "load/PotokRefresh.h"
#include "model/Cp1251.h"

namespace Command {

namespace {

// The key is cut before it becomes UTF-8, where a Cyrillic letter takes two bytes and a cut by
// bytes could split one.
std::string GroupName(std::string_view gr) {
    return U8(std::string(CutKey<7>(gr)));
}

// The stored lesson with the key of lesson changed by change, as one step;
// nothing when the lesson is not stored.
template <class Change>
void ChangeLesson(TRaspisaniy& ras, const TZanRec& lesson, const char* name, Change change) {
    // The search comes before the step is opened, so a lesson that is not stored leaves no empty
    // step behind.
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return;
    TRasEdit step(ras, name, RcLessons);
    // The change is made on a copy and handed back through SetZan. The index k is not used after
    // that; the copy itself becomes the current lesson.
    TZanRec z = ras.Zan[k];
    change(z);
    ras.SetZan(z);
    ras.CurZan = z;
}

} // namespace

// The step lasts as long as the returned pointer, so the caller must keep it until all the changes
// are made. Dropping the result ends the step at once.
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
    TRasEdit step(ras, "перемещение занятия", RcLessons);
    MoveZan(ras, a, b, level, passing);
}

void SwapWithBuffer(TRaspisaniy& ras, const TZanRec& lesson) {
    TRasEdit step(ras, "обмен с буфером", RcLessons);
    SwapBuf(ras, lesson);
}

void SetFixed(TRaspisaniy& ras, const TZanRec& lesson, bool fixed) {
    ChangeLesson(ras, lesson, fixed ? "закрепление занятия" : "открепление занятия",
                 [&](TZanRec& z) { z.Fix = fixed; });
}

// The lesson stays stored and loses only its time, so it can be placed again.
void Unplace(TRaspisaniy& ras, const TZanRec& lesson) {
    ChangeLesson(ras, lesson, "удаление занятия из расписания",
                 [](TZanRec& z) { z.Time = UndefinedTime; });
}

void SetConducted(TRaspisaniy& ras, const TZanRec& lesson, bool conducted) {
    ChangeLesson(ras, lesson, conducted ? "отметка о проведении" : "снятие отметки о проведении",
                 [&](TZanRec& z) { z.History = conducted; });
}

void ClearRoom(TRaspisaniy& ras, const TZanRec& lesson) {
    ChangeLesson(ras, lesson, "очистка места проведения", [](TZanRec& z) { z.Aud.Clear(); });
}

void SetRoom(TRaspisaniy& ras, const TZanRec& lesson, const TStr<10>& room) {
    ChangeLesson(ras, lesson, "назначение аудитории", [&](TZanRec& z) { z.Aud = room; });
}

void SetTeacher(TRaspisaniy& ras, const TZanRec& lesson, const TStr<14>& teacher) {
    ChangeLesson(ras, lesson, "назначение преподавателя", [&](TZanRec& z) { z.Prep = teacher; });
}

void AssignRoom(TRaspisaniy& ras, const TZanRec& lesson) {
    const int k = ras.FindZan(lesson);
    if (k < 0)
        return;
    TRasEdit step(ras, "назначение аудитории", RcLessons);
    AssignAud(ras, ras.Zan[k]);
    // The lesson is looked up again because the assignment may have changed the stored lessons,
    // and k need not point to it any more. If it is not found, CurZan keeps its value.
    const int now = ras.FindZan(lesson);
    if (now >= 0)
        ras.CurZan = ras.Zan[now];
}

void OptimizeGroup(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit step(ras, "оптимизация группы " + GroupName(gr), RcLessons);
    OptimRasGr(ras, gr);
}

void OptimizeAll(TRaspisaniy& ras) {
    TRasEdit step(ras, "последовательная оптимизация всех групп", RcLessons);
    OptimRasAll(ras);
}

void OptimizeGlobal(TRaspisaniy& ras) {
    TRasEdit step(ras, "глобальная оптимизация", RcLessons);
    OptimRasGlobal(ras);
}

TImproveResult Improve(TRaspisaniy& ras, const TImproveOptions& opt) {
    // The pass opens its step itself and writes its result into it once.
    return ImproveRas(ras, opt);
}

void AssignRoomsGroup(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit step(ras, "назначение аудиторий группы " + GroupName(gr), RcLessons);
    AssignAudGr(ras, gr);
}

void ClearGroup(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit step(ras, "очистка расписания группы " + GroupName(gr), RcLessons);
    ClearRasGr(ras, gr);
}

void DeleteGroup(TRaspisaniy& ras, std::string_view gr) {
    // Deleting a group or a teacher is announced as RcLists, unlike the lesson commands above,
    // which pass RcLessons.
    TRasEdit step(ras, "удаление группы " + GroupName(gr), RcLists);
    ras.DelGr(gr);
}

void DeleteTeacher(TRaspisaniy& ras, std::string_view kod) {
    // The name is looked up by the code while the teacher still exists; after DelPrep it could not
    // be relied on.
    TRasEdit step(ras, "удаление преподавателя " + U8(ras.PrepFIO(kod)), RcLists);
    ras.DelPrep(kod);
}

void MarkConducted(TRaspisaniy& ras, std::string_view gr, const TTimePos& begin,
                   const TTimePos& end, int mode) {
    TRasEdit step(ras, "отметка о проведении занятий", RcLessons);
    HistoryMark(ras, gr, begin, end, mode);
}

void RefreshStreamTeachers(TRaspisaniy& ras) {
    PotokPrepRefresh(ras);
}

void Undo(TRaspisaniy& ras) {
    ras.Undo();
}

void Redo(TRaspisaniy& ras) {
    ras.Redo();
}

} // namespace Command
