#pragma once
// The calendar period a schedule covers and the dates of its grid days.

class TRaspisaniy;

struct TPeriod {
    double From = 0, To = 0; // day numbers, both included
};

// The date of day d of week w of the hour grid: the grid's own date when the
// grid is dated, else counted from the start date.
double GridDayDate(const TRaspisaniy& ras, int week, int day);

// A through schedule: from the first day of its first week to the last day
// of its last week. A typical schedule: from the first day of its cycle for as
// many weeks as its longest subject runs (whole cycles, at least one).
TPeriod SchedulePeriod(const TRaspisaniy& ras);

// How many times a typical schedule's lesson repeats: its subject's weeks in
// whole cycles, at least one.
int LessonCycles(const TRaspisaniy& ras, int subjectWeeks);
