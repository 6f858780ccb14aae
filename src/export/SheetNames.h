#pragma once
// Sheet names a spreadsheet accepts: at most 31 characters, none of []:*?/\,
// no apostrophe at either end, not empty, and unique ignoring letter case.

#include <set>
#include <string>

class TSheetNames {
public:
    static constexpr int MaxLength = 31;
    // The name for a sheet wanted as `wanted` (UTF-8): cleaned, cut, and
    // given a " (2)", " (3)"… suffix when an earlier sheet took it.
    std::string Add(const std::string& wanted);

private:
    std::set<std::string> Taken; // folded to lower case
};

// The UTF-8 text cut to at most n characters, never inside a character.
std::string CutUtf8(const std::string& text, int n);
