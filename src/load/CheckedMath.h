#pragma once
// 32-bit load sums that refuse to overflow: a figure that does not fit is an
// error of the operation rather than a silently wrong number.

#include "model/ERasError.h"

inline void ThrowNagrOverflow() {
    throw ERasError("Переполнение при подсчете учебной нагрузки");
}

inline int CheckedAdd(int a, int b) {
    int r;
    if (__builtin_add_overflow(a, b, &r))
        ThrowNagrOverflow();
    return r;
}

inline int CheckedMul(int a, int b) {
    int r;
    if (__builtin_mul_overflow(a, b, &r))
        ThrowNagrOverflow();
    return r;
}

inline void AddTo(int& sum, int v) {
    sum = CheckedAdd(sum, v);
}
