#pragma once
// Column widths of the dialogs' grids are given in the units of a small 8 pt
// dialog font. On screen they are scaled to the font in use and widened to
// fit the column's title; a column designed narrower than 10 pixels (a
// hidden column) stays as it is.

#include <QFontMetrics>
#include <QString>
#include <QtGlobal>

inline int DesignWidth(const QFontMetrics& fm, int design, const QString& title) {
    if (design < 10)
        return design;
    const double scale = fm.averageCharWidth() / 5.0;
    return qMax(static_cast<int>(design * qMax(1.0, scale)), fm.horizontalAdvance(title) + 14);
}
