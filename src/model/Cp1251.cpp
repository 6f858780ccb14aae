/*
 * Both directions run off one pair of tables, filled from ICU on the first conversion and only
 * read afterwards. Encoding decodes each UTF-8 character and looks its code point up in the map;
 * decoding indexes the array by byte and writes the code point back as UTF-8. In the array 0xFFFD
 * marks a byte without a character, and such bytes stay out of the map.
 */
#include "model/Cp1251.h"

#include <array>
#include <unicode/ucnv.h>
#include <unicode/utf8.h>
#include <unordered_map>

namespace {

// Tables built once from ICU's windows-1251 converter: byte -> code point and back.
struct TCodeTables {
    std::array<char32_t, 256> ToUnicode{};
    std::unordered_map<char32_t, unsigned char> FromUnicode;

    TCodeTables() {
        UErrorCode err = U_ZERO_ERROR;
        UConverter* conv = ucnv_open("windows-1251", &err);
        for (int b = 0; b < 256; ++b) {
            char32_t cp = 0xFFFD;
            // If the converter cannot be opened, bytes from 0x80 up keep 0xFFFD and convert to
            // '?'; ASCII still works through the identity mapping below.
            if (U_SUCCESS(err)) {
                char in = static_cast<char>(b);
                UChar out[4];
                UErrorCode e = U_ZERO_ERROR;
                ucnv_reset(conv);
                int32_t n = ucnv_toUChars(conv, out, 4, &in, 1, &e);
                if (U_SUCCESS(e) && n == 1 && out[0] != 0xFFFD && out[0] != 0x1A)
                    cp = out[0];
            }
            if (b < 0x80)
                cp = static_cast<char32_t>(b);
            ToUnicode[b] = cp;
            if (cp != 0xFFFD)
                FromUnicode.emplace(cp, static_cast<unsigned char>(b));
        }
        if (conv)
            ucnv_close(conv);
    }
};

const TCodeTables& Tables() {
    static const TCodeTables tables;
    return tables;
}

} // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
    const auto& t = Tables();
    std::string out;
    out.reserve(utf8.size());
    int32_t i = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto len = static_cast<int32_t>(utf8.size());
    while (i < len) {
        UChar32 c;
        // Steps i past an ill-formed sequence too and makes c negative, so the loop always
        // advances.
        U8_NEXT(s, i, len, c);
        if (c < 0) {
            out.push_back('?');
            continue;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        auto it = t.FromUnicode.find(static_cast<char32_t>(c));
        out.push_back(it == t.FromUnicode.end() ? '?' : static_cast<char>(it->second));
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    const auto& t = Tables();
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (unsigned char b : cp1251) {
        char32_t c = t.ToUnicode[b];
        if (c == 0xFFFD)
            c = '?';
        char buf[4];
        int32_t n = 0;
        // The macro checks no bounds; four bytes hold any code point.
        U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(buf), n, static_cast<UChar32>(c));
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}
