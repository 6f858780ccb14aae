/*
 * Paints a small timetable with a header band, grid lines and two coloured cells, either on a
 * given painter or into a new transparent image.
 */
#include "draw/AppIconPaint.h"

#include <QPainter>

void PaintAppIcon(QPainter& p, int size) {
    // Drawn on a 64 × 64 design, scaled to the size asked.
    p.save();
    p.scale(size / 64.0, size / 64.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 70, 120), 2));
    p.setBrush(QColor(250, 250, 240));
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 6, 6);
    p.fillRect(QRectF(5, 5, 54, 12), QColor(60, 110, 180));
    p.setPen(QPen(QColor(120, 140, 170), 1));
    // Lines fall at x = 18, 32, 46 and y = 28, 39, 50; the coloured cells below sit one unit
    // inside them, so a changed step needs new rectangles.
    for (int x = 18; x < 60; x += 14)
        p.drawLine(x, 17, x, 59);
    for (int y = 28; y < 60; y += 11)
        p.drawLine(5, y, 59, y);
    p.fillRect(QRectF(19, 29, 12, 9), QColor(110, 190, 110));
    p.fillRect(QRectF(33, 40, 12, 9), QColor(240, 200, 80));
    p.restore();
}

QImage AppIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintAppIcon(p, size);
    return image;
}
