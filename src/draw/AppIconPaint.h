#pragma once
// The program's icon, a timetable grid, painted at any size: the window icon
// and the PNG files of the desktop's icon theme come from this one drawing.
// data/org.tavrilo.Tavrilo.svg is the same picture for the theme's scalable folder.

#include <QImage>

class QPainter;

// Paints the icon into the square (0, 0, size, size) of the painter.
void PaintAppIcon(QPainter& painter, int size);
// The icon as a size × size image with a transparent background.
QImage AppIconImage(int size);
