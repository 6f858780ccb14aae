#pragma once
// CSV output for spreadsheets: UTF-8 with its byte-order mark (so that a
// spreadsheet reads it without being told the encoding), the semicolon as the
// separator (the list separator of Russian spreadsheets), CR LF line ends.

#include <string>
#include <vector>

inline constexpr const char* CsvBom = "\xEF\xBB\xBF";

// A field, quoted when it holds a separator, a quote or a line end.
std::string CsvField(const std::string& utf8);
// The fields joined by ';', ended by CR LF.
std::string CsvRow(const std::vector<std::string>& fields);
