/*
 * Draws the icons at run time, on a transparent pixmap for the tool bar and from AppIconImage for
 * the program.
 */
#include "ui/main/Icons.h"

#include "draw/AppIconPaint.h"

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
    // The half-pixel inset puts the one-pixel outline on whole pixels.
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont f = p.font();
    f.setBold(true);
    // Longer glyphs get smaller letters to fit the 24-pixel square.
    f.setPixelSize(glyph.size() > 2 ? 8 : (glyph.size() > 1 ? 10 : 14));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}
