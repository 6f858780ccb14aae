#pragma once
// Looks shared by the source-data editors: the maroon captions of the record
// being edited.

#include "ui/widgets/RasDialog.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

// Maroon, bold, and underlined when asked: the name of what is being edited.
inline void MaroonLabel(QWidget* l, bool underline) {
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(underline);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(MaroonColour));
    l->setPalette(p);
}
