/*
 * Escapes text for HTML: the five characters with a meaning in markup or quoted attributes become
 * entities, carriage returns are dropped, and other bytes pass unchanged, which keeps UTF-8
 * letters whole.
 */
#include "publish/HtmlText.h"

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}
