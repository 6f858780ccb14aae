#pragma once
// Conversion between UTF-8 (everything outside the model: the user interface,
// the command line, messages, tests) and code page 1251 (texts inside the model
// and in the schedule file). A character that code page 1251 cannot hold
// becomes '?', so what the user sees is what is saved.

#include <string>
#include <string_view>

std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);

// Short forms for the many places that pass literal Russian texts into the model.
inline std::string Cp(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}
inline std::string U8(std::string_view cp1251) {
    return Cp1251ToUtf8(cp1251);
}
