#pragma once
// Execution marks: which lessons have been conducted.

#include "model/Raspisaniy.h"

// For every main lesson of the group (empty = all groups) whose start lies in
// begin..end: mode 0 marks it conducted, 1 not conducted, any other inverts.
void HistoryMark(TRaspisaniy& ras, std::string_view gr, const TTimePos& begin, const TTimePos& end,
                 int mode);
