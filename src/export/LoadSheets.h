#pragma once
// The load workbooks: the rows and sums of the load reports on one sheet,
// figures as numbers and the sums and percentages as formulas (with their
// values stored, for viewers that do not calculate).

#include <string>

class TRaspisaniy;

// The load of teacher (kind 0) or group (kind 1) obj (1-based) due by
// queryDate; now is the export's date and time. Answers the number of rows.
int ExportNagrObj(const TRaspisaniy& ras, int kind, int obj, double queryDate, double now,
                  const std::string& path);
// The total load of every teacher, and when the day-to-day changes move
// hours between teachers a second sheet "Замены" with the planned load beside
// the load as taught. Answers the number of rows of the first sheet.
int ExportNagrAllPrep(const TRaspisaniy& ras, double now, const std::string& path);
