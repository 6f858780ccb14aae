#pragma once
// The constraints as a text table, one constraint a line (UTF-8, ';' between
// fields, a header line, '#' starting a comment line):
//
//   kind;key;week;day;hours;value
//   teacher-off;П100001;*;2;1-8;
//   room-off;305;3;1;3;
//   teacher-day-max;П100001;;;;4
//   no-room;ИС-11/ФИЗК;;;;
//
// Kinds: teacher-off, group-off, room-off (week '*' or a number, day 1..7,
// hours one hour, a range a-b or '*'), teacher-day-max, group-day-max,
// group-week-max (value), no-room (a lesson type's alias, or GROUP/SUBJECT).
// Keys: a teacher's code, a group's name, a room's number.

#include "model/Constraints.h"

#include <string>
#include <string_view>

class TRaspisaniy;

// The schedule's constraints in that form; read back by ApplyConstraintCsv
// they give the same constraints.
std::string ConstraintCsv(const TRaspisaniy& ras);

// The constraints of ras with those of the table applied: for every kind and
// key the table names, the table's lines replace what ras had. A line that
// does not fit (an unknown kind or key, a value out of range) raises
// ERasError naming its line; ras is only read.
TConstraints ApplyConstraintCsv(const TRaspisaniy& ras, std::string_view utf8);

// Replaces the document's constraints, as one step named name (UTF-8).
void SetConstraints(TRaspisaniy& ras, TConstraints c, const std::string& name);
