#pragma once
// A set of start cells of the hour grid, one bit per (week, day, hour), for the
// diagnosis of a schedule: where a lesson could still begin. The cells of a
// day are numbered by hour, the days of the grid one after another, so that
// the numbering follows the order of positions (CompareTime).

#include <cstdint>
#include <string>
#include <vector>

class TCellMask {
public:
    TCellMask() = default;
    explicit TCellMask(int bits, bool all = false)
        : Bits(bits), Words(static_cast<size_t>((bits + 63) / 64), all ? ~uint64_t(0) : 0) {
        if (all)
            Trim();
    }

    int Size() const { return Bits; }
    bool Test(int i) const { return (Words[static_cast<size_t>(i) / 64] >> (i % 64)) & 1U; }
    void Set(int i) { Words[static_cast<size_t>(i) / 64] |= uint64_t(1) << (i % 64); }
    void Reset(int i) { Words[static_cast<size_t>(i) / 64] &= ~(uint64_t(1) << (i % 64)); }

    TCellMask& operator&=(const TCellMask& o) {
        for (size_t i = 0; i < Words.size(); ++i)
            Words[i] &= o.Words[i];
        return *this;
    }
    TCellMask& operator|=(const TCellMask& o) {
        for (size_t i = 0; i < Words.size(); ++i)
            Words[i] |= o.Words[i];
        return *this;
    }
    // Keeps only the cells from..to-1.
    void KeepRange(int from, int to) {
        for (size_t i = 0; i < Words.size(); ++i) {
            const int lo = static_cast<int>(i) * 64;
            const int a = from - lo < 0 ? 0 : from - lo;
            const int b = to - lo > 64 ? 64 : to - lo;
            if (a >= b) {
                Words[i] = 0;
                continue;
            }
            const uint64_t upper = b == 64 ? ~uint64_t(0) : (uint64_t(1) << b) - 1;
            const uint64_t lower = (uint64_t(1) << a) - 1;
            Words[i] &= upper & ~lower;
        }
    }
    bool Any() const {
        for (const uint64_t w : Words)
            if (w)
                return true;
        return false;
    }
    int Count() const {
        int n = 0;
        for (const uint64_t w : Words)
            n += __builtin_popcountll(w);
        return n;
    }
    // The mask as bytes, for grouping equal masks.
    std::string Key() const {
        return std::string(reinterpret_cast<const char*>(Words.data()), Words.size() * 8);
    }

private:
    void Trim() {
        if (Bits % 64 && !Words.empty())
            Words.back() &= (uint64_t(1) << (Bits % 64)) - 1;
    }
    int Bits = 0;
    std::vector<uint64_t> Words;
};
