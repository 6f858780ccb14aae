#pragma once
// TRasData: everything the schedule file holds besides the two lesson lists,
// as one value: the hour grid, the reference lists, the subjects, the
// possible-room list and the few settings stored with them. TRaspisaniy
// derives from it, so every field keeps its spelling (ras.GrCount, ras.Gr[i]);
// the file reader stages a whole file in one before it touches the document,
// and an undo step keeps one copy of it when the step changes reference data.
//
// A few stored fields are session state rather than content (ChangedAt,
// ViewMode, CurPrep, CurPotok): the file carries them, but a step neither
// compares nor restores them (see SameContent and RestoreContent).

#include "model/Constraints.h"
#include "model/Records.h"
#include "model/RefList.h"

#include <array>
#include <cstddef>
#include <vector>

// The reference lists: the short ones in arrays, the long ones in lists that
// grow with their use (RefList.h); copied in one assignment.
struct TRasFields {
    double ChangedAt = 0;
    bool SetkaLinkDate = true;
    bool Typical = false;
    TTypeZanRec DefTZ;

    int NedCount = 1;
    std::array<TNedRec, MaxNed + 1> Ned{};
    int GrCount = 0;
    TRefList<TGrRec, MaxGr> Gr;
    int KatCount = 0;
    std::array<TKatRec, MaxKat + 1> Kat{};
    int PrepCount = 0;
    TRefList<TPrepRec, MaxPrep> Prep;
    int AudCount = 0;
    TRefList<TAudRec, MaxAud> Aud;
    int TZCount = 0;
    std::array<TTypeZanRec, MaxTZ + 1> TypeZan{};
    int PotokCount = 0;
    TRefList<TPotokRec, MaxPotok> Potok;
    int PredCount = 0;
    TRefList<TPredRec, MaxPred> Pred;
    double StartDate = 0;
    int AllAH = 0;
    int AllWH = 0;
    int ViewMode = 0; // 0 groups, 1 teachers, 2 rooms
    TPrepRec CurPrep;
    int CurPotok = 0;
    int SaveTime[3] = {0, 0, 0};
};

struct TRasData : TRasFields {
    int PosAudCount = 0;
    // Elements 1..PosAudCount; the document keeps room for the whole capacity.
    std::vector<TPosAudRec> PosAud = std::vector<TPosAudRec>(MaxPosAud + 1);
    // Unavailable hours, no-room lessons and own limits (model/Constraints.h).
    TConstraints Constraints;
};

// Whether a and b hold the same content: every list compared over its count,
// the session fields left out.
bool SameContent(const TRasData& a, const TRasData& b);

// A copy of the content of d whose possible-room list holds only its used
// elements (what an undo step keeps).
TRasData CompactCopy(const TRasData& d);

// Replaces the content of to by that of from; the session fields of to stay,
// and its possible-room list keeps room for the whole capacity.
void RestoreContent(TRasData& to, const TRasData& from);

// The heap and inline bytes a compact copy holds.
size_t ContentBytes(const TRasData& d);
