#pragma once
// The hour summary of one subject of one group, as the curriculum and load
// planning dialogs show it. Stream copies count in every group: the summary
// describes the subject within its own group. A stream lesson has its stream's
// teacher (load/StreamView.h). Only reads.

#include "load/NagrTypes.h"

#include <string_view>
#include <vector>

class TRaspisaniy;

// gr, kod: the key of a subject record (code page 1251). A key that names no
// subject gives week count 0.
TPredNagr PredNagr(const TRaspisaniy& ras, std::string_view gr, std::string_view kod);

// PredNagr of every subject record at once, in one pass over the lessons:
// element r (1..PredCount) equals PredNagr(ras, Pred[r].Gr, Pred[r].Kod);
// element 0 is unused. For dialogs that show every subject.
std::vector<TPredNagr> PredNagrAll(const TRaspisaniy& ras);
