#pragma once
// Looks shared by the source-data editors: the maroon captions of the record
// being edited.

#include "ui/widgets/RasDialog.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTableView>

#include <algorithm>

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

// Widens every column of a list to at least its title's width in the
// platform's font (the design widths were made for a smaller one).
inline void FitTitleWidths(QTableView* t) {
    const QFontMetrics fm(t->horizontalHeader()->font());
    for (int c = 0; c < t->model()->columnCount(); ++c) {
        const QString title = t->model()->headerData(c, Qt::Horizontal).toString();
        if (!t->isColumnHidden(c))
            t->setColumnWidth(c, std::max(t->columnWidth(c), fm.horizontalAdvance(title) + 16));
    }
}
