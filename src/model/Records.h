#pragma once
// The plain records of the schedule document. All are trivially copyable and
// passed by value; texts are fixed-capacity code page 1251 fields.

#include "model/Capacities.h"
#include "model/RefList.h"
#include "model/TStr.h"

#include <algorithm>
#include <climits>
#include <type_traits>
#include <vector>

// Working hours of one day: the hour-grid editor offers 0..24, and the grid
// has a row for every hour.
constexpr int MaxDayWH = 24;
// The hours of one day: bit h-1 set for hour h.
using THourMask = unsigned int;
static_assert(sizeof(THourMask) * 8 >= MaxDayWH, "a day's hours must fit into one mask");
// The longest lesson the model holds: the whole largest hour grid, but never
// so long that the hours of all lessons of both lists could overflow a 32-bit
// sum (at the capacities of the table that bound is the smaller one, about
// 3900 hours; real lessons last one or two).
constexpr int MaxLessonHours = std::min(MaxNed * 7 * MaxDayWH, INT_MAX / (MaxZan + MaxDopZan));

// A position in the hour grid. (-1, -1, -1) is the undefined position.
struct TTimePos {
    int Ned = -1;  // week (неделя), 1..NedCount
    int Day = -1;  // day of the week, 1 = Monday .. 7 = Sunday
    int Hour = -1; // hour of the day, 1..the day's WH

    // Defined only when all three fields are at least 1.
    bool Defined() const { return Ned >= 1 && Day >= 1 && Hour >= 1; }
    friend bool operator==(const TTimePos&, const TTimePos&) = default;
};

inline constexpr TTimePos UndefinedTime{-1, -1, -1};

// One lesson (занятие): one lesson number of a subject of a group, for one
// subgroup; its key is (Gr, Pred, Num, Pg).
struct TZanRec {
    TStr<7> Gr;           // group (группа): TGrRec::Name
    TStr<14> Pred;        // subject (предмет): TPredRec::Kod
    int Num = 0;          // lesson number within the subject, 1..
    int Hours = 0;        // duration: consecutive hours of one day
    TStr<3> TZ;           // lesson type (тип занятия): TTypeZanRec::Alias
    TStr<14> Prep;        // teacher (преподаватель): TPrepRec::Kod; empty = none yet
    TStr<10> Potok;       // stream (поток): TPotokRec::Name; empty = the group alone
    int Pg = 0;           // subgroup (подгруппа): 1 = the whole group or the first, 2..5
    TTimePos Time;        // where it starts in the hour grid; undefined = not placed
    TStr<10> Aud;         // room (аудитория): TAudRec::KodAud; empty = none
    bool Fix = false;     // fixed (закреплено): optimization leaves it where it is
    bool History = false; // conducted (проведено): marked as held
    // Work field, never stored: the optimizer's placement weight, and the
    // stream mark of a lesson as the load sees it (load/StreamView.h).
    int Mark = 0;
};

// Two lessons have the same key when group, subject, number and subgroup match.
inline bool SameZanKey(const TZanRec& a, const TZanRec& b) {
    return a.Num == b.Num && a.Pg == b.Pg && a.Gr == b.Gr && a.Pred == b.Pred;
}

// One day of a week of the hour grid.
struct TDayRec {
    int WH = 0;      // working hours: the hour rows of the day; 0 = no lessons
    int AH = 0;      // teaching hours: the most a group may have that day
    double Date = 0; // the calendar date (days since 30.12.1899)
};

// One week (неделя) of the hour grid (сетка часов).
struct TNedRec {
    int AH = 0;      // teaching hours: the most a group may have that week
    int WH = 0;      // working hours: the sum of the days' WH
    TDayRec Days[8]; // 1 = Monday .. 7 = Sunday; 0 unused
};

// One group (группа) of students.
struct TGrRec {
    TStr<7> Name;      // the group's name, the key
    TStr<14> SuzKod;   // speciality code (специальность ССУЗ)
    int PeapCount = 0; // number of students (people count); 0 = not known
    TStr<30> SuzName;  // speciality text
};

