/*
 * Gathers the lessons a date's changes touch and renders them either as JSON fragments or as
 * Russian text lines. AffectedLessons fills the list from a TSubstituteFinder; AffectedJson then
 * writes one entry and nests the result of ChangeJson in it, while PrintAffected writes the text
 * form and words the change with ChangeText. Codes, names and notes from the schedule pass through
 * U8 on their way out, but dates and suggestion reasons are used as they come.
 */
#include "ChangesOut.h"

#include "EngineArgs.h"
#include "Json.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"

#include <ostream>

namespace {

std::string Str(std::string_view cp1251) {
    return JsonString(U8(cp1251));
}

// "P2 (ВторойА.Ю.)"
std::string Teacher(const TRaspisaniy& ras, std::string_view kod) {
    // A code with no name on record is printed alone, without empty brackets.
    const std::string fio = ras.PrepFIO(kod);
    return U8(kod) + (fio.empty() ? "" : " (" + U8(fio) + ")");
}

} // namespace

std::vector<TAffectedLesson> AffectedLessons(TSubstituteFinder& finder, int date, int limit,
                                             const std::string& prep) {
    std::vector<TAffectedLesson> list;
    for (const TChangedLesson& c : finder.Day(date).Lessons()) {
        // The filter looks at c.Prep, which AffectedJson prints as "taughtBy", not at the teacher
        // in the schedule's own record (c.Lesson.Prep).
        if (!c.Affected() || (!prep.empty() && c.Prep != prep))
            continue;
        // The copy keeps c.Change as a plain pointer, so an entry must not be used after the
        // change it points to is gone.
        list.push_back({c, finder.Teachers(c, limit)});
    }
    return list;
}

std::string ChangeJson(const TLessonChange* change) {
    if (change == nullptr)
        return "null";
    const TLessonChange& c = *change;
    std::string kind;
    int kinds = 0;
    // Remembers the last kind set and counts them, so one kind keeps its own name and several
    // become "combined".
    auto add = [&](bool set, const char* name) {
        if (set) {
            kind = name;
            ++kinds;
        }
    };
    add(!c.Prep.empty(), "substitute");
    add(!c.Aud.empty(), "room");
    // A new hour on a new date counts only as a move: Hour 3 with NewDate set gives "moved", and
    // both fields are still written below. Prep with Aud makes two kinds, hence "combined".
    add(c.Hour != 0 && c.NewDate == 0, "hour");
    add(c.NewDate != 0, "moved");
    // Cancellation outranks the count, whatever else is set. With nothing counted the kind is
    // "note", even if the note is empty.
    if (c.Cancelled)
        kind = "cancelled";
    else if (kinds > 1)
        kind = "combined";
    else if (kinds == 0)
        kind = "note";
    std::string s = "{\"kind\":" + JsonString(kind);
    if (!c.Prep.empty())
        s += ",\"teacher\":" + Str(c.Prep);
    if (!c.Aud.empty())
        s += ",\"room\":" + Str(c.Aud);
    if (c.Hour != 0)
        s += ",\"hour\":" + std::to_string(c.Hour);
    if (c.NewDate != 0)
        s += ",\"date\":" + JsonString(DayText(c.NewDate));
    if (!c.Note.empty())
        s += ",\"note\":" + Str(c.Note);
    return s + "}";
}

std::string AffectedJson(const TAffectedLesson& a) {
    const TChangedLesson& c = a.Lesson;
    const TZanRec& z = c.Lesson;
    std::string s =
        "{\"group\":" + Str(z.Gr.View()) + ",\"subject\":" + Str(z.Pred.View()) +
        ",\"num\":" + std::to_string(z.Num) + ",\"pg\":" + std::to_string(z.Pg) +
        ",\"week\":" + std::to_string(z.Time.Ned) + ",\"day\":" + std::to_string(z.Time.Day) +
        ",\"hour\":" + std::to_string(z.Time.Hour) + ",\"hours\":" + std::to_string(z.Hours) +
        ",\"teacher\":" + Str(z.Prep.View()) + ",\"planned\":" + JsonString(DayText(c.Planned)) +
        ",\"date\":" + JsonString(DayText(c.Date)) + ",\"taughtHour\":" + std::to_string(c.Hour) +
        ",\"taughtBy\":" + Str(c.Prep) + ",\"room\":" + Str(c.Aud) +
        ",\"cancelled\":" + (c.Cancelled ? "true" : "false") +
        ",\"teacherAway\":" + (c.TeacherAway ? "true" : "false") +
        ",\"change\":" + ChangeJson(c.Change) + ",\"suggestions\":[";
    for (size_t i = 0; i < a.Suggestions.size(); ++i) {
        const TSubstitute& t = a.Suggestions[i];
        // The std::string is needed because two plain literals cannot be joined with +.
        s += (i ? "," : "") + std::string("{\"teacher\":") + Str(t.Prep) +
             ",\"reason\":" + JsonString(t.Reason) + ",\"dayHours\":" + std::to_string(t.DayHours) +
             ",\"periodHours\":" + std::to_string(t.PeriodHours) + "}";
    }
    return s + "]}";
}

std::string ChangeText(const TRaspisaniy& ras, const TLessonChange& c) {
    std::string s;
    // Unlike the single kind of ChangeJson, every field set gets its own part, also beside a
    // cancellation.
    auto add = [&](const std::string& part) { s += (s.empty() ? "" : "; ") + part; };
    if (c.Cancelled)
        add("отменено");
    if (!c.Prep.empty())
        add("замена " + Teacher(ras, c.Prep));
    if (!c.Aud.empty())
        add("аудитория " + U8(c.Aud));
    if (c.NewDate != 0)
        add("перенос на " + DayText(c.NewDate));
    if (c.Hour != 0)
        add(std::to_string(c.Hour) + "-й час");
    if (!c.Note.empty())
        add("примечание: " + U8(c.Note));
    return s;
}

void PrintAffected(std::ostream& out, const TRaspisaniy& ras, const TAffectedLesson& a) {
    const TChangedLesson& c = a.Lesson;
    // This line gives the planned date, hour and teacher; what differs follows on the change line.
    out << DescribeZan(c.Lesson) << ": " << DayText(c.Planned) << ", " << c.Lesson.Time.Hour
        << "-й час, " << c.Lesson.Hours << " ч, " << Teacher(ras, c.Lesson.Prep.View());
    if (c.TeacherAway)
        out << " — преподаватель отсутствует";
    out << "\n";
    if (c.Change != nullptr)
        out << "  изменение: " << ChangeText(ras, *c.Change) << "\n";
}
