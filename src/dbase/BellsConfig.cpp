/*
 * Converts bell times between a settings section and TBells. Reading and writing share HourKey, so
 * hour i of the list, counted from 0, is always key Hour(i+1).
 */
#include "dbase/BellsConfig.h"

#include <QSettings>
#include <QString>

namespace {

QString HourKey(int hour) {
    return QStringLiteral("Hour%1").arg(hour);
}

} // namespace

TBells ReadBellsConfig(QSettings& settings) {
    settings.beginGroup(QStringLiteral("Bells"));
    TBells bells;
    if (!settings.contains(HourKey(1)))
        bells.Hours = DefaultBells().Hours;
    // Stops at the first missing key: with Hour1, Hour2 and Hour4, the last is ignored. After the
    // defaults were taken it adds nothing.
    for (int hour = 1; settings.contains(HourKey(hour)); ++hour)
        bells.Hours.push_back(
            ParseBell(settings.value(HourKey(hour)).toString().trimmed().toStdString(), hour));
    bells.TimeZone = settings.value(QStringLiteral("TimeZone")).toString().trimmed().toStdString();
    settings.endGroup();
    return bells;
}

void WriteBellsConfig(QSettings& settings, const TBells& bells) {
    // Clears old keys first; going from 8 hours to 6 would otherwise leave Hour7 and Hour8 to be
    // read back.
    settings.remove(QStringLiteral("Bells"));
    settings.beginGroup(QStringLiteral("Bells"));
    for (size_t i = 0; i < bells.Hours.size(); ++i)
        settings.setValue(HourKey(static_cast<int>(i) + 1),
                          QString::fromStdString(BellText(bells.Hours[i])));
    settings.setValue(QStringLiteral("TimeZone"), QString::fromStdString(bells.TimeZone));
    settings.endGroup();
}

TBells ReadUserBellsConfig() {
    // Only ASCII keys and values, so Qt's own INI reader reads what the
    // desktop program writes.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "tavrilo", "tavrilo");
    return ReadBellsConfig(settings);
}
