/*
 * Turns values into lines of the schedule file and lines back into values. The writer appends each
 * value to one buffer; the reader moves through the file image a line per call, so callers must
 * ask for values in the order they were written. Reads past the end give 0 or an empty text, while
 * a malformed number goes to Fail, which throws with the number of the line just taken.
 */
#include "model/RspFormat.h"

#include "model/Cp1251.h"
#include "model/ERasError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string RspHeaderV0Prefix() {
    return Cp("Файл РАСПИСАНИЯ система \"ТАВРИЛО\" V-Ras1.5 от 01.06.2001").substr(0, 20);
}

std::string RspHeaderNew() {
    return Cp("РАСПИСАНИЕ система \"ТАВРИЛО\" ");
}

// 37137 prints as 3.71370000000000E+04; the exponent is then widened to 0004 and a blank stands in
// for the missing minus, which makes 23 characters. Real trims that blank again.
std::string FormatRspReal(double v) {
    // An infinity or NaN prints without an E, which the split below relies on, and Real would
    // refuse it.
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", v); // "3.71370000000000E+04" or "-3.7...E-05"
    std::string s(buf);
    const auto e = s.find('E');
    std::string mantissa = s.substr(0, e);
    const char sign = s[e + 1];
    const int exponent = std::atoi(s.c_str() + e + 2);
    char exp[8];
    std::snprintf(exp, sizeof exp, "%04d", exponent);
    if (mantissa[0] != '-')
        mantissa.insert(mantissa.begin(), ' ');
    return mantissa + "E" + sign + exp;
}

void TRspWriter::Text(std::string_view s) {
    if (s.find_first_of("\r\n") == std::string_view::npos) {
        Line(s);
        return;
    }
    std::string one(s);
    for (char& c : one)
        if (c == '\r' || c == '\n')
            c = ' ';
    Line(one);
}

void TRspWriter::Int(long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    Line(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

std::string TRspReader::Line() {
    std::string_view line;
    return NextLine(line) ? std::string(line) : std::string();
}

// The result is a view into the file image and is valid only as long as that is. The line is used
// up whole, even when cut to width.
std::string_view TRspReader::Text(int width) {
    std::string_view line;
    if (!NextLine(line))
        return {};
    return line.substr(0, std::min(line.size(), static_cast<size_t>(width)));
}

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A number may carry one sign; a plus sign is skipped, and must be followed by
// the number itself ("+-1" is no number).
bool SkipPlus(std::string_view& t) {
    if (t.empty() || t.front() != '+')
        return true;
    t.remove_prefix(1);
    // from_chars accepts a minus itself, so without this test "+-1" would pass as -1.
    return !t.empty() && t.front() != '-' && t.front() != '+';
}

} // namespace

std::string QuoteFileValue(std::string_view cp1251, size_t max) {
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : cp1251.substr(0, std::min(max, cp1251.size()))) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept as characters of the code page; the unsigned copy keeps them
        // from comparing as negative. A byte 0x1B becomes \x1B.
        if (b >= 0x20 && b != 0x7F) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\r':
            shown += "\\r";
            break;
        case '\n':
            shown += "\\n";
            break;
        case '\t':
            shown += "\\t";
            break;
        default:
            shown += "\\x";
            shown += hex[b >> 4];
            shown += hex[b & 15];
        }
    }
    return "\"" + U8(shown) + (cp1251.size() > max ? "...\"" : "\"");
}

void TRspReader::Fail(const std::string& what) const {
    throw ERasError("Ошибка чтения файла - " + Path + ", строка " + std::to_string(LineNumber) +
                    ": " + what);
}

int TRspReader::Int() {
    std::string_view line;
    if (!NextLine(line))
        return 0;
    // Fast path: what the program itself writes, an optional minus and a few digits.
    const size_t n = line.size();
    size_t i = (n > 0 && line[0] == '-') ? 1 : 0;
    // Nine digits reach 999999999 at most, so the sum can't overflow an int. "12a" stops at j = 2,
    // fails the test below and goes to SlowInt, which reports it.
    if (n > i && n - i <= 9) {
        int v = 0;
        size_t j = i;
        for (; j < n && line[j] >= '0' && line[j] <= '9'; ++j)
            v = v * 10 + (line[j] - '0');
        if (j == n)
            return i ? -v : v;
    }
    return SlowInt(line);
}

// Any other spelling: surrounding blanks, a plus sign, long numbers; or an error.
int TRspReader::SlowInt(std::string_view line) const {
    std::string_view t = Trim(line);
    const bool signOk = SkipPlus(t);
    int v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // Parsing must reach the end of the text, which refuses "12 3"; a number too large for an int,
    // such as 3000000000, sets ec.
    if (!signOk || t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
        Fail("ожидалось целое число, а прочитано " + QuoteFileValue(line));
    return v;
}

double TRspReader::Real() {
    std::string_view line;
    if (!NextLine(line))
        return 0;
    std::string_view t = Trim(line);
    const bool signOk = SkipPlus(t);
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars reads "inf" and "nan" as valid numbers, hence the extra test for a finite value.
    if (!signOk || t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() ||
        !std::isfinite(v))
        Fail("ожидалось число, а прочитано " + QuoteFileValue(line));
    return v;
}

int TRspReader::IntIn(int lo, int hi, const char* what) {
    const int v = Int();
    if (v < lo || v > hi)
        Fail(std::string(what) + " " + std::to_string(v) + ", а допустимо от " +
             std::to_string(lo) + " до " + std::to_string(hi));
    return v;
}

int TRspReader::Count(int capacity) {
    const int n = Int();
    if (n > capacity)
        Fail("количество записей " + std::to_string(n) + " больше допустимого " +
             std::to_string(capacity));
    // A negative count becomes 0, so callers can reserve and loop without checking for it.
    return n < 0 ? 0 : n;
}
