/*
 * Turns wanted texts into sheet names a spreadsheet accepts. Add replaces forbidden characters,
 * cuts the result to the length limit and tries numbered suffixes until the lower-cased form is
 * not yet among the names given out. Lengths count UTF-8 characters, not bytes, since a Russian
 * letter takes two bytes.
 */
#include "export/SheetNames.h"

#include <string_view>

namespace {

// Continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

int CharCount(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        n += !IsContinuation(c);
    return n;
}

// Lower case for the comparison: ASCII and the Russian letters, which are
// all the objects' names hold.
std::string Folded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < s.size()) {
            // The capitals share the lead byte D0, but their small letters do not: А (D0 90)
            // becomes D0 B0, while Р (D0 A0) becomes D1 80.
            const unsigned char d = static_cast<unsigned char>(s[++i]);
            if (d >= 0x90 && d <= 0x9F) { // А..П
                out += '\xD0';
                out += static_cast<char>(d + 0x20);
            } else if (d >= 0xA0 && d <= 0xAF) { // Р..Я
                out += '\xD1';
                out += static_cast<char>(d - 0x20);
            } else if (d == 0x81) { // Ё
                out += "\xD1\x91";
            } else {
                out += static_cast<char>(c);
                out += static_cast<char>(d);
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Cleaned(const std::string& wanted) {
    std::string s;
    for (char c : wanted) {
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos)
            s += '_';
        else if (static_cast<unsigned char>(c) < 0x20)
            s += ' ';
        else
            s += c;
    }
    // Trimming follows the replacement because control characters have just become spaces.
    while (!s.empty() && (s.front() == '\'' || s.front() == ' '))
        s.erase(s.begin());
    while (!s.empty() && (s.back() == '\'' || s.back() == ' '))
        s.pop_back();
    return s.empty() ? "Лист" : s;
}

} // namespace

std::string CutUtf8(const std::string& text, int n) {
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only first bytes raise the counter, so the cut falls right before character n + 1:
        // "Лист" with n = 2 keeps 4 bytes.
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && chars++ == n)
            return text.substr(0, i);
    }
    return text;
}

std::string TSheetNames::Add(const std::string& wanted) {
    const std::string base = Cleaned(wanted);
    std::string name = CutUtf8(base, MaxLength);
    // A cut may leave an apostrophe or a space at the end.
    while (name.size() > 1 && (name.back() == '\'' || name.back() == ' '))
        name.pop_back();
    // Each try cuts base afresh, so suffixes do not pile up. " (2)" takes 4 characters and leaves
    // 27 for the base, 31 in all.
    for (int n = 2; Taken.count(Folded(name)) > 0; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        name = CutUtf8(base, MaxLength - CharCount(suffix)) + suffix;
    }
    Taken.insert(Folded(name));
    return name;
}
