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

// Reads values line by line from a file image. Lines end in CR LF, LF or CR
// alone. Missing lines at the end read as 0 or empty, and the reader notes
// where the file ended; a line that should be a number and is not raises
// ERasError naming the file and the line.
class TRspReader {
public:
    TRspReader(std::string_view data, std::string pathUtf8)
        : Data(data), Path(std::move(pathUtf8)) {}

    std::string Line();               // the whole next line (without its line end)
    std::string_view Text(int width); // at most width characters of the next line
    int Int();
    // An integer that must lie within lo..hi; what stands for the value in
    // the message (for example "число рабочих часов дня").
    int IntIn(int lo, int hi, const char* whatUtf8);
    bool Bool() { return Int() == 1; }
    double Real();
    // A list count: 0 or less means none; above capacity is an error.
    int Count(int capacity);

    // True once a value was asked for past the last line; LinesRead() is then
    // the number of the file's last line.
    bool EndedEarly() const { return Ended; }
    int LinesRead() const { return LineNumber; }
    [[noreturn]] void Fail(const std::string& whatUtf8) const;

private:
    bool NextLine(std::string_view& line) {
        if (Pos >= Data.size()) {
            Ended = true;
            return false;
        }
        ++LineNumber;
        // Lines are short: a plain loop beats a library call per line.
        size_t end = Pos;
        const size_t size = Data.size();
        while (end < size && Data[end] != '\n' && Data[end] != '\r')
            ++end;
        line = Data.substr(Pos, end - Pos);
        Pos = end + 1;
        if (end + 1 < size && Data[end] == '\r' && Data[end + 1] == '\n')
            ++Pos;
        return true;
    }
    int SlowInt(std::string_view line) const;

    std::string_view Data;
    size_t Pos = 0;
    int LineNumber = 0;
    bool Ended = false;
    std::string Path;
};

// A value from a file as a message quotes it: UTF-8, at most max characters,
// control characters written as \r, \n, \t or \xHH so that they can neither
// garble a terminal nor cut the message short.
std::string QuoteFileValue(std::string_view cp1251, size_t max = 40);
