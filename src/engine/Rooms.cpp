#include "engine/Rooms.h"

#include "model/Cp1251.h"
#include "model/RasEdit.h"

#include "engine/LessonScan.h"
#include "engine/Occupancy.h"
#include "engine/PosAudIndex.h"

namespace {

bool AudFree(const TRaspisaniy& ras, const TStr<10>& aud, const TTimePos& t) {
    return CellAudCount(ras, aud, t, 1) == 0;
}

// A room of the room list chosen uniformly at random; empty without rooms.
TStr<10> RandomAud(TRaspisaniy& ras) {
    if (ras.AudCount < 1)
        return TStr<10>();
    const auto i = 1 + static_cast<int>(ras.Rng() % static_cast<unsigned>(ras.AudCount));
    return ras.Aud[i].KodAud;
}

// The room for a lesson at t: the first free candidate of the possible-room
// entries that own passes, else the first candidate; without candidates the
// first free room of the list, else a random one. free tells the outcome.
template <class Owns>
TStr<10> ChooseAud(TRaspisaniy& ras, const TPosAudCands& cands, const TTimePos& t, Owns owns,
                   bool& free) {
    const TPosAudRec* first = nullptr;
    const TPosAudRec* chosen = nullptr;
    ForEachPosAud(ras, cands, [&](const TPosAudRec& e) {
        if (!owns(e))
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
    for (int a = 1; a <= ras.AudCount; ++a)
        if (AudFree(ras, ras.Aud[a].KodAud, t)) {
            free = true;
            return ras.Aud[a].KodAud;
        }
    return RandomAud(ras);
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
    bool free = false;
    TZanRec c = z;
    c.Aud = ChooseAud(
        ras, PosAudOfKey(ras, z.Gr, z.Pred, z.Num), z.Time,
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
    bool free = false;
    const TStr<10> aud = ChooseAud(
        ras, PosAudOfOwner(ras, z.Potok), z.Time,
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
        if (z.Fix || CellAudCount(ras, z.Aud, z.Time, 2) == 1)
            continue;
        if (z.Potok.Empty())
            AssignAud(ras, z);
        else
            AssignAudPotok(ras, z);
    }
    return 0;
}
