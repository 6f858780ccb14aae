/*
 * Swaps descriptor 2 for a temporary file and back again, so that even output written past this
 * program's own code is caught; when the swap fails, Held stays null and Take gives an empty text.
 */
#include "export/StderrCapture.h"

#include <cstdio>
#include <unistd.h>

TStderrCapture::TStderrCapture() {
    // Text still buffered from before belongs to the real stream, not to the capture.
    std::fflush(stderr);
    Held = std::tmpfile();
    if (!Held)
        return; // nothing to capture into: the library writes where it always does
    Saved = dup(STDERR_FILENO);
    if (Saved < 0 || dup2(fileno(Held), STDERR_FILENO) < 0) {
        if (Saved >= 0)
            close(Saved);
        Saved = -1;
        std::fclose(Held);
        Held = nullptr;
    }
}

TStderrCapture::~TStderrCapture() {
    if (!Held)
        return;
    const std::string left = Take();
    if (!left.empty())
        std::fprintf(stderr, "%s\n", left.c_str());
}

void TStderrCapture::Restore() {
    std::fflush(stderr);
    if (Saved >= 0) {
        dup2(Saved, STDERR_FILENO);
        close(Saved);
        Saved = -1;
    }
}

std::string TStderrCapture::Take() {
    if (!Held)
        return {};
    // Comes before the rewind because descriptor 2 shares Held's file position while redirected.
    Restore();
    std::string text;
    std::rewind(Held);
    char chunk[512];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, Held)) > 0)
        text.append(chunk, n);
    std::fclose(Held);
    Held = nullptr;
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    return text.substr(start);
}
