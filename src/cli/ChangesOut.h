#pragma once
// The affected lessons of dates as tavrilo-cli changes prints them: as text
// lines, or as the items of the JSON list "affected". UTF-8.

#include "engine/Substitutes.h"
#include "model/Raspisaniy.h"

#include <iosfwd>
#include <string>
#include <vector>

// One affected lesson of a date with the teachers suggested for it.
struct TAffectedLesson {
    TChangedLesson Lesson;
    std::vector<TSubstitute> Suggestions;
};

// The affected lessons of date (TChangedLesson::Affected), each with up to
// limit suggestions (0: all); only those of teacher prep when it is given.
std::vector<TAffectedLesson> AffectedLessons(TSubstituteFinder& finder, int date, int limit,
                                             const std::string& prep = {});

// The change as a JSON object ("kind" and the fields it sets), or null.
std::string ChangeJson(const TLessonChange* change);
// One item of "affected".
std::string AffectedJson(const TAffectedLesson& a);
// "Г1, предмет МАТ, занятие №1, подгруппа 1: 12.01.2027, 1-й час, 2 ч, P1 (ФИО)"
// and a line of its change, if any.
void PrintAffected(std::ostream& out, const TRaspisaniy& ras, const TAffectedLesson& a);
// The change in words: "замена P2 (ФИО); аудитория 102; примечание: ...".
std::string ChangeText(const TRaspisaniy& ras, const TLessonChange& c);
