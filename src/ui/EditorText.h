#pragma once
// Texts and looks shared by the source-data editors: model texts (code page
// 1251) shown in widgets and read back, the maroon captions of the record
// being edited, and the field colours that follow the enabled state.

#include "model/Cp1251.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

// A model text as the widgets show it.
inline QString QCp(std::string_view cp1251) {
    return QString::fromStdString(U8(cp1251));
}
// A widget's text as the model keeps it.
inline std::string CpQ(const QString& text) {
    return Cp(text.toStdString());
}

// Maroon, bold, and underlined when asked: the name of what is being edited.
inline void MaroonLabel(QLabel* l, bool underline) {
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(underline);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    l->setPalette(p);
}

// Enables an input field; an enabled one has the window colour, a disabled
// one the menu colour.
inline void EnableField(QWidget* w, bool enabled) {
    w->setEnabled(enabled);
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Button));
    w->setPalette(p);
}
