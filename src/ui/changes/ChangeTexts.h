#pragma once
// What the "Замены" window writes about the changes of a date: a lesson's
// hours, what happens to it instead of the plan, and an absence. UTF-8.

#include "model/ChangedDay.h"

#include <string>

class TRaspisaniy;

// The hours a lesson takes from its starting hour: "3", or "3–4" for two.
std::string HoursText(int hour, int hours);

// A teacher's display name (surname and initials), or the code when the
// teacher is not in the list; empty for no teacher.
std::string TeacherText(const TRaspisaniy& ras, const std::string& kod);

// What happens to the lesson on date, the date the window shows: "отменено",
// "замена: …", "ауд. …", "на 3 ч", "на 12.01.2027, 3 ч", "перенесено с …",
// "нужна замена" for a lesson whose teacher is away and that has no change
// yet, the note after a dash; empty when the lesson is taught as planned.
std::string ChangeText(const TRaspisaniy& ras, const TChangedLesson& lesson, int date);

// An absence as the list of absent teachers shows it: the teacher, the
// dates, the whole day or the hours, and the note.
std::string AbsenceText(const TRaspisaniy& ras, const TAbsence& absence);
