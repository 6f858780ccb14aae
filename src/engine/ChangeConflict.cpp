/*
 * Decides whether a changed lesson would collide with the day on which it would be taught, and
 * words the first clash found as a Russian sentence. The change is first resolved into a concrete
 * date, hour and hour mask, which the teacher, room and group tests then share. They run in that
 * order, each only while no earlier one has answered, so at most one clash is reported.
 */
#include "engine/ChangeConflict.h"

#include "engine/Substitutes.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"

#include <algorithm>

namespace {

// Where and when the changed lesson would be taught.
struct TTaught {
    int Date = 0;
    int Hour = 0;
    int Count = 1;
    THourMask Mask = 0;
    bool NewTime = false;
};

// Zero in NewDate or Hour means that field is unchanged and the plan's value stands: NewDate 0
// with Hour 5 gives the planned date at hour 5 and sets NewTime. A lesson stored with fewer than
// one hour still occupies one.
TTaught TaughtAt(const TChangedLesson& lesson, const TLessonChange& ch) {
    TTaught t;
    t.NewTime = ch.NewDate != 0 || ch.Hour != 0;
    t.Date = ch.NewDate != 0 ? ch.NewDate : lesson.Planned;
    t.Hour = ch.Hour != 0 ? ch.Hour : lesson.Lesson.Time.Hour;
    t.Count = std::max(lesson.Lesson.Hours, 1);
    t.Mask = LessonHourMask(t.Hour, t.Count);
    return t;
}

std::string When(const TTaught& t) {
    return DayText(t.Date) + " в " + std::to_string(t.Hour) + "-й час";
}

// Another lesson of the same group and subgroup taught at those hours.
bool GroupBusy(const TChangedDayIndex& day, const TChangedLesson& lesson, const TTaught& t) {
    const TZanRec& z = lesson.Lesson;
    return std::any_of(day.Lessons().begin(), day.Lessons().end(), [&](const TChangedLesson& o) {
        // The lesson itself is skipped by Index, or it would clash with its own entry; a cancelled
        // one frees its hours.
        return o.Index != lesson.Index && !o.Cancelled && o.Date == t.Date && o.Lesson.Gr == z.Gr &&
               o.Lesson.Pg == z.Pg &&
               (LessonHourMask(o.Hour, std::max(o.Lesson.Hours, 1)) & t.Mask) != 0;
    });
}

std::string TeacherConflict(const TRaspisaniy& ras, const TChangedDayIndex& day,
                            const TChangedLesson& lesson, const TLessonChange& ch,
                            const TTaught& t) {
    // Who teaches it then: a new teacher, or its own at a new time.
    if (ch.Prep.empty() && !t.NewTime)
        return {};
    const std::string prep = ch.Prep.empty() ? lesson.Lesson.Prep.Str() : ch.Prep;
    if (prep.empty())
        return {};
    const std::string who = "Преподаватель " + U8(ras.PrepFIO(prep));
    if (day.TeacherBusy(prep, t.Mask, &lesson))
        return who + " занят " + When(t) + ".";
    if (!ch.Prep.empty() && ras.Constraints.Changes.Absent(prep, t.Date, t.Hour, t.Count))
        return who + " отсутствует " + When(t) + ".";
    return {};
}

std::string RoomConflict(const TChangedDayIndex& day, const TChangedLesson& lesson,
                         const TLessonChange& ch, const TTaught& t) {
    if (ch.Aud.empty() && !t.NewTime)
        return {};
    const std::string aud = ch.Aud.empty() ? lesson.Lesson.Aud.Str() : ch.Aud;
    if (aud.empty() || !day.RoomBusy(aud, t.Mask, &lesson))
        return {};
    return "Аудитория " + U8(aud) + " занята " + When(t) + ".";
}

} // namespace

std::string ChangeConflict(const TRaspisaniy& ras, const TChangedLesson& lesson,
                           const TLessonChange& change) {
    if (change.Cancelled)
        return {};
    const TTaught t = TaughtAt(lesson, change);
    // The index is built for the date the lesson would be taught on, which may differ from the
    // planned one, since that is where it meets other lessons.
    const TChangedDayIndex day(ras, t.Date);
    std::string why = TeacherConflict(ras, day, lesson, change, t);
    if (why.empty())
        why = RoomConflict(day, lesson, change, t);
    if (why.empty() && t.NewTime && GroupBusy(day, lesson, t))
        why = "У группы " + U8(lesson.Lesson.Gr.Str()) + " уже есть занятие " + When(t) + ".";
    return why;
}
