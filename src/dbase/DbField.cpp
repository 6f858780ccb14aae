/*
 * Turns a database value of whatever type the driver delivers into code page 1251 text or an int.
 * FieldText is the base: both number readers pass text through it to TextToInt. They part on bad
 * input, since FieldInt falls back to 0 while FieldNumber answers nullopt, so its caller can tell
 * an unusable value from a NULL.
 */
#include "dbase/DbField.h"

#include "model/TextUtil.h"

#include <QRegularExpression>
#include <QString>

#include <climits>
#include <cmath>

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
        // The test must precede the cast, which is undefined for a double outside int's range.
        if (!(d > INT_MIN && d < INT_MAX)) // also a NaN
            return 0;
        // The fraction is dropped, so 2.9 gives 2; FieldNumber refuses the same value.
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

std::optional<int> FieldNumber(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return 0;
    bool ok = false;
    qlonglong n = 0;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString().trimmed();
        n = text.toLongLong(&ok);
        if (!ok && text.contains(QRegularExpression("[0-9]"))) {
            n = TextToInt(FieldText(value)); // "15 мест"
            ok = true;
        }
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        ok = d > INT_MIN && d < INT_MAX && d == std::trunc(d); // also false for a NaN
        n = ok ? static_cast<qlonglong>(d) : 0;
        break;
    }
    default:
        n = value.toLongLong(&ok);
    }
    // "3000000000" parses as a 64-bit number but does not fit an int, so it ends here as nullopt.
    if (!ok || n < INT_MIN || n > INT_MAX)
        return std::nullopt;
    return static_cast<int>(n);
}
