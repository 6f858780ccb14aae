#pragma once
// The starts of a subject's lessons by lesson number, for the order check: a
// segment tree over the numbers 1..n that answers, for a range of numbers,
// the earliest and the latest of the defined starts in it in logarithmic
// time, so that a check does not walk the whole series of the subject.

#include "model/Records.h"

#include <cstddef>
#include <vector>

// The earliest and latest of some defined starts; Any is false for none.
struct TStartSpan {
    bool Any = false;
    TTimePos Earliest;
    TTimePos Latest;
};

// -1, 0 or 1 as a starts before, at or after b (both defined).
inline int CompareStart(const TTimePos& a, const TTimePos& b) {
    if (a.Ned != b.Ned)
        return a.Ned < b.Ned ? -1 : 1;
    if (a.Day != b.Day)
        return a.Day < b.Day ? -1 : 1;
    if (a.Hour != b.Hour)
        return a.Hour < b.Hour ? -1 : 1;
    return 0;
}

class TStartTree {
public:
    // Room for the numbers 1..n; every number without a start.
    void Reset(size_t n);
    // Room for the numbers 1..n at least, every start kept.
    void Grow(size_t n);
    // The numbers the tree has room for (1..Size()).
    size_t Size() const { return Leaves == 0 ? 0 : Leaves - 1; }
    // The start of number i (1..Size()); an undefined time means none. The
    // spans above it are joined again by Settle, so that a run of changes
    // between two queries (releasing every lesson) costs one pass at most.
    void Set(size_t i, const TTimePos& start);
    // Brings the spans up to date with the starts set since the last time.
    void Settle();
    // The span of the starts of the numbers lo..hi (clipped to 1..Size());
    // the tree is settled.
    TStartSpan Span(long long lo, long long hi) const;

private:
    static TStartSpan Join(const TStartSpan& a, const TStartSpan& b);
    void JoinAll();
    std::vector<size_t> Unsettled; // leaves set since the last Settle
    bool AllUnsettled = false;     // so many that every span is joined again
    size_t Leaves = 0;             // a power of two above the largest number
    std::vector<TStartSpan> Node;  // [1]: the root; leaf of number i at Leaves + i
};
