/*
 * Splits, searches, compares and encodes short texts held as single bytes. Work that needs the
 * alphabet goes through ToUnicode into ICU: InTextList folds case there, while CompareRu and
 * RuSortKey share one lazily created Russian collator, so their orders agree. The remaining
 * functions work on raw bytes or numbers and need no ICU.
 */
#include "model/TextUtil.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <unicode/coll.h>
#include <unicode/unistr.h>

// The last piece is stored on reaching the final character, so "a,,b," gives "a", "", "b" with
// three separators, and empty text gives no pieces at all.
TSplitResult SplitText(std::string_view text, std::string_view separators) {
    TSplitResult r;
    std::string piece;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (separators.find(c) != std::string_view::npos) {
            r.Pieces.push_back(piece);
            r.Separators.push_back(c);
            piece.clear();
            continue;
        }
        piece.push_back(c);
        if (i + 1 == text.size())
            r.Pieces.push_back(piece);
    }
    return r;
}

namespace {

icu::UnicodeString ToUnicode(std::string_view cp1251) {
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

} // namespace

// Both sides are folded as Unicode, so Cyrillic case is ignored too. Blanks around a piece count,
// and an empty word matches only an empty piece, as in "a,,b".
bool InTextList(std::string_view listText, std::string_view word, std::string_view separators) {
    const icu::UnicodeString w = ToUnicode(word);
    for (const auto& piece : SplitText(listText, separators).Pieces)
        if (ToUnicode(piece).caseCompare(w, U_FOLD_CASE_DEFAULT) == 0)
            return true;
    return false;
}

int TextToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && !(text[i] >= '0' && text[i] <= '9'))
        ++i;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int value = 0;
    // The limit is tested before a digit is added, so the value stays at or below 9999: "12345"
    // stops at 1234. Leading zeros do not use up the limit.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value <= 999) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    return value;
}

int CeilInt(double x) {
    // Truncation goes toward zero, which already rounds a negative x up; only a positive remainder
    // needs the extra 1.
    const double whole = std::trunc(x);
    return static_cast<int>(whole) + (x - whole > 0 ? 1 : 0);
}

bool SameTextLatinCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string MakeCodeAt(std::string_view text, double dateTime) {
    // The unsigned byte keeps Cyrillic letters, which are negative where char is signed, from
    // passing as blanks.
    auto trimmed = [](unsigned char c) { return c <= ' '; };
    size_t b = 0, e = text.size();
    while (b < e && trimmed(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && trimmed(static_cast<unsigned char>(text[e - 1])))
        --e;
    std::string code(text.substr(b, std::min<size_t>(3, e - b)));
    const TCivilDate d = CivilFromDate(dateTime);
    int h, m, s;
    TimeOfDay(dateTime, h, m, s);
    char digits[16];
    // 5 March 2024, 14:07:09 gives 40305140709. The added 10 keeps the digit non-negative for a
    // negative year.
    std::snprintf(digits, sizeof digits, "%d%02d%02d%02d%02d%02d", ((d.Year % 10) + 10) % 10,
                  d.Month, d.Day, h, m, s);
    return code + digits;
}

std::string MakeCode(std::string_view text) {
    return MakeCodeAt(text, NowDateTime());
}

namespace {

// The collation of Russian text, or none where ICU has no such collator.
const icu::Collator* RuCollator() {
    // Created on first use and kept; a failed creation is kept as null and not retried, so callers
    // must handle null.
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode err = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(
            icu::Collator::createInstance(icu::Locale("ru", "RU"), err));
        if (U_FAILURE(err))
            c.reset();
        else
            c->setStrength(icu::Collator::TERTIARY);
        return c;
    }();
    return collator.get();
}

} // namespace

int CompareRu(std::string_view a, std::string_view b) {
    if (a == b)
        return 0;
    if (const icu::Collator* collator = RuCollator()) {
        UErrorCode err = U_ZERO_ERROR;
        const UCollationResult r = collator->compare(ToUnicode(a), ToUnicode(b), err);
        // An equal or failed comparison falls through to byte order, so 0 is returned only for
        // identical texts.
        if (U_SUCCESS(err) && r != UCOL_EQUAL)
            return r == UCOL_LESS ? -1 : 1;
    }
    // Texts the collation cannot tell apart still get a fixed order.
    return a < b ? -1 : 1;
}

std::string RuSortKey(std::string_view cp1251) {
    const icu::Collator* collator = RuCollator();
    if (!collator)
        return {};
    const icu::UnicodeString text = ToUnicode(cp1251);
    std::string key(64, '\0');
    int32_t n = collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()),
                                     static_cast<int32_t>(key.size()));
    // ICU returns the full length needed even when the buffer is too small, so a second call with
    // that size suffices.
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(n));
        n = collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), n);
    }
    key.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return key;
}
