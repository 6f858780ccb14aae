/*
 * Prepares a pattern once so that it can be looked for in many texts. The constructor keeps it
 * both as Unicode, for ICU, and as a lower-cased byte copy. In searches with the Russian collator,
 * and turns to the byte copy when there is no collator or the search cannot be set up.
 */
#include "model/TextSearch.h"

#include "model/Cp1251.h"

#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <cctype>
#include <string>

namespace {

icu::UnicodeString ToUnicode(std::string_view cp1251) {
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

struct TRuMatcher::TImpl {
    icu::UnicodeString Pattern;
    std::unique_ptr<icu::RuleBasedCollator> Collator;
    std::string Plain; // the fallback without a collator: ASCII case only
};

TRuMatcher::TRuMatcher(std::string_view pattern) : Impl(std::make_unique<TImpl>()) {
    Impl->Pattern = ToUnicode(pattern);
    Impl->Plain = Lower(pattern);
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("ru", "RU"), err));
    // StringSearch accepts only a RuleBasedCollator, so any other kind counts as having none.
    if (U_SUCCESS(err) && dynamic_cast<icu::RuleBasedCollator*>(c.get())) {
        Impl->Collator.reset(static_cast<icu::RuleBasedCollator*>(c.release()));
        Impl->Collator->setStrength(icu::Collator::PRIMARY);
    }
}

// Defined here, where TImpl is complete, because unique_ptr needs the full type to delete it.
TRuMatcher::~TRuMatcher() = default;

bool TRuMatcher::In(std::string_view text) const {
    // ICU rejects an empty pattern, and find would report one at position 0.
    if (Impl->Pattern.isEmpty() || text.empty())
        return false;
    if (!Impl->Collator)
        return Lower(text).find(Impl->Plain) != std::string::npos;
    UErrorCode err = U_ZERO_ERROR;
    icu::StringSearch search(Impl->Pattern, ToUnicode(text), Impl->Collator.get(), nullptr, err);
    if (U_FAILURE(err))
        return Lower(text).find(Impl->Plain) != std::string::npos;
    return search.first(err) != USEARCH_DONE && U_SUCCESS(err);
}
