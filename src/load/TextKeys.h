#pragma once
// Hash keys over the fixed-width texts of the records, for the lookups that
// the load computations build afresh on every call.

#include "model/TStr.h"

#include <cstddef>
#include <functional>
#include <string_view>

struct TStrHash {
    template <int N> size_t operator()(const TStr<N>& s) const {
        return std::hash<std::string_view>()(s.View());
    }
};

inline size_t HashMix(size_t h, size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// A text with a number: a stream name with a lesson number.
template <int N> struct TStrNumKey {
    TStr<N> Text;
    int Num = 0;
    friend bool operator==(const TStrNumKey& a, const TStrNumKey& b) {
        return a.Num == b.Num && a.Text == b.Text;
    }
};
template <int N> struct TStrNumHash {
    size_t operator()(const TStrNumKey<N>& k) const {
        return HashMix(TStrHash()(k.Text), std::hash<int>()(k.Num));
    }
};

// Group and subject code: the key of a subject record.
struct TGrPredKey {
    TStr<7> Gr;
    TStr<14> Pred;
    friend bool operator==(const TGrPredKey& a, const TGrPredKey& b) {
        return a.Gr == b.Gr && a.Pred == b.Pred;
    }
};
struct TGrPredHash {
    size_t operator()(const TGrPredKey& k) const {
        return HashMix(TStrHash()(k.Gr), TStrHash()(k.Pred));
    }
};

// Subject code, group and subgroup: one row of the subject lists.
struct TPredGrPgKey {
    TStr<14> Pred;
    TStr<7> Gr;
    int Pg = 0;
    friend bool operator==(const TPredGrPgKey& a, const TPredGrPgKey& b) {
        return a.Pg == b.Pg && a.Pred == b.Pred && a.Gr == b.Gr;
    }
};
struct TPredGrPgHash {
    size_t operator()(const TPredGrPgKey& k) const {
        return HashMix(HashMix(TStrHash()(k.Pred), TStrHash()(k.Gr)), std::hash<int>()(k.Pg));
    }
};
