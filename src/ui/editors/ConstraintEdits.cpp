/*
 * Builds the widgets that edit one key's unavailable hours and hour limit, and writes edited
 * values back into maps the caller holds. A missing entry means no constraint in both directions:
 * the grid is filled just when FindOff finds one, and the two Put functions erase the key instead
 * of storing an empty value.
 */
#include "ui/editors/ConstraintEdits.h"

#include "model/Raspisaniy.h"
#include "ui/widgets/AvailabilityGrid.h"

#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

int AvailabilityHours(const TRaspisaniy& ras) {
    // Starting at 8 makes the floor: a longest day of 6 hours still gives 8, one of 10 gives 10
    // unless MaxDayWH is lower.
    int hours = 8;
    for (int w = 1; w <= std::min(ras.NedCount, MaxNed); ++w)
        for (int d = 1; d <= 7; ++d)
            hours = std::max(hours, ras.Ned[static_cast<size_t>(w)].Days[d].WH);
    return std::min(hours, MaxDayWH);
}

TAvailabilityGrid* NewAvailabilityGrid(const TRaspisaniy& ras, const TOffMap& map,
                                       const std::string& key, QWidget* parent, QWidget** box) {
    auto* group = new QGroupBox("Доступность", parent);
    group->setObjectName("gbAvailability");
    auto* grid = new TAvailabilityGrid(ras.NedCount, AvailabilityHours(ras), group);
    if (const TOffHours* off = FindOff(map, key))
        grid->SetValue(*off);
    auto* lay = new QVBoxLayout(group);
    lay->addWidget(grid);
    *box = group;
    return grid;
}

QSpinBox* NewLimitBox(const char* name, int max, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, max);
    box->setSpecialValueText("нет");
    box->setValue(value);
    return box;
}

void PutOff(TOffMap& map, const std::string& key, const TOffHours& off) {
    if (off.Empty())
        map.erase(key);
    else
        map[key] = off;
}

void PutLimit(TLimitMap& limits, const std::string& key, int limit) {
    if (limit <= 0)
        limits.erase(key);
    else
        limits[key] = limit;
}
