/*
 * Turns the names and values of INI lines into escaped text and back, with one writer and one
 * reader for each. Names use percent escapes, character by character; values go through
 * EscapeChars on the way out and ReadEscape on the way in. A byte array is marked by its
 * @ByteArray( prefix, while other values are written as plain text and come back as strings. No
 * state is kept between calls, but writer and reader depend on each other, so an escape changed in
 * one needs the same change in the other.
 */
#include "ui/main/IniText.h"

#include <QByteArray>

namespace {

const QString ByteArrayStart = QStringLiteral("@ByteArray(");

bool IsHexDigit(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(QChar c) {
    if (c >= '0' && c <= '9')
        return c.unicode() - '0';
    if (c >= 'a' && c <= 'f')
        return c.unicode() - 'a' + 10;
    return c.unicode() - 'A' + 10;
}

QString Hex2(uint c) {
    return QString::number(c, 16).rightJustified(2, '0').toUpper();
}

bool NameNeedsEscape(QChar c) {
    // The percent sign is in the list because it starts an escape itself: a name holding "%41"
    // must not read back as "A".
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("%=;#[]\\/\"").contains(c);
}

// A name's character as its escape: %XX, or %UXXXX beyond Latin-1.
QString NameEscape(QChar c) {
    if (c.unicode() <= 0xFF)
        return '%' + Hex2(c.unicode());
    return "%U" + QString::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
}

// The characters of a value with "\" escapes. latin1Only: everything outside
// printable ASCII as \xHH too (the bytes of a byte array). A \x escape reads
// every hex digit after it, so a hex digit right after one is escaped as well.
QString EscapeChars(const QString& s, bool latin1Only) {
    QString out;
    bool hexFollows = false;
    for (const QChar c : s) {
        const uint u = c.unicode();
        // The flag stays set here, so a whole run of hex digits is escaped: byte 1 followed by
        // "AB" becomes \x01\x41\x42, where \x01AB would read back as one character.
        if (hexFollows && IsHexDigit(c)) {
            out += "\\x" + Hex2(u);
            continue;
        }
        hexFollows = false;
        switch (u) {
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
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
        case '\v':
            out += "\\v";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (u < 0x20 || u == 0x7F || (latin1Only && u > 0x7F)) {
                out += "\\x" + Hex2(u);
                hexFollows = true;
            } else {
                out += c;
            }
        }
    }
    return out;
}

// Quotes keep ";" (a comment), "," (a list for Qt), "=" and blanks at the ends.
bool NeedsQuotes(const QString& s) {
    return s.contains(';') || s.contains(',') || s.contains('=') || s.startsWith(' ') ||
           s.endsWith(' ');
}

// The escape after a "\" at text[i] (i points past the "\"); appends the
// character and moves i past the escape.
void ReadEscape(QStringView text, qsizetype& i, QString& out) {
    // A lone backslash at the end of the text adds nothing.
    if (i >= text.size())
        return;
    const QChar c = text[i++];
    switch (c.unicode()) {
    case 'a':
        out += '\a';
        return;
    case 'b':
        out += '\b';
        return;
    case 'f':
        out += '\f';
        return;
    case 'n':
        out += '\n';
        return;
    case 'r':
        out += '\r';
        return;
    case 't':
        out += '\t';
        return;
    case 'v':
        out += '\v';
        return;
    case '"':
    case '?':
    case '\'':
    case '\\':
        out += c;
        return;
    case 'x': {
        uint v = 0;
        bool any = false;
        while (i < text.size() && IsHexDigit(text[i])) {
            // There is no limit on the digits; the cast below keeps the low 16 bits.
            v = (v << 4) + static_cast<uint>(HexValue(text[i++]));
            any = true;
        }
        if (any)
            out += QChar(static_cast<char16_t>(v));
        return;
    }
    default:
        // Octal escapes also take every digit that follows: \101 gives 1, then 8, then 65, which
        // is "A".
        if (c >= '0' && c <= '7') {
            uint v = static_cast<uint>(c.unicode() - '0');
            while (i < text.size() && text[i] >= '0' && text[i] <= '7')
                v = (v << 3) + static_cast<uint>(text[i++].unicode() - '0');
            out += QChar(static_cast<char16_t>(v));
        }
        // Any other escaped character is dropped, as Qt's reader drops it.
    }
}

} // namespace

QString IniEscapedName(const QString& name) {
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // Only blanks at the ends are escaped, so " a b" becomes "%20a b".
        const bool end = i == 0 || i == name.size() - 1;
        out += NameNeedsEscape(c) || (end && c.isSpace()) ? NameEscape(c) : QString(c);
    }
    return out;
}

QString IniUnescapedName(QStringView text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The last of the four digits is at i + 5, hence the bound. If they are not a number, the
        // percent sign is copied as it stands, since "U" is no hex digit for the test below.
        if (text[i] == '%' && i + 5 < text.size() && text[i + 1] == 'U') {
            bool ok = false;
            const uint v = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(static_cast<char16_t>(v));
                i += 5;
                continue;
            }
        }
        // "%3D" gives 3 * 16 + 13 = 61, the equals sign.
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) &&
            IsHexDigit(text[i + 2])) {
            out += QChar(static_cast<char16_t>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

QString IniEscapedValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) {
        // Latin-1 maps each byte to the character of the same code, so toLatin1 in the reader
        // restores the bytes exactly.
        const QString bytes = QString::fromLatin1(value.toByteArray());
        const QString escaped = ByteArrayStart + EscapeChars(bytes, true) + ')';
        return NeedsQuotes(bytes) ? '"' + escaped + '"' : escaped;
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "1" : "0";
    QString s = value.toString();
    // Doubling the sign keeps a plain string that begins with "@ByteArray(" from being read as
    // bytes; the reader takes one off again.
    if (s.startsWith('@'))
        s.prepend('@');
    const QString escaped = EscapeChars(s, false);
    return NeedsQuotes(s) ? '"' + escaped + '"' : escaped;
}

QVariant IniUnescapedValue(QStringView text) {
    QString out;
    // Blanks outside quotes at either end are not part of the value.
    qsizetype keep = 0;
    bool quoted = false;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (i < text.size()) {
        const QChar c = text[i];
        // Escapes are handled before quotes, so an escaped quote does not open or close a quoted
        // stretch.
        if (c == '\\') {
            ++i;
            ReadEscape(text, i, out);
            keep = out.size();
        } else if (c == '"') {
            ++i;
            quoted = !quoted;
            keep = out.size();
        } else if (c == ';' && !quoted) {
            break; // a comment
        } else {
            out += c;
            ++i;
            // Unquoted blanks are appended but counted only once something follows them. For "a b
            // ; note" the output grows to five characters while keep stays at 3, and the cut after
            // the loop leaves "a b".
            if (quoted || (c != ' ' && c != '\t'))
                keep = out.size();
        }
    }
    out.truncate(keep);
    // A doubled "@" fails this test at its second character, so such text stays a string and loses
    // one "@" below.
    if (out.startsWith(ByteArrayStart) && out.endsWith(')'))
        return out.mid(ByteArrayStart.size(), out.size() - ByteArrayStart.size() - 1).toLatin1();
    if (out.startsWith(QStringLiteral("@@")))
        out.remove(0, 1);
    return out;
}
