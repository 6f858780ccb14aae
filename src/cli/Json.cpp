/*
 * Turns a string into a quoted JSON literal, escaping the quote, the backslash and the control
 * characters.
 */
#include "Json.h"

#include <cstdio>

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    // The unsigned type matters: bytes from 0x80 up stay above 0x20, so UTF-8 sequences are copied
    // whole.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    return out + "\"";
}
