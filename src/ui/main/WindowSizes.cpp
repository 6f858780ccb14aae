#include "ui/main/WindowSizes.h"

#include "ui/main/FenmarUnit.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

bool HasStoredSize(const QWidget& form) {
    const TSettingsFile s;
    bool ok = false;
    s.value(form.objectName() + "/Width").toInt(&ok);
    return ok;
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
