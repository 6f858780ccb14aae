#pragma once
// Who could take a lesson of a date, and where: the substitute teachers and
// the rooms free at the lesson's (changed) date and hours, with the other
// changes of that date laid over the plan (model/ChangedDay.h).
//
// A date's lessons as taught are collected once into a TChangedDayIndex (the
// hours each teacher and room is busy that date), and the period's figures
// (each teacher's planned hours, the subjects each one teaches) once into a
// TSubstituteFinder, so that the suggestions for every affected lesson of a
// date read small tables instead of asking the lesson store hour by hour.
// Codes are code page 1251; the reasons are UTF-8.

#include "model/ChangedDay.h"
#include "model/Raspisaniy.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One teacher who could take a lesson of a date, best first.
struct TSubstitute {
    std::string Prep; // code (cp1251)
    std::string Reason; // UTF-8, short, e.g. "ведёт МАТ в ИС-21, та же категория, свободен"
    int DayHours = 0;    // teaching hours that date, changes included
    int PeriodHours = 0; // teaching hours in the whole period, as planned
    bool SameSubject = false, SameCategory = false;
};

// One room free for a lesson of a date, best first.
struct TRoomOption {
    std::string Aud; // code (cp1251)
    std::string Reason; // UTF-8, e.g. "возможная аудитория занятия, 30 мест"
};

// A hash of texts that also looks up by a view, without making a string.
struct TViewHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

// The hours of day covered by a lesson starting at from and lasting count
// hours (hours past the longest day are left out).
THourMask LessonHourMask(int from, int count);

// The lessons of one date as taught, and the hours each teacher and each
// room is busy with them: cancelled lessons and those moved away free their
// teacher and room, substitutions and lessons moved in occupy theirs; and the
// hours each teacher is absent that date.
class TChangedDayIndex {
public:
    // One lesson taught on the date, as its teacher or room sees it.
    struct TBusy {
        size_t Pos = 0; // in Lessons()
        THourMask Mask = 0;
    };
    // What one teacher or room has on the date.
    struct TEntityDay {
        std::vector<TBusy> Busy;
        THourMask Hours = 0; // every hour it teaches (is used), a stream lesson once
        THourMask Away = 0;  // a teacher's absent hours
    };

    TChangedDayIndex(const TRaspisaniy& ras, int date);

    int Date() const { return DayDate; }
    // The day of the hour grid the date falls on (not InGrid outside it).
    const TGridDay& GridDay() const { return Day; }
    // ChangedDay(ras, date): every lesson planned for the date or moved to it.
    const std::vector<TChangedLesson>& Lessons() const { return All; }

    // The teacher (room) teaches a lesson of the date at one of hours, the
    // lesson leavingOut (with the other records of its stream) not counted.
    bool TeacherBusy(std::string_view prep, THourMask hours,
                     const TChangedLesson* leavingOut = nullptr) const;
    bool RoomBusy(std::string_view aud, THourMask hours,
                  const TChangedLesson* leavingOut = nullptr) const;
    // The hours of the date the teacher teaches (a stream lesson once).
    THourMask TeacherHours(std::string_view prep) const;
    // The hours of the date the teacher is absent.
    THourMask TeacherAway(std::string_view prep) const;

    // The same by position in the teacher (room) list, 1-based: nullptr for
    // one with nothing on the date.
    const TEntityDay* TeacherAt(int i) const;
    const TEntityDay* RoomAt(int i) const;
    // Whether entity (of TeacherAt, RoomAt) is busy at hours but for leavingOut.
    bool Busy(const TEntityDay* entity, THourMask hours, const TChangedLesson* leavingOut) const;

private:
    using TEntityMap = std::unordered_map<std::string, TEntityDay, TViewHash, std::equal_to<>>;
    static const TEntityDay* Find(const TEntityMap& map, std::string_view key);

    int DayDate = 0;
    TGridDay Day;
    std::vector<TChangedLesson> All;
    TEntityMap Teachers, Rooms;
    std::vector<const TEntityDay*> TeacherPos, RoomPos; // by list position
};

// The suggestions for the lessons of a schedule that does not change while
// the finder lives: the period's figures are worked out once, and each
// date's index the first time a lesson of that date asks.
class TSubstituteFinder {
public:
    explicit TSubstituteFinder(const TRaspisaniy& ras);

    // Teachers free for lesson at its date and hours: not the one teaching
    // it, not absent, not already teaching then, not unavailable by the
    // constraints, within their day maximum. Best first: teaching that
    // subject in some group (the same code or the same subject name), of the
    // planned teacher's category, fewer hours that day, fewer in the period.
    // limit > 0 keeps the first limit of them.
    std::vector<TSubstitute> Teachers(const TChangedLesson& lesson, int limit = 0);
    // Rooms free then, other than the lesson's own: its possible rooms first,
    // in their order, then the rooms that seat its students, tightest first.
    std::vector<TRoomOption> Rooms(const TChangedLesson& lesson, int limit = 0);
    // The index of date, made once.
    const TChangedDayIndex& Day(int date);
    // A teacher's teaching hours of the whole period as planned.
    int PeriodHours(std::string_view prep) const;

private:
    struct TTaughtIn {
        int Prep = 0;        // position in the teacher list
        std::string_view Gr; // one group it is taught in (the first by name)
    };
    using TSubjectMap =
        std::unordered_map<std::string_view, std::vector<TTaughtIn>, TViewHash, std::equal_to<>>;
    const TRaspisaniy& Ras;
    std::unordered_map<std::string, int, TViewHash, std::equal_to<>> PrepIndex; // code -> position
    std::vector<int> Period;                                                    // by position
    // The teachers who teach a subject, by its code and by its name.
    TSubjectMap ByCode, ByName;
    std::map<int, TChangedDayIndex> Days;
    // Scratch of one lesson's suggestions, by position: the group a teacher
    // teaches the lesson's subject in, or nullptr.
    std::vector<const std::string_view*> GroupOf;
    // The possible rooms of each lesson number, gathered when first asked.
    const TAudCodeList& PossibleRooms(const TZanRec& z);
    bool PosAudBuilt = false;
    std::unordered_map<std::string, TAudCodeList> PosAud;
    const TAudCodeList NoRooms;
};

// The same for one lesson, each call working everything out anew.
std::vector<TSubstitute> SuggestTeachers(const TRaspisaniy& ras, const TChangedLesson& lesson,
                                         int limit = 0);
std::vector<TRoomOption> SuggestRooms(const TRaspisaniy& ras, const TChangedLesson& lesson,
                                      int limit = 0);
// Whether prep teaches something else at date, hours from..from+count-1,
// changes included (lesson leavingOut, with its stream, left out).
bool TeacherBusyOn(const TRaspisaniy& ras, std::string_view prep, int date, int from, int count,
                   const TChangedLesson* leavingOut);
