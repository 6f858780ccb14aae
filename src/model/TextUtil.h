#pragma once
// Text utilities shared by the model and the dialogs. Texts are code page 1251.

#include <string>
#include <string_view>
#include <vector>

struct TSplitResult {
    std::vector<std::string> Pieces;
    std::string Separators; // the separator characters met, in order
};

// Splits text at every separator character. Two separators in a row give an
// empty piece; a separator at the very end adds no empty last piece; blanks
// are kept.
TSplitResult SplitText(std::string_view text, std::string_view separators);

// Whether word is one of the pieces of listText, ignoring case.
bool InTextList(std::string_view listText, std::string_view word, std::string_view separators);

// The first unsigned number in text (at most four digits), 0 if none.
int TextToInt(std::string_view text);

// x rounded up: 2.1 -> 3, 2.0 -> 2, -1.5 -> -1.
int CeilInt(double x);

// Equal when only the case of Latin letters differs (Cyrillic must match).
bool SameTextLatinCase(std::string_view a, std::string_view b);

// The first three characters of text (blanks and control characters trimmed)
// followed by eleven digits of dateTime: last digit of the year, month, day,
// hour, minute, second.
std::string MakeCodeAt(std::string_view text, double dateTime);
// The same at the current local time.
std::string MakeCode(std::string_view text);

// Case-sensitive Russian alphabetical order of two code page 1251 texts:
// negative, 0 or positive.
int CompareRu(std::string_view a, std::string_view b);
// The collation key of a code page 1251 text: two keys compare as bytes the way
// CompareRu compares their texts, up to the texts it cannot tell apart (equal
// keys), which it orders by their bytes. Empty where there is no collation.
std::string RuSortKey(std::string_view cp1251);
