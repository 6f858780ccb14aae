#pragma once
// The day's changes sheet ("Замены") as texts, UTF-8, shared by the printed
// report and the command line: for each date of a range, the teachers away
// and every affected lesson of the date (its substitute, another room,
// another hour or date, a cancellation, a note), by group and then by hour.

#include <string>
#include <vector>

class TRaspisaniy;

// The captions of the sheet's columns, left to right.
inline constexpr const char* ChangeColumns[7] = {
    "Группа", "Час", "Предмет", "По расписанию", "Изменение", "Аудитория", "Примечание"};

// One affected lesson of a date.
struct TChangeRow {
    std::string Group, Hours, Subject, Planned, Change, Room, Note;
    int Hour = 0; // the first hour shown
    bool Cancelled = false;
    // Its teacher is away and nothing is decided for it yet.
    bool Uncovered = false;
};

struct TChangeDate {
    int Date = 0;
    std::string Heading;             // "Понедельник, 07.09.2026"
    std::vector<std::string> Absent; // "Иванов И.И. (весь день)", with the note
    std::vector<TChangeRow> Rows;    // by group, then hour
    bool Empty() const { return Absent.empty() && Rows.empty(); }
};

// "Замены на 07.09.2026", or for a range "Замены на 07.09.2026 – 09.09.2026".
std::string ChangesTitle(int from, int to);

// Throws ERasError with a Russian message when from or to is not a date of
// the hour grid or the range runs backwards.
void CheckChangeRange(const TRaspisaniy& ras, int from, int to);

// The dates from..to of the hour grid, each with its absences and affected
// lessons; dates outside the grid are passed over.
std::vector<TChangeDate> ChangeDates(const TRaspisaniy& ras, int from, int to);
