#pragma once
// What the editors of teachers, groups, rooms, lesson types and curricula do
// with the planner's constraints (model/Constraints.h): the rows of their
// availability grid, and the change of one key's constraints as a step.

#include "model/Constraints.h"

#include <string>

class TRaspisaniy;
class QWidget;
class TAvailabilityGrid;
class QSpinBox;

// The hours of the longest day of the hour grid, at least 8.
int AvailabilityHours(const TRaspisaniy& ras);

// The grid "Доступность" (a group box named gbAvailability holding a
// TAvailabilityGrid) showing the cells of key in map.
TAvailabilityGrid* NewAvailabilityGrid(const TRaspisaniy& ras, const TOffMap& map,
                                       const std::string& key, QWidget* parent, QWidget** box);

// A spin box named name for a limit of hours (0 shown as "нет": none).
QSpinBox* NewLimitBox(const char* name, int max, int value, QWidget* parent);

// Stores off (empty: none) under key in map, and limit (0: none) under key
// in limits when limits is given.
void PutOff(TOffMap& map, const std::string& key, const TOffHours& off);
void PutLimit(TLimitMap& limits, const std::string& key, int limit);
