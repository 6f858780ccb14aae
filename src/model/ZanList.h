#pragma once
// The lesson store: a 1-based list of lessons with a fixed capacity. It is the
// one way lessons change, so that the secondary indexes (ZanIndex.h) are kept
// exactly in step here. Reading is by position; every change goes through
// Append, Set, Delete, RemoveIf, Assign or Clear. SetMark changes only the
// engine's work field and never touches the indexes.
//
// While an edit scope is open, every change is also written to the scope's
// journal (ZanJournal.h); undo and redo play a journal back through Replay.

#include "model/Records.h"
#include "model/ZanIndex.h"
#include "model/ZanJournal.h"

#include <functional>
#include <vector>

class TZanList {
public:
    explicit TZanList(int capacity);
    // The indexes point into this list's own items: a copy would read another
    // list's lessons.
    TZanList(const TZanList&) = delete;
    TZanList& operator=(const TZanList&) = delete;

    int Count() const { return static_cast<int>(Items.size()) - 1; }
    int Capacity() const { return Cap; }
    bool Full() const { return Count() >= Cap; }

    // Lesson k, 1 <= k <= Count().
    const TZanRec& operator[](int k) const { return Items[static_cast<size_t>(k)]; }

    // Appends a copy as lesson Count() + 1. The caller checks the capacity.
    void Append(const TZanRec& z);
    // Overwrites lesson k with every field of z.
    void Set(int k, const TZanRec& z);
    // Overwrites lessons ks[i] (ascending, each once) with recs[i]: the same
    // as Set of each in turn, the indexes kept in one batch (ChangeMany).
    void SetMany(const std::vector<int>& ks, const std::vector<TZanRec>& recs);
    // The engine's work field: no index depends on it.
    void SetMark(int k, int mark) { Items[static_cast<size_t>(k)].Mark = mark; }
    // Removes lesson k; the later lessons move down by one.
    void Delete(int k);
    // Removes every lesson for which the predicate holds, in one pass; the
    // remaining lessons keep their order. Returns how many were removed.
    int RemoveIf(const std::function<bool(const TZanRec&)>& drop);
    // Replaces the whole list (loading a file).
    void Assign(std::vector<TZanRec> lessons);
    void Clear();

    // The position of the first lesson with the key of z, or -1.
    int Find(const TZanRec& key) const;

    // The indexes: candidate positions in list order (see ZanIndex.h).
    const TZanIndex& Index() const { return Idx; }

    // The journal that records the changes, or null (no scope open).
    void SetJournal(TZanJournal* journal) { Journal = journal; }
    TZanJournal* CurrentJournal() const { return Journal; }
    // Counts every change, recorded or not, and every replay: a history can
    // tell from it whether the list is still as its last step left it.
    unsigned long long Version() const { return Changes; }
    // Plays a journal back: undo (from the last entry to the first, restoring
    // every record before) or redo. The list must be as the journal left it
    // (undo) or found it (redo). Nothing is recorded while replaying.
    void Replay(const TZanJournal& journal, bool undo);

private:
    static constexpr size_t MaxIndexedRemovals = 8;
    void Reindex();
    // One entry played back on the bare list, the indexes left stale.
    void ReplayBare(const TZanJournal& j, const TZanJournal::TEntry& e, bool undo);
    // One entry played back through the indexes; false when it cannot be.
    bool ReplayIndexed(const TZanJournal& j, const TZanJournal::TEntry& e, bool undo);

    int Cap;
    std::vector<TZanRec> Items; // Items[0] is unused
    TZanIndex Idx{&Items};
    TZanJournal* Journal = nullptr;
    unsigned long long Changes = 0;
};
