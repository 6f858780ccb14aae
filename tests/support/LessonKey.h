#pragma once
// The key of a lesson as the test fixtures write it: group, subject, number
// and subgroup, the texts in UTF-8; the other fields stay empty.

#include "model/Cp1251.h"
#include "model/Records.h"

#include <string>

inline TZanRec LessonKey(const std::string& gr, const std::string& pred, int num, int pg) {
    TZanRec key;
    key.Gr = Cp(gr);
    key.Pred = Cp(pred);
    key.Num = num;
    key.Pg = pg;
    return key;
}
