#pragma once
// Text of the schedule inside HTML: every character that could end a text or
// an attribute value is written as an entity. UTF-8 in, UTF-8 out.

#include <string>
#include <string_view>

std::string HtmlEscape(std::string_view text);
