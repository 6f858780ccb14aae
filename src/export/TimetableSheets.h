#pragma once
// The timetable workbook: one sheet per teacher, group or room, laid out as the
// one-object report — the hours down, the seven days across — with one block
// per week: the week line, then one row per hour. A cell holds the report
// cell's text; the hours of one lesson (the same text in consecutive hours of
// a day) are one merged cell.

#include <string>
#include <vector>

class TRaspisaniy;

// One week of one object, ready to write.
struct TWeekBlock {
    int Week = 0;
    std::string WeekLine;
    int Hours = 0;        // rows: hours 1..Hours
    int DayHours[8] = {}; // per day 1..7, 0 outside the grid
    // Texts[Cell(hour, day)], that is [(hour - 1) * 8 + day]; day 0 unused.
    std::vector<std::string> Texts;
    // Span[Cell(hour, day)]: the rows a lesson covers from its first
    // hour (1 for a single hour), 0 on the hours it covers after the first.
    std::vector<int> Span;
    static size_t Cell(int hour, int day) {
        return static_cast<size_t>(hour - 1) * 8 + static_cast<size_t>(day);
    }
    const std::string& Text(int hour, int day) const { return Texts[Cell(hour, day)]; }
    int SpanAt(int hour, int day) const { return Span[Cell(hour, day)]; }
};

// The block of object (1-based, kind 0 teachers, 1 groups, 2 rooms) for
// week w; Hours is 0 when the week has no hours.
TWeekBlock BuildWeekBlock(const TRaspisaniy& ras, int kind, int object, int week);

// The weeks an export covers: week, or every week when it is 0.
std::vector<int> ExportWeeks(const TRaspisaniy& ras, int week);

// The sheet name of an object: a teacher's display name, a group's name, a
// room's code.
std::string SheetNameOf(const TRaspisaniy& ras, int kind, int object);

// Writes the workbook of the objects (1-based, of one kind) for week (0:
// every week) to path; now is the export's date and time. Answers the
// number of sheets. ERasError when the file cannot be written.
int ExportTimetable(const TRaspisaniy& ras, int kind, const std::vector<int>& objects, int week,
                    double now, const std::string& path);
