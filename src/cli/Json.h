#pragma once
// Minimal JSON output for the command-line tool (UTF-8 strings).

#include <string>
#include <string_view>

std::string JsonString(std::string_view utf8);
