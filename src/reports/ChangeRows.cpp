/*
 * Builds the changes sheet date by date. ChangeDates walks the range, passes over dates off the
 * grid, and for each remaining one collects the absences and turns the affected lessons of
 * ChangedDay into rows through RowOf. The date travels down to RowOf and ChangeText because a
 * moved lesson reads differently on the date it leaves and on the date it arrives. Model strings
 * stay in their one-byte encoding while they are compared or cut, and pass through U8 on their way
 * into the result.
 */
#include "reports/ChangeRows.h"

#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <algorithm>
#include <tuple>

namespace {

// Indexed by DayOfWeek with Monday as 1; slot 0 is a filler.
const char* const DayNames[8] = {"",        "Понедельник", "Вторник", "Среда",
                                 "Четверг", "Пятница",     "Суббота", "Воскресенье"};

// "2" or "2–3".
std::string HoursText(int from, int count) {
    if (count <= 1)
        return std::to_string(from);
    // The last hour is inclusive: from 2 with count 2 gives 2 + 2 - 1 = 3, "2–3".
    return std::to_string(from) + "–" + std::to_string(from + count - 1);
}

// "Иванов И.И.", the family name set apart from the initials as a notice
// for students reads best; the code when the teacher is not in the list.
std::string TeacherName(const TRaspisaniy& ras, const std::string& kod) {
    const int i = ras.FindPrep(kod);
    if (i < 0)
        return U8(kod);
    const TPrepRec& p = ras.Prep[static_cast<size_t>(i)];
    // The initials are cut before the conversion: one byte is a whole letter in Cp1251, but only
    // half a Cyrillic letter in UTF-8.
    std::string s = p.Fam.Str();
    if (!p.Imya.Empty())
        s += " " + p.Imya.Str().substr(0, 1) + ".";
    if (!p.Otch.Empty())
        s += p.Otch.Str().substr(0, 1) + ".";
    return U8(s);
}

// Whether the lesson is one of subgroups: a subgroup after the first, or the
// first of a lesson that a second subgroup has too.
bool OfSubgroups(const TRaspisaniy& ras, const TZanRec& z) {
    if (z.Pg > 1)
        return true;
    // The same lesson key with the subgroup set to 2: if such a lesson exists, this first one is a
    // subgroup's too and gets its number in the sheet.
    TLessonKey second = KeyOfLesson(z);
    second.Pg = 2;
    return FindLesson(ras, second) > 0;
}

// A lesson's own teacher: its own, or its stream's.
std::string PlannedTeacher(const TRaspisaniy& ras, const TZanRec& z) {
    // The lesson's own teacher wins; the stream is asked only when that is empty and a stream is
    // named. With neither, the result is empty.
    if (!z.Prep.Empty() || z.Potok.Empty())
        return z.Prep.Str();
    return ras.PotokPrep(z.Potok.View());
}

// "весь день" or "часы 2, 3".
std::string AbsentHours(THourMask hours) {
    // An empty mask means the whole day. Otherwise bit h - 1 stands for hour h: mask 6 gives "часы
    // 2, 3", mask 4 gives "час 3", the comma deciding the plural.
    if (hours == 0)
        return "весь день";
    std::string s;
    for (int h = 1; h <= 32; ++h)
        if ((hours >> (h - 1) & 1U) != 0)
            s += (s.empty() ? "" : ", ") + std::to_string(h);
    return (s.find(',') == std::string::npos ? "час " : "часы ") + s;
}

std::vector<std::string> AbsentOn(const TRaspisaniy& ras, int date) {
    std::vector<std::string> absent;
    for (const TAbsence& a : ras.Constraints.Changes.Absences) {
        // Both ends of the absence are inclusive.
        if (date < a.From || date > a.To)
            continue;
        std::string s = TeacherName(ras, a.Prep) + " (" + AbsentHours(a.Hours);
        if (a.From != a.To)
            s += ", " + DayText(a.From) + " – " + DayText(a.To);
        s += ")";
        if (!a.Note.empty())
            s += ": " + U8(a.Note);
        absent.push_back(std::move(s));
    }
    return absent;
}

// What happens to the lesson, in words, as seen from date.
std::string ChangeText(const TRaspisaniy& ras, const TChangedLesson& c, int date) {
    // A cancellation hides any substitute or move the change also carries.
    if (c.Cancelled)
        return "Отменено";
    std::vector<std::string> parts;
    const std::string planned = PlannedTeacher(ras, c.Lesson);
    if (!c.Prep.empty() && c.Prep != planned)
        parts.push_back("Замена: " + TeacherName(ras, c.Prep));
    // At most one of the three move texts appears: where the lesson went, where it came from, or
    // its old hour when only the hour differs. A lesson planned for hour 2 and held at hour 4 of
    // the same date reads "Перенесено с 2 ч".
    if (c.MovedAway(date))
        parts.push_back("Перенесено на " + DayText(c.Date) + ", " + std::to_string(c.Hour) + " ч");
    else if (c.MovedIn(date))
        parts.push_back("Перенесено с " + DayText(c.Planned) + ", " +
                        std::to_string(c.Lesson.Time.Hour) + " ч");
    else if (c.Hour != c.Lesson.Time.Hour)
        parts.push_back("Перенесено с " + std::to_string(c.Lesson.Time.Hour) + " ч");
    if (c.TeacherAway)
        parts.push_back("Нет замены");
    std::string s;
    for (const std::string& p : parts)
        s += (s.empty() ? "" : "; ") + p;
    return s;
}

// A cancelled lesson shows its planned room even if the change names another; a lesson planned
// without a room shows the new one with no arrow.
std::string RoomText(const TChangedLesson& c) {
    const std::string planned = c.Lesson.Aud.Str();
    if (c.Aud == planned || c.Cancelled)
        return U8(planned);
    return planned.empty() ? U8(c.Aud) : U8(planned) + " → " + U8(c.Aud);
}

TChangeRow RowOf(const TRaspisaniy& ras, const TChangedLesson& c, int date) {
    const TZanRec& z = c.Lesson;
    TChangeRow r;
    r.Group = U8(z.Gr.Str());
    if (OfSubgroups(ras, z))
        r.Group += " (" + std::to_string(z.Pg) + " подгр.)";
    // A lesson moved away keeps its planned hour on this date's sheet.
    const int hour = c.MovedAway(date) || c.Cancelled ? z.Time.Hour : c.Hour;
    r.Hour = hour;
    r.Hours = HoursText(hour, std::max(1, z.Hours));
    const std::string name = ras.PredName(z.Gr.View(), z.Pred.View());
    // A subject without a name in the list is shown by its code.
    r.Subject = U8(name.empty() ? z.Pred.Str() : name);
    r.Planned = TeacherName(ras, PlannedTeacher(ras, z));
    r.Change = ChangeText(ras, c, date);
    r.Room = RoomText(c);
    if (c.Change != nullptr)
        r.Note = U8(c.Change->Note);
    r.Cancelled = c.Cancelled;
    r.Uncovered = c.TeacherAway;
    return r;
}

void RequireGridDate(const TRaspisaniy& ras, int date) {
    NeedGridDay(ras, date);
}

} // namespace

