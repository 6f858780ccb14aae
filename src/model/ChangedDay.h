#pragma once
// A date of the term as it is taught: the planned lessons of the date with
// the day-to-day changes (model/Changes.h) laid over them.

#include "model/Changes.h"
#include "model/Raspisaniy.h"

#include <string>
#include <vector>

// A day of the hour grid; Ned 0 when a date is not in the grid.
struct TGridDay {
    int Ned = 0;
    int Day = 0;
    bool InGrid() const { return Ned > 0; }
};

// The date of day day of week ned of the grid.
int GridDate(const TRasData& d, int ned, int day);
// The day of the grid that falls on date (weeks 1..NedCount, days 1..7).
TGridDay FindGridDay(const TRasData& d, int date);
// The day of the grid on date; otherwise raises ERasError: "<what> DATE не
// входит в сетку часов (с FIRST по LAST)." — what is UTF-8, e.g. "Дата".
TGridDay NeedGridDay(const TRasData& d, int date, const char* what = "Дата");
// The date a placed lesson is planned for; 0 when it is not placed.
int PlannedDate(const TRasData& d, const TZanRec& z);

// The main lesson with key, or 0.
int FindLesson(const TRaspisaniy& ras, const TLessonKey& key);

// One lesson of a date as changed.
struct TChangedLesson {
    int Index = 0;                         // the main lesson (1-based)
    TZanRec Lesson;                        // as planned
    int Planned = 0;                       // the date it is planned for
    const TLessonChange* Change = nullptr; // its change, or nullptr
    // As taught:
    int Date = 0;     // the date it is taught on
    int Hour = 0;     // its starting hour on that date
    std::string Prep; // who teaches it
    std::string Aud;  // where
    bool Cancelled = false;
    // Its teacher (the substitute when there is one) is absent at that time:
    // the lesson needs a substitute, another time or a cancellation.
    bool TeacherAway = false;

    bool Affected() const { return Change != nullptr || TeacherAway; }
    // Planned for this date, taught on another one.
    bool MovedAway(int date) const { return !Cancelled && Planned == date && Date != date; }
    // Planned for another date, taught on this one.
    bool MovedIn(int date) const { return Planned != date && Date == date; }
};

// The lesson k as changed (its planned date and its change, if any).
TChangedLesson ChangedLesson(const TRaspisaniy& ras, int k);

// The lessons planned for date (also those cancelled or moved away) and
// those moved to date from another one, in the order of the lesson list.
// Every stream member is a lesson of its own.
std::vector<TChangedLesson> ChangedDay(const TRaspisaniy& ras, int date);

// The stored changes whose lesson no longer exists or is no longer planned
// for the date of the change.
std::vector<TChangeKey> StaleChanges(const TRaspisaniy& ras);
