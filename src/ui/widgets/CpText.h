#pragma once
// Texts between the dialogs (QString) and the document (code page 1251).

#include "model/Cp1251.h"

#include <QString>

#include <string>
#include <string_view>

// A code page 1251 text of the document as shown on screen.
inline QString FromCp(std::string_view cp1251) {
    return QString::fromStdString(U8(cp1251));
}

// A text typed on screen as the document keeps it; characters that code page
// 1251 cannot hold become '?'.
inline std::string ToCp(const QString& text) {
    return Cp(text.toStdString());
}