std::string ChangesTitle(int from, int to) {
    std::string s = "Замены на " + DayText(from);
    if (to != from)
        s += " – " + DayText(to);
    return s;
}

void CheckChangeRange(const TRaspisaniy& ras, int from, int to) {
    // Both dates are checked against the grid first, so a date off it is reported before a
    // reversed range.
    RequireGridDate(ras, from);
    RequireGridDate(ras, to);
    if (to < from)
        throw ERasError("Дата конца " + DayText(to) + " раньше даты начала " + DayText(from));
}

// A reversed range gives an empty list here; the error for it comes from CheckChangeRange.
std::vector<TChangeDate> ChangeDates(const TRaspisaniy& ras, int from, int to) {
    std::vector<TChangeDate> dates;
    for (int date = from; date <= to; ++date) {
        if (!FindGridDay(ras, date).InGrid())
            continue;
        TChangeDate d;
        d.Date = date;
        d.Heading = std::string(DayNames[DayOfWeek(date)]) + ", " + DayText(date);
        d.Absent = AbsentOn(ras, date);
        for (const TChangedLesson& c : ChangedDay(ras, date))
            if (c.Affected())
                d.Rows.push_back(RowOf(ras, c, date));
        // Group is compared as shown, subgroup suffix included, so the rows of one subgroup stay
        // together. Rows equal in group and hour keep the order of ChangedDay.
        std::stable_sort(d.Rows.begin(), d.Rows.end(),
                         [](const TChangeRow& a, const TChangeRow& b) {
                             return std::tie(a.Group, a.Hour) < std::tie(b.Group, b.Hour);
                         });
        // A grid date with nothing to report is kept too; TChangeDate::Empty tells it apart.
        dates.push_back(std::move(d));
    }
    return dates;
}
