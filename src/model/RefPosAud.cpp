// The possible-rooms list: for a lesson number of a subject (of a group, or of
// a stream for a stream lesson) the rooms it may be held in, first = most wanted.

#include "model/ERasError.h"
#include "model/PosAudInternal.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <algorithm>
#include <string>

namespace {

bool SameKey(const TPosAudRec& e, const TPosAudRec& key) {
    return e.Num == key.Num && e.Owner == key.Owner && e.Pred == key.Pred;
}

} // namespace

bool AppendPosAud(TRaspisaniy& r, const TPosAudRec& entry) {
    if (entry.Owner.Empty() || entry.Aud.Empty())
        return false;
    if (r.PosAudCount >= MaxPosAud)
        throw ERasError("Список возможных аудиторий НЕ может превышать " +
                        std::to_string(MaxPosAud));
    if (r.FindPosAud(entry) >= 0)
        return false;
    r.NoteDataChange(RcCurricula);
    r.PosAud[static_cast<size_t>(++r.PosAudCount)] = entry;
    return true;
}

TAudCodeList StorePosAudList(TRaspisaniy& r, const TPosAudRec& key, const TAudCodeList& rooms,
                             bool keyHasEntries) {
    if (keyHasEntries)
        r.DelPosAudOfKey(key);
    // With the key's entries gone, an entry of the key is already in the list
    // only when this call added it: the duplicate check needs no search.
    TAudCodeList stored;
    TPosAudRec e = key;
    for (const TStr<10>& room : rooms) {
        if (e.Owner.Empty() || room.Empty())
            continue;
        if (r.PosAudCount >= MaxPosAud)
            throw ERasError("Список возможных аудиторий НЕ может превышать " +
                            std::to_string(MaxPosAud));
        if (std::find(stored.begin(), stored.end(), room) != stored.end())
            continue;
        e.Aud = room;
        r.NoteDataChange(RcCurricula);
        r.PosAud[static_cast<size_t>(++r.PosAudCount)] = e;
        stored.push_back(room);
    }
    return stored;
}

void TRaspisaniy::AddPosAud(const TPosAudRec& entry) {
    TRasEdit edit(*this, StepName::PossibleRooms, RcCurricula);
    if (AppendPosAud(*this, entry))
        RebuildGrid();
}

void TRaspisaniy::DelPosAud(const TPosAudRec& entry) {
    TRasEdit edit(*this, StepName::PossibleRooms, RcCurricula);
    const int i = FindPosAud(entry);
    if (i < 0)
        return;
    const TPosAudRec e = PosAud[static_cast<size_t>(i)];
    std::copy(PosAud.begin() + i + 1, PosAud.begin() + PosAudCount + 1, PosAud.begin() + i);

    // The lessons that stood in the room by this entry lose the room. The owner
    // is a group only when a group has exactly that name (a stream name may be
    // longer than any group name).
    bool ofGroup = false;
    for (int g = 1; g <= GrCount && !ofGroup; ++g)
        ofGroup = Gr[g].Name.View() == e.Owner.View();
    const bool ofStream = !ofGroup && FindPotok(e.Owner) >= 0;
    if (ofGroup || ofStream) {
        for (int k = 1; k <= ZanCount(); ++k) {
            const TZanRec& z = Zan[k];
            const bool owned = ofGroup ? z.Gr.View() == e.Owner.View() : z.Potok == e.Owner;
            if (owned && z.Num == e.Num && z.Pred == e.Pred && z.Aud == e.Aud) {
                TZanRec c = z;
                c.Aud.Clear();
                Zan.Set(k, c);
            }
        }
    }
    --PosAudCount;
    RebuildGrid();
}

void TRaspisaniy::DelPosAudOfKey(const TPosAudRec& key) {
    TRasEdit edit(*this, StepName::PossibleRooms, RcCurricula);
    if (key.Owner.Empty() && key.Pred.Empty())
        return;
    CompactPosAud(*this, [&](const TPosAudRec& e) { return SameKey(e, key); });
}

TAudCodeList TRaspisaniy::PosAudList(const TPosAudRec& key) const {
    TAudCodeList rooms;
    for (int i = 1; i <= PosAudCount && static_cast<int>(rooms.size()) < MaxUpPosAud; ++i) {
        const TPosAudRec& e = PosAud[static_cast<size_t>(i)];
        if (SameKey(e, key) && std::find(rooms.begin(), rooms.end(), e.Aud) == rooms.end())
            rooms.push_back(e.Aud);
    }
    return rooms;
}

void TRaspisaniy::SetPosAudList(const TPosAudRec& key, const TAudCodeList& rooms) {
    TRasEdit edit(*this, StepName::PossibleRooms, RcCurricula);
    // One rebuild for the whole list, also when the capacity stops it part-way.
    try {
        StorePosAudList(*this, key, rooms);
    } catch (...) {
        RebuildGrid();
        throw;
    }
    RebuildGrid();
}
