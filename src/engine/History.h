#pragma once
// Execution marks: which lessons have been conducted.

#include "model/Raspisaniy.h"

// For every main lesson of the group (empty = all groups) whose start lies in
// begin..end: mode 0 marks it conducted, 1 not conducted, any other inverts.
// A lesson's start is where it is taught: the date and hour its day-to-day
// change gives (model/Changes.h), and a cancelled lesson is never marked
// conducted (its mark is taken off).
void HistoryMark(TRaspisaniy& ras, std::string_view gr, const TTimePos& begin, const TTimePos& end,
                 int mode);
