#pragma once
// File names of the pages: ASCII, the same for the same name at every
// publication (a calendar that subscribed to a feed keeps its address).

#include <cstdint>
#include <string>
#include <string_view>

// FNV-1a, 64 bits: a short stable digest for file names and event UIDs.
uint64_t StableHash(std::string_view bytes);
// 16 lowercase hexadecimal digits.
std::string HexOf(uint64_t value);

// "group-is-21-1a2b3c4d": the kind, the name transliterated to lowercase Latin
// letters, digits and dashes (at most 40 characters), and 8 digits of the
// name's digest, so that names that read alike still get files of their own.
// name is UTF-8.
std::string FileStem(std::string_view kind, std::string_view name);
