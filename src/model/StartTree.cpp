/*
 * Keeps a segment tree in one array, where node p has the children 2p and 2p + 1. Set writes only
 * a leaf and notes it, Settle rejoins the nodes above it, and Span reads those, so Settle must run
 * between the last Set and a Span. Grow rebuilds every span itself.
 */
#include "model/StartTree.h"

#include <algorithm>

void TStartTree::Reset(size_t n) {
    // Numbers start at 1, so leaf 0 stays spare: n = 8 gives 16 leaves and room for 1..15.
    Leaves = 1;
    while (Leaves < n + 1)
        Leaves *= 2;
    Node.assign(2 * Leaves, TStartSpan{});
    Unsettled.clear();
    AllUnsettled = false;
}

void TStartTree::JoinAll() {
    for (size_t p = Leaves - 1; p >= 1; --p)
        Node[p] = Join(Node[2 * p], Node[2 * p + 1]);
}

void TStartTree::Grow(size_t n) {
    if (n <= Size())
        return;
    const std::vector<TStartSpan> old = std::move(Node);
    const size_t oldLeaves = Leaves;
    Reset(n);
    for (size_t i = 1; i < oldLeaves; ++i)
        Node[Leaves + i] = old[oldLeaves + i];
    JoinAll();
}

TStartSpan TStartTree::Join(const TStartSpan& a, const TStartSpan& b) {
    if (!a.Any)
        return b;
    if (!b.Any)
        return a;
    TStartSpan s = a;
    if (CompareStart(b.Earliest, s.Earliest) < 0)
        s.Earliest = b.Earliest;
    if (CompareStart(b.Latest, s.Latest) > 0)
        s.Latest = b.Latest;
    return s;
}

void TStartTree::Set(size_t i, const TTimePos& start) {
    Node[Leaves + i] = start.Defined() ? TStartSpan{true, start, start} : TStartSpan{};
    if (AllUnsettled)
        return;
    // Past a few leaves per level of the tree, one pass over all is cheaper.
    if (Unsettled.size() * 16 >= Leaves) {
        // With 64 leaves the fifth pending Set gets here (4 * 16 >= 64); JoinAll needs no list.
        AllUnsettled = true;
        Unsettled.clear();
        return;
    }
    Unsettled.push_back(i);
}

void TStartTree::Settle() {
    if (AllUnsettled)
        JoinAll();
    else
        for (const size_t i : Unsettled)
            for (size_t p = (Leaves + i) / 2; p >= 1; p /= 2)
                Node[p] = Join(Node[2 * p], Node[2 * p + 1]);
    Unsettled.clear();
    AllUnsettled = false;
}

TStartSpan TStartTree::Span(long long lo, long long hi) const {
    lo = std::max(lo, 1LL);
    hi = std::min(hi, static_cast<long long>(Size()));
    TStartSpan left, right;
    if (lo > hi)
        return left;
    // Bottom-up over the half-open leaf range [lo, hi + 1).
    size_t l = Leaves + static_cast<size_t>(lo);
    size_t r = Leaves + static_cast<size_t>(hi) + 1;
    for (; l < r; l /= 2, r /= 2) {
        // An odd l is a right child whose parent also covers a leaf before the range, so it is
        // taken alone.
        if (l & 1)
            left = Join(left, Node[l++]);
        if (r & 1)
            right = Join(Node[--r], right);
    }
    return Join(left, right);
}
