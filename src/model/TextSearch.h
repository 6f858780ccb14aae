#pragma once
// Finding a typed piece of text inside names the way a Russian reader
// expects: letters compared by the Russian collation at its primary strength,
// so that case (and the dots of "ё") do not matter. Texts are code page 1251.

#include <memory>
#include <string_view>

class TRuMatcher {
public:
    explicit TRuMatcher(std::string_view pattern);
    ~TRuMatcher();
    TRuMatcher(const TRuMatcher&) = delete;
    TRuMatcher& operator=(const TRuMatcher&) = delete;

    // True when the pattern occurs in text; an empty pattern occurs nowhere.
    bool In(std::string_view text) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};
