/*
 * Builds the display strings for changed lessons and absences by joining optional pieces. Stored
 * names, rooms and notes pass through U8 before they are joined to the UTF-8 literals here; adding
 * one unconverted would mix encodings in a single string.
 */
#include "ui/changes/ChangeTexts.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"

#include <vector>

namespace {

// Skipping empty parts keeps stray commas out of the list.
void Append(std::string& text, const std::string& part) {
    if (part.empty())
        return;
    if (!text.empty())
        text += ", ";
    text += part;
}

// The hours of a mask, "1, 2, 5".
std::string MaskText(THourMask hours) {
    // Bit 0 stands for hour 1, so mask 19 (bits 0, 1 and 4) gives "1, 2, 5".
    std::string text;
    for (int h = 1; h <= 32; ++h)
        if ((hours >> (h - 1) & 1U) != 0)
            Append(text, std::to_string(h));
    return text;
}

} // namespace

std::string HoursText(int hour, int hours) {
    if (hours <= 1)
        return std::to_string(hour);
    // The last hour is inclusive: start 4 with 3 hours gives "4–6".
    return std::to_string(hour) + "–" + std::to_string(hour + hours - 1);
}

std::string TeacherText(const TRaspisaniy& ras, const std::string& kod) {
    if (kod.empty())
        return {};
    if (ras.FindPrep(kod) < 1)
        return U8(kod);
    return U8(ras.PrepFIO(kod));
}

std::string ChangeText(const TRaspisaniy& ras, const TChangedLesson& lesson, int date) {
    std::string text;
    const TLessonChange* change = lesson.Change;
    // A cancellation hides every other change, but the note below is still added.
    if (lesson.Cancelled) {
        text = "отменено";
    } else {
        if (change != nullptr && !change->Prep.empty())
            Append(text, "замена: " + TeacherText(ras, change->Prep));
        if (change != nullptr && !change->Aud.empty())
            Append(text, "ауд. " + U8(change->Aud));
        // At most one of these three applies; a new hour is named alone only when the date is
        // unchanged.
        if (lesson.MovedIn(date))
            Append(text, "перенесено с " + DayText(lesson.Planned));
        else if (lesson.Date != lesson.Planned)
            Append(text, "на " + DayText(lesson.Date) + ", " +
                             HoursText(lesson.Hour, lesson.Lesson.Hours) + " ч");
        else if (lesson.Hour != lesson.Lesson.Time.Hour)
            Append(text, "на " + HoursText(lesson.Hour, lesson.Lesson.Hours) + " ч");
        if (lesson.TeacherAway)
            Append(text, "нужна замена");
    }
    if (change != nullptr && !change->Note.empty())
        text += (text.empty() ? "" : " — ") + U8(change->Note);
    return text;
}

std::string AbsenceText(const TRaspisaniy& ras, const TAbsence& absence) {
    std::string text = TeacherText(ras, absence.Prep) + ": " + DayText(absence.From);
    if (absence.To != absence.From)
        text += " – " + DayText(absence.To);
    // An empty mask means the whole day, not no hours.
    text += absence.Hours == 0 ? ", весь день" : ", часы " + MaskText(absence.Hours);
    if (!absence.Note.empty())
        text += " — " + U8(absence.Note);
    return text;
}
