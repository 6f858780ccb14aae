// The edit commands of the day-to-day changes: absences and the changes of
// single lessons on their dates (declared in edit/Commands.h).

#include "edit/Commands.h"

#include "engine/ChangeConflict.h"
#include "engine/Substitutes.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/StepNames.h"

#include <algorithm>

namespace Command {

namespace {

std::string Quoted(std::string_view cp1251) {
    return "«" + U8(cp1251) + "»";
}

// An empty code is refused here too; in a TLessonChange it means the planned teacher stays, so
// CheckChange asks only about a filled one.
void NeedTeacher(const TRaspisaniy& ras, std::string_view kod) {
    if (kod.empty() || ras.FindPrep(kod) < 1)
        throw ERasError("Преподаватель с кодом " + Quoted(kod) + " не найден.");
}

// The day must lie in the grid, because its week and day index the arrays unchecked.
int WorkingHours(const TRaspisaniy& ras, const TGridDay& day) {
    return ras.Ned[static_cast<size_t>(day.Ned)].Days[day.Day].WH;
}

// The highest hour of the mask (0 for none).
int LastHour(THourMask hours) {
    // Bit h - 1 stands for hour h, and the last set bit found wins: mask 0b10100 has bits 2 and 4
    // set, hours 3 and 5, and gives 5.
    int last = 0;
    for (int h = 1; h <= 32; ++h)
        if ((hours >> (h - 1) & 1U) != 0)
            last = h;
    return last;
}

void CheckAbsence(const TRaspisaniy& ras, const TAbsence& a) {
    NeedTeacher(ras, a.Prep);
    NeedGridDay(ras, a.From, "Дата начала");
    NeedGridDay(ras, a.To, "Дата окончания");
    if (a.To < a.From)
        throw ERasError("Дата окончания " + DayText(a.To) + " раньше даты начала " +
                        DayText(a.From) + ".");
    // An empty mask names no hours, so there is nothing to hold against the working day.
    if (a.Hours == 0)
        return;
    // The hours must be hours some day of the range has.
    int most = 0;
    // Only the two ends are known to be in the grid; dates between them that are not are skipped.
    for (int d = a.From; d <= a.To; ++d) {
        const TGridDay day = FindGridDay(ras, d);
        if (day.InGrid())
            most = std::max(most, WorkingHours(ras, day));
    }
    // The longest day decides: with days of 6 and 8 hours, hour 8 passes and hour 9 is refused.
    if (LastHour(a.Hours) > most)
        throw ERasError("Час " + std::to_string(LastHour(a.Hours)) +
                        " выходит за рабочие часы дней отсутствия (часов в дне: " +
                        std::to_string(most) + ").");
}

// The records of lesson k as taught together: k and, for a stream lesson,
// the other groups' records of it placed at the same time.
std::vector<int> Occurrence(const TRaspisaniy& ras, int k) {
    // k comes first and is skipped in the loop, so it is not listed twice. Stream records placed
    // at another time are left out.
    std::vector<int> records{k};
    const TZanRec& z = ras.Zan[k];
    for (const TZanRec& o : ras.PotokZanList(z)) {
        const int i = ras.FindZan(o);
        if (i > 0 && i != k && o.Time == z.Time)
            records.push_back(i);
    }
    return records;
}

// The lesson k, placed on a date of the grid.
TChangedLesson NeedPlacedLesson(const TRaspisaniy& ras, int k) {
    if (k < 1 || k > ras.ZanCount())
        throw ERasError("Занятие не найдено.");
    TChangedLesson c = ChangedLesson(ras, k);
    if (c.Planned == 0 || !FindGridDay(ras, c.Planned).InGrid())
        throw ERasError("Занятие не поставлено в расписание на дату сетки часов.");
    return c;
}

// change with the fields that equal the plan cleared.
TLessonChange AgainstPlan(const TZanRec& z, int planned, TLessonChange change) {
    // An empty or zero field means "as planned". With hour 3 planned, a change to hour 3 in
    // another room keeps only the room, and a change equal to the plan in every field comes out
    // empty.
    if (change.Prep == z.Prep.View())
        change.Prep.clear();
    if (change.Aud == z.Aud.View())
        change.Aud.clear();
    if (change.Hour == z.Time.Hour)
        change.Hour = 0;
    if (change.NewDate == planned)
        change.NewDate = 0;
    return change;
}

void CheckChange(const TRaspisaniy& ras, const TChangedLesson& lesson, const TLessonChange& ch,
                 bool force) {
    if (!ch.Prep.empty())
        NeedTeacher(ras, ch.Prep);
    if (!ch.Aud.empty() && ras.FindAud(ch.Aud) < 1)
        throw ERasError("Аудитория " + Quoted(ch.Aud) + " не найдена.");
    const int date = ch.NewDate != 0 ? ch.NewDate : lesson.Planned;
    // A new date must be proved to lie in the grid; the planned one already was, in
    // NeedPlacedLesson.
    const TGridDay day =
        ch.NewDate != 0 ? NeedGridDay(ras, date, "Дата переноса") : FindGridDay(ras, date);
    const int hour = ch.Hour != 0 ? ch.Hour : lesson.Lesson.Time.Hour;
    // A lesson recorded with no hours still takes one.
    const int count = std::max(lesson.Lesson.Hours, 1);
    const int wh = WorkingHours(ras, day);
    const bool newTime = ch.NewDate != 0 || ch.Hour != 0;
    // The last hour taken is hour + count - 1: in a day of 6 hours a two-hour lesson may start at
    // 5 (5 + 2 - 1 = 6) but not at 6. A change of only teacher or room skips this test.
    if (newTime && (hour < 1 || hour + count - 1 > wh))
        throw ERasError("Занятие с " + std::to_string(hour) + "-го часа (часов: " +
                        std::to_string(count) + ") не укладывается в рабочие часы дня " +
                        DayText(date) + " (часов в дне: " + std::to_string(wh) + ").");
    // force waives only the conflict search; an unknown teacher or room, or a time outside the
    // day, is refused regardless.
    if (force)
        return;
    if (const std::string why = ChangeConflict(ras, lesson, ch); !why.empty())
        throw ERasError(why);
}

} // namespace

// The check throws before the edit step is opened, so a refused absence leaves neither a step nor
// a record.
void AddAbsence(TRaspisaniy& ras, const TAbsence& a) {
    CheckAbsence(ras, a);
    TRasEdit step(ras, StepName::AddAbsence, RcLists);
    ras.Constraints.Changes.Absences.push_back(a);
}

void RemoveAbsence(TRaspisaniy& ras, size_t index) {
    std::vector<TAbsence>& list = ras.Constraints.Changes.Absences;
    if (index >= list.size())
        throw ERasError("Нет такой записи об отсутствии преподавателя.");
    TRasEdit step(ras, StepName::RemoveAbsence, RcLists);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// Every record of the occurrence gets the same change, so groups taught together stay together. It
// is filed under the planned date even when the lesson moves, which is how ClearChange finds it
// again.
void ChangeLesson(TRaspisaniy& ras, int k, const TLessonChange& change, bool force) {
    const TChangedLesson lesson = NeedPlacedLesson(ras, k);
    const TLessonChange ch = AgainstPlan(lesson.Lesson, lesson.Planned, change);
    CheckChange(ras, lesson, ch, force);
    const std::vector<int> records = Occurrence(ras, k);
    TRasEdit step(ras, StepName::ChangeOnDate, RcLists);
    for (const int i : records)
        ras.Constraints.Changes.Set(KeyOfLesson(ras.Zan[i]), lesson.Planned, ch);
}

void ClearChange(TRaspisaniy& ras, int k) {
    const TChangedLesson lesson = NeedPlacedLesson(ras, k);
    const std::vector<int> records = Occurrence(ras, k);
    TChanges& changes = ras.Constraints.Changes;
    // One changed record is enough to go on; with none the command ends without opening an edit
    // step.
    const bool any = std::any_of(records.begin(), records.end(), [&](int i) {
        return changes.Find(KeyOfLesson(ras.Zan[i]), lesson.Planned) != nullptr;
    });
    if (!any)
        return;
    TRasEdit step(ras, StepName::ClearChangeOnDate, RcLists);
    // An empty change for each record puts the whole occurrence back to the plan.
    for (const int i : records)
        ras.Constraints.Changes.Set(KeyOfLesson(ras.Zan[i]), lesson.Planned, TLessonChange{});
}

} // namespace Command
