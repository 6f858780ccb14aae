/*
 * Turns the section of a settings file, a file name or a service name into one configuration
 * record, which the connection code then opens. The record starts from its own defaults, so each
 * path sets just the fields it knows.
 */
#include "dbase/DbConfig.h"

#include "dbase/DataFolder.h"

#include <QSettings>

namespace {

const QString Section = QStringLiteral("bdEducation");

} // namespace

TDbConfig ReadDbConfig(QSettings& settings) {
    TDbConfig config;
    settings.beginGroup(Section);
    const QString driver = settings.value("Driver").toString().trimmed();
    // An empty or blank value counts as a missing key and leaves the default QSQLITE in place.
    if (!driver.isEmpty())
        config.Driver = driver;
    config.Database = settings.value("Database").toString();
    config.Service = settings.value("Service").toString().trimmed();
    // The settings object belongs to the caller, so the group opened above has to be closed again
    // before returning.
    settings.endGroup();
    // This happens whatever the driver is; with QPSQL the field is filled too.
    if (config.Database.isEmpty())
        config.Database = DemoDatabasePath();
    return config;
}

TDbConfig ReadUserDbConfig() {
    // Only ASCII keys are read here, so Qt's own INI reader understands the
    // file that the desktop program writes.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "tavrilo", "tavrilo");
    return ReadDbConfig(settings);
}

TDbConfig SqliteConfig(const QString& file) {
    TDbConfig config;
    config.Database = file;
    return config;
}

TDbConfig ServiceConfig(const QString& service) {
    TDbConfig config;
    config.Driver = QStringLiteral("QPSQL");
    config.Service = service;
    return config;
}

QString DemoDatabasePath() {
    return DataFile(QStringLiteral("institution.sqlite"));
}

QString DescribeDbConfig(const TDbConfig& config) {
    if (config.Driver == "QPSQL")
        return "PostgreSQL, служба " + config.Service;
    return "SQLite, файл " +
           (config.Database.isEmpty() ? QStringLiteral("(нет)") : config.Database);
}
