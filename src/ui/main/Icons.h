#pragma once
// The tool bar images: small drawn pictograms, so that the program carries no
// image files besides its application icon.

#include <QColor>
#include <QIcon>
#include <QString>

// A rounded square of the colour with a short glyph (one to three letters) on it.
QIcon GlyphIcon(const QString& glyph, const QColor& colour);
// The program's icon (a timetable grid).
QIcon AppIcon();
