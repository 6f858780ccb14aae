#pragma once
// The day-to-day changes of a schedule being taught ("замены"): teachers
// absent on dates, and what happens on a date to a planned lesson instead of
// the plan — a substitute teacher, another room, another hour of the same
// day, another date, or nothing at all (cancelled). The planned lessons stay
// as they are; the changes sit beside them. A lesson's change is keyed by
// the lesson (group, subject, number, subgroup) and the date it was planned
// for: if the lesson is planned anew for another date, its old change no
// longer applies and shows as stale instead of following it unseen.
//
// Dates are day numbers: whole days since 30.12.1899, as the hour grid's
// dates (TDayRec::Date). Texts are code page 1251.

#include "model/Records.h"

#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Which main lesson a change is about.
struct TLessonKey {
    std::string Gr;
    std::string Pred;
    int Num = 0;
    int Pg = 0;
    // clang-tidy takes the 0 the defaulted three-way comparison compares its
    // result with for a null pointer constant.
    auto operator<=>(const TLessonKey&) const = default; // NOLINT(modernize-use-nullptr)
};
TLessonKey KeyOfLesson(const TZanRec& z);
bool IsLesson(const TZanRec& z, const TLessonKey& key);

// A teacher who does not teach on the dates From..To, on the hours of
// Hours of each of them (0: the whole day).
struct TAbsence {
    std::string Prep{}; // the teacher's code
    int From = 0;
    int To = 0;
    THourMask Hours = 0;
    std::string Note{};
    // The teacher is away on date at one of the hours from..from+count-1.
    bool Covers(int date, int from, int count) const;
    friend bool operator==(const TAbsence&, const TAbsence&) = default;
};

// What happens to one planned lesson on its date. The fields combine: a
// lesson may get a substitute and another room, or move to another date
// and hour. Cancelled overrides the rest.
struct TLessonChange {
    bool Cancelled = false;
    std::string Prep{}; // the substitute's code; empty: the planned teacher
    std::string Aud{};  // another room; empty: the planned room
    int Hour = 0;       // another starting hour; 0: the planned hour
    int NewDate = 0;    // another date; 0: the planned date
    std::string Note{};
    // Changes nothing and says nothing.
    bool Empty() const;
    friend bool operator==(const TLessonChange&, const TLessonChange&) = default;
};

// A lesson's change as stored: the lesson and the date it was planned for.
using TChangeKey = std::pair<TLessonKey, int>;

struct TChanges {
    std::vector<TAbsence> Absences; // in the order they were recorded
    std::map<TChangeKey, TLessonChange> Lessons;

    bool Empty() const { return Absences.empty() && Lessons.empty(); }
    // The change of the lesson planned for date, or nullptr.
    const TLessonChange* Find(const TLessonKey& key, int date) const;
    // Stores change for the lesson planned for date; an empty change
    // removes the stored one.
    void Set(const TLessonKey& key, int date, const TLessonChange& change);
    // The teacher is away on date at one of the hours from..from+count-1.
    bool Absent(std::string_view prep, int date, int from, int count) const;
    friend bool operator==(const TChanges&, const TChanges&) = default;
};

// What a deletion from the reference lists takes with it: the absences of a
// deleted teacher and the substitutions given to them, the changes of a
// deleted group's or subject's lessons, the room changes to a deleted room.
void ForgetTeacherChanges(TChanges& c, std::string_view kod);
void ForgetGroupChanges(TChanges& c, std::string_view name);
void ForgetRoomChanges(TChanges& c, std::string_view kodAud);
void ForgetSubjectChanges(TChanges& c, std::string_view gr, std::string_view pred);

// The heap bytes the changes hold, roughly (for the undo history's cap).
size_t ChangeBytes(const TChanges& c);
