#include "ui/widgets/FixedFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// The font as asked for a fixed pitch: the family, then the style hint of
// the platform's own choice of a monospace font.
QFont Asking(const QString& family, const QFont& like) {
    QFont f(like);
    f.setFamilies({family});
    f.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    f.setFixedPitch(true);
    return f;
}

bool IsFixedPitch(const QFont& f) {
    return QFontInfo(f).fixedPitch();
}

} // namespace

QFont FixedPitchFont() {
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (IsFixedPitch(system))
        return system;
    static const QStringList common = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                                       "Noto Mono",        "Ubuntu Mono",     "FreeMono",
                                       "Monospace",        "Courier New",     "Courier"};
    for (const QString& family : common) {
        const QFont f = Asking(family, system);
        if (IsFixedPitch(f))
            return f;
    }
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family))
            continue;
        const QFont f = Asking(family, system);
        if (IsFixedPitch(f))
            return f;
    }
    // No fixed-pitch font is installed: the system's choice is the best there is.
    return system;
}
