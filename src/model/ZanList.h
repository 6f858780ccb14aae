#pragma once
// The lesson store: a 1-based list of lessons with a fixed capacity. It is the
// one way lessons change, so that the secondary indexes (ZanIndex.h) are kept
// exactly in step here. Reading is by position; every change goes through
// Append, Set, Delete, RemoveIf, Assign or Clear. SetMark changes only the
// engine's work field and never touches the indexes.

#include "model/Records.h"
#include "model/ZanIndex.h"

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
    // The engine's work field: no index depends on it.
    void SetMark(int k, int mark) { Items[static_cast<size_t>(k)].Mark = mark; }
    void ClearMarks();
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

private:
    void Reindex();

    int Cap;
    std::vector<TZanRec> Items; // Items[0] is unused
    TZanIndex Idx{&Items};
};
