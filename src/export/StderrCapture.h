#pragma once
// What the workbook library writes on the standard error stream by itself
// while one of its calls runs. It reports its failures there in English
// before our own Russian message could say what went wrong; captured, its
// words can follow that message instead of standing alone.
//
// The capture redirects the process's descriptor 2 into a temporary file for
// its lifetime, so it is meant for short calls on the thread that exports.

#include <cstdio>
#include <string>

class TStderrCapture {
public:
    TStderrCapture();
    // Puts the stream back; what was captured and not taken goes to it then.
    ~TStderrCapture();
    TStderrCapture(const TStderrCapture&) = delete;
    TStderrCapture& operator=(const TStderrCapture&) = delete;

    // Ends the capture and gives what was written, blanks at its ends removed.
    std::string Take();

private:
    void Restore();
    int Saved = -1;            // the stream's own descriptor while captured
    std::FILE* Held = nullptr; // where the stream goes meanwhile
};
