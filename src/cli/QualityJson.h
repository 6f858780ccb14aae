#pragma once
// The totals of the quality measures as `quality` and `improve` print them.

#include "engine/Quality.h"

#include <ostream>
#include <string>

// "group_gap_hours":…,"teacher_gap_hours":…,… (no braces), with an optional
// suffix to each key ("_before", "_after"). The counts of groups and teachers
// with gaps come with a whole TQuality only.
void PrintQualityTotalsJson(std::ostream& out, const TQualityTotals& t,
                            const std::string& suffix = {});
void PrintQualityTotalsJson(std::ostream& out, const TQuality& q);
// The totals as lines of text.
void PrintQualityTotalsText(std::ostream& out, const TQuality& q);
