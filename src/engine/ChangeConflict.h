#pragma once
// Whether a change of a lesson on its date clashes with the date as it is
// taught (the plan with the date's other changes): the teacher who would
// teach it busy or absent then, its room taken, its group (subgroup) already
// in another lesson. The edit command refuses such a change unless told to
// go ahead; the window asks first, with the same sentence.

#include "model/ChangedDay.h"
#include "model/Raspisaniy.h"

#include <string>

// The clash as one sentence (UTF-8), or empty when there is none. A
// cancellation never clashes; a change that keeps the lesson's time checks
// only what it changes (a new teacher, a new room).
std::string ChangeConflict(const TRaspisaniy& ras, const TChangedLesson& lesson,
                           const TLessonChange& change);
