#pragma once
// The schedule file as SaveRas writes it, for comparing whole schedules:
// saved to the document's file name, without the change-time line (which
// differs at every save), and where two such files first differ.

#include "model/Raspisaniy.h"

#include <fstream>
#include <sstream>
#include <string>

// The file image; the document's change time is kept as it was.
inline std::string SavedImage(TRaspisaniy& ras) {
    const double changedAt = ras.ChangedAt;
    ras.SaveRas();
    ras.ChangedAt = changedAt;
    std::ifstream in(ras.FileName, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    const size_t a = s.find("\r\n", s.find("\r\n") + 2) + 2; // after the version line
    const size_t b = s.find("\r\n", a) + 2;
    return s.erase(a, b - a);
}

// Empty when the two files are equal; otherwise where they first differ.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b)
        return "";
    size_t i = 0, line = 1;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        line += a[i++] == '\n' ? 1 : 0;
    auto rest = [&](const std::string& s) { return s.substr(i, 40); };
    return "line " + std::to_string(line) + ": [" + rest(a) + "] vs [" + rest(b) + "]";
}
