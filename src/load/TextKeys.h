#pragma once
// Hash keys over the fixed-width texts of the records, for the lookups that
// the load computations build afresh on every call. A key packs each text
// (its length and its bytes, zero-filled to the field's width) and numbers
// into a few 64-bit words, so that hashing and comparing are a handful of
// word operations.

#include "model/TStr.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

template <int W> struct TPackedKey {
    uint64_t Words[W] = {};
    friend bool operator==(const TPackedKey&, const TPackedKey&) = default;
};

struct TPackedHash {
    template <int W> size_t operator()(const TPackedKey<W>& k) const {
        uint64_t h = 0x84222325cbf29ce4ull;
        for (uint64_t w : k.Words) {
            h = (h ^ w) * 0x9e3779b97f4a7c15ull;
            h ^= h >> 32;
        }
        return static_cast<size_t>(h);
    }
};

// Builds a key from texts and numbers laid one after another.
template <int W> class TKeyPacker {
public:
    // Only the text's own bytes are copied: what lies beyond its length
    // does not enter the key.
    template <int N> TKeyPacker& Add(const TStr<N>& s) {
        const unsigned char len = static_cast<unsigned char>(s.Length());
        Bytes(&len, 1, 1);
        return Bytes(s.View().data(), len, N);
    }
    TKeyPacker& Add(int v) { return Bytes(&v, sizeof v, sizeof v); }
    TPackedKey<W> Key() const { return K; }

private:
    TKeyPacker& Bytes(const void* p, size_t n, size_t width) {
        static_assert(sizeof(K.Words) == sizeof(uint64_t) * W);
        std::memcpy(reinterpret_cast<unsigned char*>(K.Words) + Used, p, n);
        Used += width;
        return *this;
    }
    TPackedKey<W> K;
    size_t Used = 0;
};

// The key widths in words of the combinations in use.
template <int Bytes> constexpr int KeyWords = (Bytes + 7) / 8;

// One text.
template <int N> using TTextKey = TPackedKey<KeyWords<N + 1>>;
template <int N> TTextKey<N> TextKey(const TStr<N>& s) {
    return TKeyPacker<KeyWords<N + 1>>().Add(s).Key();
}

// A stream name with a lesson number.
using TPotokNumKey = TPackedKey<KeyWords<11 + 4>>;
inline TPotokNumKey PotokNumKey(const TStr<10>& potok, int num) {
    return TKeyPacker<KeyWords<11 + 4>>().Add(potok).Add(num).Key();
}

// Group and subject code: the key of a subject record.
using TGrPredKey = TPackedKey<KeyWords<8 + 15>>;
inline TGrPredKey GrPredKey(const TStr<7>& gr, const TStr<14>& pred) {
    return TKeyPacker<KeyWords<8 + 15>>().Add(gr).Add(pred).Key();
}

// Subject code, group and subgroup: one row of the subject lists.
using TPredGrPgKey = TPackedKey<KeyWords<15 + 8 + 4>>;
inline TPredGrPgKey PredGrPgKey(const TStr<14>& pred, const TStr<7>& gr, int pg) {
    return TKeyPacker<KeyWords<15 + 8 + 4>>().Add(pred).Add(gr).Add(pg).Key();
}
