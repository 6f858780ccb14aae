#pragma once
// Line-level reading and writing of the schedule file (.rsp): one value per
// line, code page 1251, CR LF. The layout itself is in RspFile.cpp.

#include <string>
#include <string_view>

// The first 20 characters of the two header lines (code page 1251).
std::string RspHeaderV0Prefix();
std::string RspHeaderNew();

// The 23-character scientific format of a real: " 3.71370000000000E+0004".
std::string FormatRspReal(double v);

// Appends values as lines to a buffer.
class TRspWriter {
public:
    // A text is one line: a line break inside it (an imported text can hold
    // one) is written as a blank, or it would shift every later line.
    void Text(std::string_view s);
    void Int(long v);
    void Bool(bool v) { Int(v ? 1 : 0); }
    void Real(double v) { Line(FormatRspReal(v)); }
    void Reserve(size_t bytes) { Buf.reserve(bytes); }
    const std::string& Data() const { return Buf; }
    std::string Take() { return std::move(Buf); }

private:
    void Line(std::string_view s) {
        Buf.append(s);
        Buf.append("\r\n");
    }
    std::string Buf;
};

// Reads values line by line from a file image. Missing lines at the end read
// as 0 or empty; a line that should be a number and is not raises ERasError
// naming the file and the line.
class TRspReader {
public:
    TRspReader(std::string_view data, std::string pathUtf8)
        : Data(data), Path(std::move(pathUtf8)) {}

    std::string Line();               // the whole next line (without CR LF)
    std::string_view Text(int width); // at most width characters of the next line
    int Int();
    bool Bool() { return Int() == 1; }
    double Real();
    // A list count: 0 or less means none; above capacity is an error.
    int Count(int capacity);

    int LineNo() const { return LineNumber; }
    [[noreturn]] void Fail(const std::string& whatUtf8) const;

private:
    bool NextLine(std::string_view& line) {
        if (Pos >= Data.size())
            return false;
        ++LineNumber;
        // Lines are short: a plain loop beats a library call per line.
        size_t end = Pos;
        const size_t size = Data.size();
        while (end < size && Data[end] != '\n')
            ++end;
        line = Data.substr(Pos, end - Pos);
        Pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }
    int SlowInt(std::string_view line) const;

    std::string_view Data;
    size_t Pos = 0;
    int LineNumber = 0;
    std::string Path;
};
