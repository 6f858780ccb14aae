/*
 * Keeps the lessons in one vector and carries every change into two companions: the index, which
 * must describe the same positions, and, when one is attached, the journal that makes the step
 * undoable. Single edits update the index in place, while bulk removals and whole replacements
 * rebuild it. Element 0 is a placeholder, so positions start at 1 and loops and copies skip it.
 * Replay walks a journal forwards or backwards, through the index as long as it can and on the
 * bare vector after that. Each change also advances Changes.
 */
#include "model/ZanList.h"

TZanList::TZanList(int capacity) : Cap(capacity) {
    Items.reserve(static_cast<size_t>(capacity) + 1);
    Items.emplace_back();
}

void TZanList::Append(const TZanRec& z) {
    Items.push_back(z);
    // The lesson is already in the vector, so Count() is its own position, larger than all indexed
    // ones as Add requires.
    Idx.Add(Count(), z);
    ++Changes;
    if (Journal)
        Journal->Append(Count(), z);
}

void TZanList::Set(int k, const TZanRec& z) {
    TZanRec& item = Items[static_cast<size_t>(k)];
    // An overwrite with the same stored fields changes nothing worth undoing.
    if (Journal && !SameStoredZan(item, z))
        Journal->Set(k, item, z);
    // The index finds the buckets to leave from the old record, so this must come before the
    // assignment. It also runs when the journal skipped the overwrite, as Mark may still differ.
    Idx.Change(k, item, z);
    item = z;
    ++Changes;
}

// The positions must be ascending and without repeats, as ChangeMany expects, with recs[i] meant
// for ks[i]. The old records are copied to was because the list is overwritten before the index is
// told.
void TZanList::SetMany(const std::vector<int>& ks, const std::vector<TZanRec>& recs) {
    std::vector<TZanRec> was;
    was.reserve(ks.size());
    for (size_t i = 0; i < ks.size(); ++i) {
        TZanRec& item = Items[static_cast<size_t>(ks[i])];
        if (Journal && !SameStoredZan(item, recs[i]))
            Journal->Set(ks[i], item, recs[i]);
        was.push_back(item);
        item = recs[i];
        ++Changes;
    }
    Idx.ChangeMany(ks, was, recs);
}

void TZanList::Delete(int k) {
    // Journal and index both need the record, so they come before the erase, which moves later
    // lessons down by one just as Idx.Remove does with their positions.
    if (Journal)
        Journal->Delete(k, Items[static_cast<size_t>(k)]);
    Idx.Remove(k, Items[static_cast<size_t>(k)]);
    Items.erase(Items.begin() + k);
    ++Changes;
}

// Closes the gaps in one pass: with lessons 1..5 and 2 and 4 dropped, 3 moves to 2 and 5 to 3, out
// ends at 4 and 6 - 4 = 2 are removed. The index is out of step until Reindex, so drop must not
// query it.
int TZanList::RemoveIf(const std::function<bool(const TZanRec&)>& drop) {
    TZanJournal::TBulk* bulk = nullptr;
    size_t out = 1;
    for (size_t in = 1; in < Items.size(); ++in) {
        if (drop(Items[in])) {
            if (Journal) {
                // The bulk is opened at the first dropped lesson, so a call that removes nothing
                // leaves no entry and keeps positions mergeable in the journal.
                if (!bulk)
                    bulk = &Journal->Remove();
                bulk->Positions.push_back(static_cast<int>(in));
                bulk->Before.push_back(Items[in]);
            }
            continue;
        }
        if (out != in)
            Items[out] = Items[in];
        ++out;
    }
    const int removed = static_cast<int>(Items.size() - out);
    Items.resize(out);
    if (removed > 0) {
        Reindex();
        ++Changes;
    }
    return removed;
}

void TZanList::Assign(std::vector<TZanRec> lessons) {
    if (Journal) {
        TZanJournal::TBulk& bulk = Journal->Assign();
        bulk.Before.assign(Items.begin() + 1, Items.end());
        bulk.After = lessons;
    }
    Items.clear();
    Items.emplace_back();
    Items.insert(Items.end(), lessons.begin(), lessons.end());
    Reindex();
    ++Changes;
}

void TZanList::Clear() {
    // Recorded as a replacement whose After stays empty, so redo empties the list again. Clearing
    // an empty list records nothing.
    if (Journal && Count() > 0)
        Journal->Assign().Before.assign(Items.begin() + 1, Items.end());
    Items.resize(1);
    Idx.Clear();
    ++Changes;
}

void TZanList::Reindex() {
    // Build works only on an empty index.
    Idx.Clear();
    Idx.Build(Items);
}

int TZanList::Find(const TZanRec& key) const {
    // The bucket is in list order, so with duplicate keys the lowest position wins. Since position
    // 0 is never a lesson, -1 is the only answer for not found.
    for (const int k : Idx.OfKey(key))
        if (SameZanKey(Items[static_cast<size_t>(k)], key))
            return k;
    return -1;
}

// ---- undo and redo -------------------------------------------------------------------

