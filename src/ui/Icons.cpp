/*
 * Paints the toolbar-sized glyph icons and the application icon in code, on transparent pixmaps,
 * so no image files are needed.
 */
#include "ui/Icons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon GlyphIcon(const QString& glyph, const QColor& colour) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(150));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont f = p.font();
    f.setBold(true);
    // Longer glyphs get smaller type to fit the 24-pixel square: 14 for one character, 10 for two,
    // 8 beyond.
    f.setPixelSize(glyph.size() > 2 ? 8 : (glyph.size() > 1 ? 10 : 14));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

QIcon AppIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 70, 120), 2));
    p.setBrush(QColor(250, 250, 240));
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 6, 6);
    p.fillRect(QRectF(5, 5, 54, 12), QColor(60, 110, 180));
    p.setPen(QPen(QColor(120, 140, 170), 1));
    for (int x = 18; x < 60; x += 14)
        p.drawLine(x, 17, x, 59);
    for (int y = 28; y < 60; y += 11)
        p.drawLine(5, y, 59, y);
    // Grid lines run at x 18, 32, 46 and y 28, 39, 50, so this block fills 19..31 by 29..38, just
    // inside them.
    p.fillRect(QRectF(19, 29, 12, 9), QColor(110, 190, 110));
    p.fillRect(QRectF(33, 40, 12, 9), QColor(240, 200, 80));
    return QIcon(pm);
}
