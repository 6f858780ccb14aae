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
// The longest lesson the model holds: the whole largest hour grid, but never
// so long that the hours of all lessons of both lists could overflow a 32-bit
// sum (at the capacities of the table that bound is the smaller one, about
// 3900 hours; real lessons last one or two).
constexpr int MaxLessonHours = std::min(MaxNed * 7 * MaxDayWH, INT_MAX / (MaxZan + MaxDopZan));

// A position in the hour grid. (-1, -1, -1) is the undefined position.
struct TTimePos {
    int Ned = -1;
    int Day = -1;
    int Hour = -1;

    // Defined only when all three fields are at least 1.
    bool Defined() const { return Ned >= 1 && Day >= 1 && Hour >= 1; }
    friend bool operator==(const TTimePos&, const TTimePos&) = default;
};

inline constexpr TTimePos UndefinedTime{-1, -1, -1};

struct TZanRec {
    TStr<7> Gr;
    TStr<14> Pred;
    int Num = 0;
    int Hours = 0;
    TStr<3> TZ;
    TStr<14> Prep;
    TStr<10> Potok;
    int Pg = 0;
    TTimePos Time;
    TStr<10> Aud;
    bool Fix = false;
    bool History = false;
    int Mark = 0; // work field of the engine, never stored
};

// Two lessons have the same key when group, subject, number and subgroup match.
inline bool SameZanKey(const TZanRec& a, const TZanRec& b) {
    return a.Num == b.Num && a.Pg == b.Pg && a.Gr == b.Gr && a.Pred == b.Pred;
}

struct TDayRec {
    int WH = 0;
    int AH = 0;
    double Date = 0;
};

struct TNedRec {
    int AH = 0;
    int WH = 0;
    TDayRec Days[8]; // 1 = Monday .. 7 = Sunday; 0 unused
};

struct TGrRec {
    TStr<7> Name;
    TStr<14> SuzKod;
    int PeapCount = 0;
    TStr<30> SuzName;
};

struct TPrepRec {
    TStr<14> Kod;
    TStr<25> Fam;
    TStr<20> Imya;
    TStr<20> Otch;
    TStr<5> Alias;
    TStr<15> Kat;
    TStr<50> Preds;
};

struct TKatRec {
    TStr<15> Name;
};

struct TAudRec {
    TStr<10> KodAud;
    TStr<20> Name;
    TStr<4> Alias;
    int V = 0;
};

struct TPotokRec {
    TStr<5> Alias;
    TStr<10> Name;
    TStr<14> Prep;
};

struct TTypeZanRec {
    TStr<3> Alias;
    TStr<20> Name;
};

struct TPredRec {
    TStr<7> Gr;
    TStr<14> Kod;
    TStr<50> Name;
    TStr<7> Alias;
    int Ned = 0;
};

struct TPosAudRec {
    TStr<10> Owner;
    TStr<14> Pred;
    int Num = 0;
    TStr<10> Aud;
};

// One row of the curriculum editor tables: one lesson number of one subject
// with up to five subgroups (index 1..5; index 0 unused).
struct TUpRow {
    bool Fix[MaxSubgroups + 1] = {};
    int Hours = 0;
    TStr<3> TZ;
    TStr<10> Potok;
    int PosAudCount = 0;
    TStr<10> PosAud[MaxUpPosAud + 1]; // 1..PosAudCount
    int MaxPg = 0;
    TStr<14> Prep[MaxSubgroups + 1];
    TTimePos Time[MaxSubgroups + 1];
    TStr<10> Aud[MaxSubgroups + 1];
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
