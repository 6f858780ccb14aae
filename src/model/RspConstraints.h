#pragma once
// The constraint section of the schedule file (the constraints and the
// day-to-day changes), which a file of version 17 or
// later carries after everything a version-16 file holds. The section is a
// count of records; each record is a kind (a text), the number of its fields
// and those fields, one a line. A reader skips a kind it does not know and the
// fields past those it knows, so later versions can add kinds of records (and
// fields to a kind) that older readers pass over.

#include "model/Constraints.h"
#include "model/RspFormat.h"

// The first header version with the section.
inline constexpr int RspConstraintVersion = 17;

void WriteConstraintSection(TRspWriter& w, const TConstraints& c);
void ReadConstraintSection(TRspReader& rd, TConstraints& c);

// What a file of a version without the section leaves out of c, in words
// (UTF-8), for a warning; empty when c is empty.
std::string ConstraintSummary(const TConstraints& c);
