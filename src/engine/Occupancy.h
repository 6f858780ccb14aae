#pragma once
// What occupies one cell of a group, a teacher or a room, the lesson that
// starts in a cell, and the occupancy statistics of the grid headers.
//
// A lesson starting at (w, d, h) covers hours h .. h + Hours - 1 of day d of
// week w; an unplaced lesson covers nothing. Only main lessons are scanned.
// The answers come from the lesson store's indexes, or from a plain scan of
// the whole list when ras.PlainScan is set; both give identical answers,
// including the order in which slots and entries are filled.

#include "model/Raspisaniy.h"

#include <string>
#include <vector>

class TLeftOut;

// Per-subgroup slots 0..5 (subgroups are numbered up to 5).
constexpr int CellSlots = MaxSubgroups + 1;
// At most five entries of a teacher or room cell (slots 1..5; slot 0 unused).
constexpr int MaxCellEntries = 5;

struct TCellGr {
    TStr<7> Gr;
    int Ned = 0, Day = 0, Hour = 0;
    TStr<14> Pred; // empty = the cell is free
    TStr<7> PredAlias;
    TStr<50> PredName;
    int Num = 0; // 0 = the cell is free
    int Hours = 0;
    TStr<3> TZ;
    TStr<10> Potok;
    int MaxPg = 0; // the largest Pg among the covering lessons (0 if none)
    TStr<5> PrepAlias[CellSlots];
    std::string PrepFIO[CellSlots];
    TStr<14> Prep[CellSlots];
    TStr<4> AudAlias[CellSlots];
    TStr<10> Aud[CellSlots];
    bool Fix[CellSlots] = {};
    bool History[CellSlots] = {};
    int ZanIndex[CellSlots] = {}; // position in the lesson list, 0 = none
};

struct TCellPrepEntry {
    TStr<10> GrOrPotok; // the stream's name for a stream lesson, else the group's
    TStr<14> Pred;      // the subject's code
    TStr<7> PredAlias;
    TStr<50> PredName;
    int Num = 0;
    TStr<4> AudAlias;
    bool Fix = false;
};

struct TCellPrep {
    int Count = 0;
    TCellPrepEntry Entry[MaxCellEntries + 1]; // 1..Count
};

struct TCellAudEntry {
    TStr<7> GrOrPotok;
    TStr<14> Prep; // the teacher's code
    TStr<5> PrepAlias;
    TStr<14> Pred; // the subject's code
    TStr<7> PredAlias;
    TStr<50> PredName;
    std::string PrepFIO;
    bool Fix = false;
};

struct TCellAud {
    int Count = 0;
    TCellAudEntry Entry[MaxCellEntries + 1]; // 1..Count
};

struct TGrStat {
    int Total = 0;
    int TimeErr = 0;
    int AudErr = 0;
    int PrepErr = 0;
    int Ready = 0; // readiness percentage
};

struct TZanStat {
    int Count = 0;
    int Hours = 0;
    int Errors = 0;
};

// Names are cut to their field widths (group 7, teacher 14, room 10).
TCellGr GetCellGr(const TRaspisaniy& ras, std::string_view gr, const TTimePos& pos);
TCellPrep GetCellPrep(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos);
TCellAud GetCellAud(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos);
// The first lesson with that group, subgroup and start; otherwise an empty
// lesson carrying the group, the subgroup and the position.
TZanRec FindZanAt(const TRaspisaniy& ras, std::string_view gr, int pg, const TTimePos& pos);
TGrStat GrStat(const TRaspisaniy& ras, std::string_view gr);
TZanStat PrepStat(const TRaspisaniy& ras, std::string_view prep);
TZanStat AudStat(const TRaspisaniy& ras, std::string_view aud);
// PrepStat (AudStat) of every teacher (room) 1..PrepCount (AudCount) of the
// lists, element 0 unused, counted in one pass over the lessons instead of
// one query per teacher (room): the corner of the grid needs all of them.
std::vector<TZanStat> AllPrepStats(const TRaspisaniy& ras);
std::vector<TZanStat> AllAudStats(const TRaspisaniy& ras);

// The entry count of GetCellPrep / GetCellAud, counted only up to limit (at
// most 5): the same walk without filling the entries.
int CellPrepCount(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos, int limit);
int CellAudCount(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos, int limit);
// Whether the teacher (room) of placed lesson k has two or more entries in
// its cell in any hour the lesson covers, as the statistics count a double
// booking: both lessons of a clash, also a long lesson whose later hour meets
// another one. From the store's clash flags where it keeps them. False for an
// unplaced lesson and an empty teacher (room).
bool LessonPrepTwice(const TRaspisaniy& ras, int k);
bool LessonAudTwice(const TRaspisaniy& ras, int k);

// The same counts with the lessons of leftOut read as unplaced (the store is
// not changed): a teacher's or room's cell as it would be without them.
int CellPrepCountLeavingOut(const TRaspisaniy& ras, std::string_view prep, const TTimePos& pos,
                            int limit, const TLeftOut& leftOut);
int CellAudCountLeavingOut(const TRaspisaniy& ras, std::string_view aud, const TTimePos& pos,
                           int limit, const TLeftOut& leftOut);
