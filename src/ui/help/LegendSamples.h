#pragma once
// The samples of the legend: small cells drawn by the grid's own cell
// painter from a sample schedule (a fixed lesson, a conducted one, double
// bookings, subgroups, ...), and the colours of the drag hints from the
// hints' own colour function. A change of the painter or of the hints'
// colours changes the legend with it.

#include "draw/DrawItem.h"
#include "ui/grid/DropHints.h"

#include <QColor>
#include <QString>

#include <vector>

struct TLegendCell {
    const char* Name; // objectName of its picture
    QString Caption;
    TDrawList Items; // what the grid draws in the cell, the cell at (0, 0)
    int Width = 0, Height = 0;
};

std::vector<TLegendCell> LegendCells();

struct TLegendHint {
    const char* Name;
    TDropVerdict Verdict;
    QColor Color;    // the hint's colour
    QString Caption; // the check's texts of the verdict
};

std::vector<TLegendHint> LegendHints();