bool TZanList::ReplayIndexed(const TZanJournal& j, const TZanJournal::TEntry& e, bool undo) {
    const size_t pos = static_cast<size_t>(e.Pos);
    switch (e.Op) {
    case TZanJournal::OpSet: {
        const TZanRec& z = j.Rec(undo ? e.Rec : e.Rec + 1);
        Idx.Change(e.Pos, Items[pos], z);
        Items[pos] = z;
        return true;
    }
    case TZanJournal::OpPlace: {
        // The change is built on a copy because the index needs the record both before and after
        // the move.
        TZanRec z = Items[pos];
        j.Place(undo ? e.Rec : e.Rec + 1).ApplyTo(z);
        Idx.Change(e.Pos, Items[pos], z);
        Items[pos] = z;
        return true;
    }
    case TZanJournal::OpAppend:
        if (undo) {
            // Entries undone in reverse have already taken back whatever came later, so this
            // position is the end of the list again.
            Idx.Remove(e.Pos, Items[pos]);
            Items.erase(Items.begin() + e.Pos);
        } else {
            Items.push_back(j.Rec(e.Rec));
            Idx.Add(Count(), Items.back());
        }
        return true;
    case TZanJournal::OpDelete:
        if (undo)
            return false; // an insertion in the middle: the indexes cannot take it
        Idx.Remove(e.Pos, Items[pos]);
        Items.erase(Items.begin() + e.Pos);
        return true;
    default:
        return false;
    }
}

// Changes the list alone, so the index is wrong from here until Reindex.
void TZanList::ReplayBare(const TZanJournal& j, const TZanJournal::TEntry& e, bool undo) {
    const size_t pos = static_cast<size_t>(e.Pos);
    switch (e.Op) {
    case TZanJournal::OpSet:
        Items[pos] = j.Rec(undo ? e.Rec : e.Rec + 1);
        break;
    case TZanJournal::OpPlace:
        j.Place(undo ? e.Rec : e.Rec + 1).ApplyTo(Items[pos]);
        break;
    case TZanJournal::OpAppend:
        if (undo)
            Items.erase(Items.begin() + e.Pos);
        else
            Items.push_back(j.Rec(e.Rec));
        break;
    case TZanJournal::OpDelete:
        if (undo)
            Items.insert(Items.begin() + e.Pos, j.Rec(e.Rec));
        else
            Items.erase(Items.begin() + e.Pos);
        break;
    case TZanJournal::OpRemove: {
        const TZanJournal::TBulk& b = j.Bulk(e.Rec);
        std::vector<TZanRec> merged;
        merged.reserve(Items.size() + b.Before.size());
        merged.emplace_back();
        size_t keep = 1, gone = 0;
        // With A, C, E in the list, positions 2 and 4 and removed B, D, total is 5 and the walk
        // yields A, B, C, D, E. It relies on ascending positions.
        if (undo) {
            // The removed lessons go back to their old positions.
            const size_t total = Items.size() - 1 + b.Before.size();
            for (size_t p = 1; p <= total; ++p) {
                if (gone < b.Positions.size() && static_cast<size_t>(b.Positions[gone]) == p)
                    merged.push_back(b.Before[gone++]);
                else
                    merged.push_back(Items[keep++]);
            }
        } else {
            for (size_t p = 1; p < Items.size(); ++p) {
                if (gone < b.Positions.size() && static_cast<size_t>(b.Positions[gone]) == p)
                    ++gone;
                else
                    merged.push_back(Items[p]);
            }
        }
        Items.swap(merged);
        // The swap brought in a buffer sized for this merge only, so the room for Cap lessons is
        // reserved again.
        Items.reserve(static_cast<size_t>(Cap) + 1);
        break;
    }
    case TZanJournal::OpAssign: {
        const TZanJournal::TBulk& b = j.Bulk(e.Rec);
        const std::vector<TZanRec>& list = undo ? b.Before : b.After;
        Items.resize(1);
        Items.insert(Items.end(), list.begin(), list.end());
        break;
    }
    }
}

void TZanList::Replay(const TZanJournal& journal, bool undo) {
    // The attached journal is set aside until the end, so a replay adds no entries to it.
    TZanJournal* const recording = Journal;
    Journal = nullptr;
    const auto& entries = journal.Items();
    const size_t n = entries.size();
    // A removal through the indexes shifts every bucket; past a few of them
    // one rebuild at the end is cheaper.
    size_t removals = 0;
    for (const TZanJournal::TEntry& e : entries)
        removals +=
            (e.Op == TZanJournal::OpAppend && undo) || (e.Op == TZanJournal::OpDelete && !undo) ? 1
                                                                                                : 0;
    bool bare = removals > MaxIndexedRemovals;
    for (size_t i = 0; i < n; ++i) {
        // Each position is valid only in the list as its entry left or found it, so undo must go
        // from last to first: 2, 1, 0 for three entries.
        const TZanJournal::TEntry& e = entries[undo ? n - 1 - i : i];
        if (!bare && ReplayIndexed(journal, e, undo))
            continue;
        // Once one entry has bypassed the index, the rest must too, because its positions may no
        // longer match the list.
        bare = true;
        ReplayBare(journal, e, undo);
    }
    if (bare)
        Reindex();
    ++Changes;
    Journal = recording;
}
