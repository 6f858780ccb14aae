#pragma once
// Reading one field of a row, whatever the row holds: a NULL is an empty text
// or 0, a text is converted to code page 1251 and cut to the record's field,
// and a number stored as text is the first run of digits in it ("34 нед."
// gives 34), as the schedule's own number reader reads it.

#include "model/Cp1251.h"
#include "model/TStr.h"

#include <QVariant>

#include <optional>
#include <string>

std::string FieldText(const QVariant& value); // code page 1251, uncut
int FieldInt(const QVariant& value);
// A field that must hold a number (a room's capacity): a NULL is 0, a whole
// number or a text that is one ("-5", " 30 ") is its value, another text with
// digits is read as FieldInt reads it ("15 мест" gives 15), and a text without
// any digit ("много") or a fraction is no number at all.
std::optional<int> FieldNumber(const QVariant& value);

template <int N> TStr<N> FieldStr(const QVariant& value) {
    return TStr<N>(FieldText(value));
}
