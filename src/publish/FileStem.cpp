/*
 * Makes file names that depend on nothing but the kind and the name. FileStem spells the name in
 * Latin letters for the reader and adds part of its digest to keep names apart; StableHash and
 * HexOf also serve other callers for event UIDs. A change to any of the steps renames published
 * files.
 */
#include "publish/FileStem.h"

#include "model/Cp1251.h"

#include <algorithm>
#include <array>

uint64_t StableHash(std::string_view bytes) {
    uint64_t h = 14695981039346656037ULL;
    for (const char c : bytes) {
        // Without the cast, a signed char above 0x7F would be sign-extended and the digest would
        // depend on the platform.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

std::string HexOf(uint64_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i) {
        s[static_cast<size_t>(i)] = digits[value & 15U];
        value >>= 4U;
    }
    return s;
}

namespace {

// Latin spelling of the Russian letters а..я of code page 1251 (0xE0..0xFF).
constexpr std::array<const char*, 32> Latin = {
    "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "y",    "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"};

// The letter c of code page 1251 in lowercase Latin; "" for what is neither
// a letter nor a digit.
std::string LatinOf(unsigned char c) {
    if (c >= '0' && c <= '9')
        return std::string(1, static_cast<char>(c));
    if (c >= 'a' && c <= 'z')
        return std::string(1, static_cast<char>(c));
    if (c >= 'A' && c <= 'Z')
        return std::string(1, static_cast<char>(c - 'A' + 'a'));
    // Capitals lie in the same order as the small letters, so one table serves both.
    if (c >= 0xC0 && c <= 0xDF)
        return Latin[c - 0xC0];
    if (c >= 0xE0)
        return Latin[c - 0xE0];
    if (c == 0xA8 || c == 0xB8) // Ё, ё
        return "e";
    return "";
}

} // namespace

std::string FileStem(std::string_view kind, std::string_view name) {
    std::string slug;
    // Converted to code page 1251 first, so that one char is one letter.
    for (const char c : Cp(name)) {
        const std::string latin = LatinOf(static_cast<unsigned char>(c));
        if (!latin.empty())
            slug += latin;
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
        if (slug.size() >= 40)
            break;
    }
    // A letter can add up to four characters: 39 plus "shch" makes 43, cut back to 40.
    slug.resize(std::min<size_t>(slug.size(), 40));
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    std::string stem(kind);
    stem += '-';
    if (!slug.empty())
        stem += slug + '-';
    // The digest covers the full name, so names that share a shortened slug still differ.
    return stem + HexOf(StableHash(name)).substr(0, 8);
}
