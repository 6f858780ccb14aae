#pragma once
// The section "Качество" of the problems panel: the gap hours of the groups
// and of the teachers (each object with its days, a day jumping to the grid),
// the days over the wished length and the subjects twice on a day, counted
// by MeasureQuality (engine/Quality.h) as the improvement pass counts them.

#include "engine/Quality.h"

#include <Qt>

#include <string>

class QTreeWidget;
class QTreeWidgetItem;

// The item roles of a day of the section: view mode (0 group, 1 teacher),
// object name (code page 1251 bytes), week and day.
inline constexpr int QualityModeRole = Qt::UserRole + 1;
inline constexpr int QualityNameRole = Qt::UserRole + 2;
inline constexpr int QualityWeekRole = Qt::UserRole + 3;
inline constexpr int QualityDayRole = Qt::UserRole + 4;

// Adds the section to the tree; with a filter (mode 0 or 1 and a name) only
// that group's or teacher's figures. At most `most` objects of each list are
// shown.
void FillQualitySection(QTreeWidget* tree, const TRaspisaniy& ras, const TQuality& q, bool filter,
                        int filterMode, const std::string& filterName, int most);
