#include "ui/WindowSizes.h"

#include "ui/FenmarUnit.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

bool HasStoredSize(const QWidget& form) {
    QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
    return s.contains(form.objectName() + "/Width");
}

void ApplyFirstSize(QWidget& form) {
    if (HasStoredSize(form) || !form.screen())
        return;
    const QRect area = form.screen()->availableGeometry();
    // Never smaller than the window's own first size.
    const QSize size(std::max(form.width(), area.width() * 9 / 10),
                     std::max(form.height(), area.height() * 9 / 10));
    // Only the size: where the window goes is still the platform's choice.
    form.resize(size.boundedTo(area.size()));
}
