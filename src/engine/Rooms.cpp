#include "engine/Rooms.h"

#include "model/Cp1251.h"
#include "model/RasEdit.h"

#include "engine/ConstraintCheck.h"
#include "engine/LessonScan.h"
#include "engine/Occupancy.h"
#include "engine/PosAudIndex.h"

namespace {

bool AudFree(const TRaspisaniy& ras, const TStr<10>& aud, const TTimePos& t) {
    return CellAudCount(ras, aud, t, 1) == 0;
}

// The room is not unavailable at an hour of the lesson (t, hours): a room the
// planner marked so is never chosen, not even as a busy one.
bool AudUsable(const TRaspisaniy& ras, const TStr<10>& aud, const TTimePos& t, int hours) {
    return ras.Constraints.AudOff.empty() || !AudOff(ras, aud, t, hours);
}

// A room of the room list chosen uniformly at random among those usable at
// (t, hours); empty without one.
TStr<10> RandomAud(TRaspisaniy& ras, const TTimePos& t, int hours) {
    if (ras.AudCount < 1)
        return TStr<10>();
    if (ras.Constraints.AudOff.empty()) {
        const auto i = 1 + static_cast<int>(ras.Rng() % static_cast<unsigned>(ras.AudCount));
        return ras.Aud[i].KodAud;
    }
    std::vector<int> usable;
    for (int a = 1; a <= ras.AudCount; ++a)
        if (AudUsable(ras, ras.Aud[a].KodAud, t, hours))
            usable.push_back(a);
    if (usable.empty())
        return TStr<10>();
    return ras.Aud[usable[ras.Rng() % usable.size()]].KodAud;
}

// The room for a lesson at t lasting hours: the first free candidate of the
// possible-room entries that own passes, else the first candidate; without
// candidates the first free room of the list, else a random one. Rooms
// unavailable at an hour of the lesson are passed over. free tells the outcome.
template <class Owns>
TStr<10> ChooseAud(TRaspisaniy& ras, const TPosAudCands& cands, const TTimePos& t, int hours,
                   Owns owns, bool& free) {
    const TPosAudRec* first = nullptr;
    const TPosAudRec* chosen = nullptr;
    bool anyCandidate = false;
    ForEachPosAud(ras, cands, [&](const TPosAudRec& e) {
        if (!owns(e))
            return true;
        anyCandidate = true;
        if (!AudUsable(ras, e.Aud, t, hours))
            return true;
        if (!first)
            first = &e;
        if (AudFree(ras, e.Aud, t))
            chosen = &e;
        return !chosen;
    });
    free = chosen != nullptr;
    if (first)
        return chosen ? chosen->Aud : first->Aud;
    // The possible rooms are all unavailable: the lesson stays without one.
    if (anyCandidate)
        return TStr<10>();
    for (int a = 1; a <= ras.AudCount; ++a)
        if (AudFree(ras, ras.Aud[a].KodAud, t) && AudUsable(ras, ras.Aud[a].KodAud, t, hours)) {
            free = true;
            return ras.Aud[a].KodAud;
        }
    return RandomAud(ras, t, hours);
}

void SetStreamAud(TRaspisaniy& ras, const std::vector<int>& lessons, const TStr<10>& aud) {
    for (const int k : lessons) {
        TZanRec o = ras.Zan[k];
        o.Aud = aud;
        ras.Zan.Set(k, o);
    }
}

} // namespace

int AssignAud(TRaspisaniy& ras, const TZanRec& z) {
    TRasEdit edit(ras, "", RcLessons);
    if (!z.Time.Defined())
        return -1;
    TZanRec c = z;
    if (NeedsNoRoom(ras.Constraints, z)) {
        c.Aud.Clear();
        ras.SetZan(c);
        return 0;
    }
    bool free = false;
    c.Aud = ChooseAud(
        ras, PosAudOfKey(ras, z.Gr, z.Pred, z.Num), z.Time, z.Hours,
        [&](const TPosAudRec& e) {
            return e.Num == z.Num && e.Owner.View() == z.Gr.View() && e.Pred == z.Pred;
        },
        free);
    ras.SetZan(c);
    return free ? 0 : 1;
}

int AssignAudPotok(TRaspisaniy& ras, const TZanRec& z) {
    TRasEdit edit(ras, "", RcLessons);
    if (!z.Time.Defined() || z.Potok.Empty())
        return -1;
    // The stream's own lessons must not block the room they held before.
    const std::vector<int> lessons = StreamLessons(ras, z.Potok, z.Num);
    SetStreamAud(ras, lessons, TStr<10>());
    if (NeedsNoRoom(ras.Constraints, z))
        return 0;
    bool free = false;
    const TStr<10> aud = ChooseAud(
        ras, PosAudOfOwner(ras, z.Potok), z.Time, z.Hours,
        [&](const TPosAudRec& e) { return e.Owner == z.Potok; }, free);
    SetStreamAud(ras, lessons, aud);
    return free ? 0 : 1;
}

int AssignAudGr(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit edit(ras, "", RcLessons);
    TBusyGuard busy(ras.GetHost());
    const TStr<7> key(CutKey<7>(gr));
    const std::vector<int> lessons =
        CollectZan(ras, ZanOfGr(ras, key), [&](const TZanRec& z) { return z.Gr == key; });
    for (const int k : lessons) {
        const TZanRec z = ras.Zan[k];
        if (z.Fix || (CellAudCount(ras, z.Aud, z.Time, 2) == 1 &&
                      AudUsable(ras, z.Aud, z.Time, z.Hours) && !NeedsNoRoom(ras.Constraints, z)))
            continue;
        if (z.Potok.Empty())
            AssignAud(ras, z);
        else
            AssignAudPotok(ras, z);
    }
    return 0;
}
