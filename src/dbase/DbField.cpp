/*
 * Converts one database value to program text or to an int, choosing the way by the type the value
 * really has. Whatever has no int form or does not fit in an int becomes 0.
 */
#include "dbase/DbField.h"

#include "model/TextUtil.h"

#include <QString>

#include <climits>

std::string FieldText(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    return Cp(value.toString().toStdString());
}

int FieldInt(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return 0;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return TextToInt(FieldText(value));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Both limits are themselves excluded; inside them the cast drops the fraction, so 34.9
        // gives 34.
        if (!(d > INT_MIN && d < INT_MAX)) // also a NaN
            return 0;
        return static_cast<int>(d);
    }
    default: {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (!ok || n < INT_MIN || n > INT_MAX)
            return 0;
        return static_cast<int>(n);
    }
    }
}