// One teacher (преподаватель).
struct TPrepRec {
    TStr<14> Kod;   // teacher code, the key
    TStr<25> Fam;   // surname (фамилия)
    TStr<20> Imya;  // first name (имя)
    TStr<20> Otch;  // patronymic (отчество)
    TStr<5> Alias;  // short name for grid cells
    TStr<15> Kat;   // category (категория): TKatRec::Name
    TStr<50> Preds; // free text: the subjects the teacher teaches
};

// One teacher category (категория).
struct TKatRec {
    TStr<15> Name; // the category's name, the key
};

// One room (аудитория).
struct TAudRec {
    TStr<10> KodAud; // room number or name, the key
    TStr<20> Name;   // purpose (назначение)
    TStr<4> Alias;   // short name for grid cells
    int V = 0;       // seats (вместимость)
};

// One stream (поток): several groups taught together. A group belongs to it
// through its lessons whose Potok names it.
struct TPotokRec {
    TStr<5> Alias; // short name for grid cells
    TStr<10> Name; // the stream's name, the key
    TStr<14> Prep; // the stream's teacher: TPrepRec::Kod, taught in every group
};

// One lesson type (тип занятия): lecture, practice, ...
struct TTypeZanRec {
    TStr<3> Alias; // short name, the key used in TZanRec::TZ
    TStr<20> Name; // full name
};

// One subject (предмет) of one group's curriculum (учебный план).
struct TPredRec {
    TStr<7> Gr;    // group: TGrRec::Name; (Gr, Kod) is the key
    TStr<14> Kod;  // subject code
    TStr<50> Name; // full name
    TStr<7> Alias; // short name for grid cells
    int Ned = 0;   // weeks over which the subject is taught
};

// One entry of the possible rooms (возможные аудитории) of a lesson number;
// the entries of one (Owner, Pred, Num) are in order of priority.
struct TPosAudRec {
    TStr<10> Owner; // group name, or stream name for a stream lesson
    TStr<14> Pred;  // subject code
    int Num = 0;    // lesson number
    TStr<10> Aud;   // room code: TAudRec::KodAud
};

// One row of the curriculum editor tables: one lesson number of one subject
// with up to five subgroups (index 1..5; index 0 unused).
struct TUpRow {
    bool Fix[MaxSubgroups + 1] = {};  // Fix of each subgroup's lesson
    int Hours = 0;                    // duration
    TStr<3> TZ;                       // lesson type
    TStr<10> Potok;                   // stream; empty for a group lesson
    int PosAudCount = 0;              // possible rooms of the number...
    TStr<10> PosAud[MaxUpPosAud + 1]; // ...1..PosAudCount, in priority order
    int MaxPg = 0;                    // subgroups; below 1 = the whole group
    TStr<14> Prep[MaxSubgroups + 1];  // teacher of each subgroup
    TTimePos Time[MaxSubgroups + 1];  // position of each subgroup's lesson
    TStr<10> Aud[MaxSubgroups + 1];   // room of each subgroup's lesson
};

// Room codes in priority order (a lesson number's possible rooms).
using TAudCodeList = std::vector<TStr<10>>;

// The curriculum totals of one group.
struct TGrUpSum {
    int KolPred = 0; // subjects of the group
    int HourZan =
        0; // hours of the main lessons of subgroup 1 (per cycle count in a typical schedule)
    int HourDop = 0;   // hours of the additional lessons of subgroup 1
    int HourZanPg = 0; // hours of all main lessons, every subgroup counted
    int HourAll = 0;   // HourZan + HourDop
    int KolZan = 0;    // main lessons, every subgroup counted
    int KolDop = 0;    // additional lessons
};

static_assert(std::is_trivially_copyable_v<TZanRec>);
static_assert(std::is_trivially_copyable_v<TUpRow>);
// The rows of one curriculum editor table, 1..MaxUpRows.
using TUpRows = TRefList<TUpRow, MaxUpRows>;
