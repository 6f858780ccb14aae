#pragma once
// The text rules of iCalendar files: escaped values, and content lines folded
// at 75 octets and ended by CR LF.

#include <string>
#include <string_view>

// A TEXT value: backslash, semicolon and comma escaped, a line break as "\n".
std::string IcsEscape(std::string_view utf8);

// The content line with its CR LF, folded so that no physical line is longer
// than 75 octets: a continuation line starts with one blank, and a fold never
// falls inside the bytes of one UTF-8 character.
std::string IcsLine(std::string_view line);
