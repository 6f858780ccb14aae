/*
 * Builds CSV text: CsvRow passes its fields through CsvField, which quotes them where needed.
 */
#include "Csv.h"

std::string CsvField(const std::string& s) {
    if (s.find_first_of(";\"\n\r") == std::string::npos)
        return s;
    std::string q = "\"";
    // Inner quotes are doubled: 5"x becomes "5""x".
    for (const char c : s)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? ";" : "") + CsvField(fields[i]);
    return line + "\r\n";
}
