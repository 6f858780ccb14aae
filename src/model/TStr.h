#pragma once
// A text field of fixed capacity: at most N single-byte characters of code page
// 1251, stored inline so that records stay trivially copyable. A longer value is
// cut to N characters when it is stored. Comparison is exact: same length, same
// bytes (case-sensitive, no trimming).

#include <cstring>
#include <string>
#include <string_view>

template <int N> struct TStr {
    static_assert(N > 0 && N < 256);
    static constexpr int Capacity = N;

    unsigned char Len = 0;
    char Data[N] = {};

    TStr() = default;
    // From code page 1251 bytes; cut to N.
    TStr(std::string_view cp1251) { Assign(cp1251); }
    TStr(const char* cp1251) { Assign(cp1251 ? std::string_view(cp1251) : std::string_view()); }
    TStr(const std::string& cp1251) { Assign(cp1251); }

    void Assign(std::string_view s) {
        Len = static_cast<unsigned char>(s.size() < size_t(N) ? s.size() : size_t(N));
        if (Len > 0)
            std::memcpy(Data, s.data(), Len);
        std::memset(Data + Len, 0, N - Len);
    }
    void Clear() { Assign({}); }

    bool Empty() const { return Len == 0; }
    int Length() const { return Len; }
    std::string_view View() const { return std::string_view(Data, Len); }
    std::string Str() const { return std::string(Data, Len); }
    operator std::string_view() const { return View(); }

    friend bool operator==(const TStr& a, const TStr& b) {
        return a.Len == b.Len && std::memcmp(a.Data, b.Data, a.Len) == 0;
    }
    friend bool operator==(const TStr& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const TStr& a, const std::string& b) { return a.View() == b; }
    friend bool operator==(const TStr& a, const char* b) { return a.View() == std::string_view(b); }
};

// The key a lookup uses: the value cut to the field's width.
template <int N> inline std::string_view CutKey(std::string_view s) {
    return s.substr(0, s.size() < size_t(N) ? s.size() : size_t(N));
}
