/*
 * Prepares text for iCalendar in two independent steps: IcsEscape works on a value alone, IcsLine
 * on the whole content line. Escaping a complete line would also spoil the separators of its
 * parameters, so the caller escapes first and folds last.
 */
#include "publish/IcsText.h"

std::string IcsEscape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        // CR LF counts as one break, and so does a CR alone.
        case '\r':
            out += "\\n";
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
            break;
        case '\n':
            out += "\\n";
            break;
        // The cast below matters where char is signed: bytes of Cyrillic text would be negative
        // there and would be replaced by blanks.
        default:
            // Other control characters are not allowed in a value.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                out += ' ';
            else
                out += c;
        }
    }
    return out;
}

namespace {

// True for the bytes of the form 10xxxxxx, which follow the first byte of a UTF-8 character.
bool Continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

} // namespace

std::string IcsLine(std::string_view line) {
    constexpr size_t Limit = 75;
    std::string out;
    out.reserve(line.size() + line.size() / 64 * 3 + 2);
    size_t pos = 0;
    size_t room = Limit; // the first line has 75 octets, the others 74 after the blank
    while (line.size() - pos > room) {
        size_t cut = pos + room;
        // Steps back to the start of a character: if a two-byte letter begins at octet 74, counted
        // from 0, the line is cut after 74 octets instead of 75.
        while (cut > pos && Continues(line[cut]))
            --cut;
        if (cut == pos) // not UTF-8: cut anyway rather than loop
            cut = pos + room;
        out.append(line.substr(pos, cut - pos));
        out += "\r\n ";
        pos = cut;
        room = Limit - 1;
    }
    out.append(line.substr(pos));
    out += "\r\n";
    return out;
}
