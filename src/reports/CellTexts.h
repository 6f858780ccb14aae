#pragma once
// The texts of the timetable reports' cells and the names of their objects,
// UTF-8, from the cell occupancy queries.

#include "model/Records.h"

#include <cstddef>
#include <string>

class TRaspisaniy;

// What a teacher, a group (object kind 1) or a room has at pos; object is the
// 1-based index in its list. A double booking of a teacher or a room reads
// "????????".
std::string CellText(const TRaspisaniy& ras, int kind, int object, const TTimePos& pos);

// The same text with the length (bytes) of its head, the subject's name: the
// part a cell too small for the whole text may shorten. What follows it (the
// lesson, the group, the teacher, the room) is never shortened.
struct TCellText {
    std::string Text;
    size_t Head = 0;
};
TCellText CellTextParts(const TRaspisaniy& ras, int kind, int object, const TTimePos& pos);

// The one-object report's name of the object: teacher's surname, first name
// and patronymic; group (speciality); room (alias).
std::string OneObjectName(const TRaspisaniy& ras, int kind, int object);
// The all-objects report's column label: teacher's display name; group
// speciality; room (alias).
std::string StripObjectName(const TRaspisaniy& ras, int kind, int object);
// The number of objects of a kind.
int ObjectCount(const TRaspisaniy& ras, int kind);

// Hours of day d of week w (0 outside the grid).
int DayHours(const TRaspisaniy& ras, int w, int d);
