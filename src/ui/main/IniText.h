#pragma once
// The text of one line of the settings file: names (sections and keys) and
// values written so that any text reads back exactly and never starts a line,
// a key or a section of its own. The escapes are those of Qt's own INI reader,
// which reads the database section of the same file.
//
// A name keeps its letters, digits and most punctuation as they are (also
// Cyrillic ones, in UTF-8); "%", "=", ";", "#", "[", "]", "\", "/", quotes,
// control characters and blanks at its ends become %XX.
// A value keeps its characters too; "\" and quotes are escaped with "\", line
// breaks and other control characters as \n, \r, \t or \xHH; a value holding
// ";", ",", "=" or blanks at its ends is put in quotes; a value starting with
// "@" gets a second "@". A byte array is written as @ByteArray(...), its bytes
// outside printable ASCII as \xHH.

#include <QString>
#include <QStringView>
#include <QVariant>

QString IniEscapedName(const QString& name);
QString IniUnescapedName(QStringView text);

QString IniEscapedValue(const QVariant& value);
// The value of a line's text after its "=": a string, or a byte array.
QVariant IniUnescapedValue(QStringView text);
