/*
 * Stores each list change as a small entry whose Rec points into a side array: full records,
 * placement fields or bulk lists. Append, Set and Delete copy their records at once, while Remove
 * and Assign hand out an empty bulk for the caller to fill. Entries stay in the order of the
 * changes, which replay depends on, until Compact sorts them by position; that is valid only when
 * overwrites are all there is. SetAt and Unstable decide whether a new overwrite may be folded
 * into an older one.
 */
#include "model/ZanJournal.h"

#include <algorithm>

// TZanList records no undo entry for an overwrite that passes this test, and Compact drops such an
// entry, so a stored field left out here would lose its edits on undo.
bool SameStoredZan(const TZanRec& a, const TZanRec& b) {
    return SameZanKey(a, b) && a.Hours == b.Hours && a.TZ == b.TZ && a.Prep == b.Prep &&
           a.Potok == b.Potok && a.Time == b.Time && a.Aud == b.Aud && a.Fix == b.Fix &&
           a.History == b.History;
}

namespace {

// Two records differ at most in the fields TPlace keeps.
bool SameBesidesPlace(const TZanRec& a, const TZanRec& b) {
    // Time, Aud, Fix and Mark are left out because TPlace carries them; any other difference needs
    // the full records, since OpPlace could not restore it.
    return SameZanKey(a, b) && a.Hours == b.Hours && a.TZ == b.TZ && a.Prep == b.Prep &&
           a.Potok == b.Potok && a.History == b.History;
}

} // namespace

void TZanJournal::Append(int pos, const TZanRec& z) {
    Entries.push_back({OpAppend, pos, static_cast<int>(Recs.size())});
    Recs.push_back(z);
}

void TZanJournal::Set(int pos, const TZanRec& before, const TZanRec& after) {
    const size_t p = static_cast<size_t>(pos);
    if (!Unstable && Entries.size() >= MergeFrom) {
        if (SetAt.empty()) {
            // The forward walk leaves the latest entry of each position in SetAt. If its records
            // are A and B, an overwrite from B to C turns them into A and C.
            for (size_t i = 0; i < Entries.size(); ++i) {
                const size_t q = static_cast<size_t>(Entries[i].Pos);
                if (Entries[i].Op != OpSet)
                    continue;
                if (q >= SetAt.size())
                    SetAt.resize(q + 1, -1);
                SetAt[q] = static_cast<int>(i);
            }
        }
        if (p < SetAt.size() && SetAt[p] >= 0) {
            // The record before stays the one before the first overwrite.
            Recs[static_cast<size_t>(Entries[static_cast<size_t>(SetAt[p])].Rec) + 1] = after;
            return;
        }
        if (p >= SetAt.size())
            SetAt.resize(std::max(p + 1, SetAt.size() * 2), -1);
        SetAt[p] = static_cast<int>(Entries.size());
    }
    Entries.push_back({OpSet, pos, static_cast<int>(Recs.size())});
    Recs.push_back(before);
    Recs.push_back(after);
}

void TZanJournal::Shifted() {
    // Written entries keep the positions of their own moment, so after a shift the same number can
    // mean another lesson and merging would mix the two.
    Unstable = true;
    SetAt = {};
}

void TZanJournal::Delete(int pos, const TZanRec& z) {
    Shifted();
    Entries.push_back({OpDelete, pos, static_cast<int>(Recs.size())});
    Recs.push_back(z);
}

// Pos is 0 because a bulk has no single position. The reference lasts only until another bulk is
// added, which may move the vector's elements.
TZanJournal::TBulk& TZanJournal::Remove() {
    Shifted();
    Entries.push_back({OpRemove, 0, static_cast<int>(Bulks.size())});
    return Bulks.emplace_back();
}

TZanJournal::TBulk& TZanJournal::Assign() {
    Shifted();
    Entries.push_back({OpAssign, 0, static_cast<int>(Bulks.size())});
    return Bulks.emplace_back();
}

bool TZanJournal::OnlySets() const {
    return std::all_of(Entries.begin(), Entries.end(),
                       [](const TEntry& e) { return e.Op == OpSet || e.Op == OpPlace; });
}

void TZanJournal::Compact() {
    // A journal compacted before holds moves already: they stay as they are.
    if (Entries.empty() || !Places.empty())
        return;
    // In time order within each position: the first entry holds the record
    // before the step, the last the record after it.
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Pos < b.Pos; });
    std::vector<TEntry> entries;
    std::vector<TZanRec> recs;
    for (size_t i = 0; i < Entries.size();) {
        size_t j = i;
        while (j + 1 < Entries.size() && Entries[j + 1].Pos == Entries[i].Pos)
            ++j;
        // Overwrites 5: A to B, 3: X to Y, 5: B to A sort to 3, 5, 5; position 5 then runs from A
        // to A and is dropped.
        const TZanRec& before = Recs[static_cast<size_t>(Entries[i].Rec)];
        const TZanRec& after = Recs[static_cast<size_t>(Entries[j].Rec) + 1];
        if (!SameStoredZan(before, after)) {
            entries.push_back({OpSet, Entries[i].Pos, static_cast<int>(recs.size())});
            recs.push_back(before);
            recs.push_back(after);
        }
        i = j + 1;
    }
    Entries = std::move(entries);
    Recs = std::move(recs);
    // SetAt held indexes into the old Entries, which no longer match after sorting and merging.
    SetAt = {};
    if (Entries.size() > MergeFrom)
        KeepOnlyPlaces();
    Entries.shrink_to_fit();
    Recs.shrink_to_fit();
    Places.shrink_to_fit();
}

void TZanJournal::KeepOnlyPlaces() {
    std::vector<TZanRec> recs;
    for (TEntry& e : Entries) {
        const TZanRec& before = Recs[static_cast<size_t>(e.Rec)];
        const TZanRec& after = Recs[static_cast<size_t>(e.Rec) + 1];
        if (SameBesidesPlace(before, after)) {
            e = {OpPlace, e.Pos, static_cast<int>(Places.size())};
            Places.push_back(TPlace::Of(before));
            Places.push_back(TPlace::Of(after));
        } else {
            e.Rec = static_cast<int>(recs.size());
            recs.push_back(before);
            recs.push_back(after);
        }
    }
    // The loop reads before and after out of the old Recs, so the kept pairs are gathered apart
    // and swapped in only now.
    Recs = std::move(recs);
}

size_t TZanJournal::Bytes() const {
    size_t n = sizeof(*this) + Entries.capacity() * sizeof(TEntry) +
               SetAt.capacity() * sizeof(int) + Recs.capacity() * sizeof(TZanRec) +
               Places.capacity() * sizeof(TPlace) + Bulks.capacity() * sizeof(TBulk);
    for (const TBulk& b : Bulks)
        n += b.Positions.capacity() * sizeof(int) +
             (b.Before.capacity() + b.After.capacity()) * sizeof(TZanRec);
    return n;
}

// An overwritten or moved lesson counts twice, before and after. Places count here although
// ForEachLesson does not visit them.
size_t TZanJournal::LessonCount() const {
    size_t n = Recs.size() + Places.size();
    for (const TBulk& b : Bulks)
        n += b.Before.size() + b.After.size();
    return n;
}
