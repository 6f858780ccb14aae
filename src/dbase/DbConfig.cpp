/*
 * Builds the TDbConfig that says which institution database to open, from the settings file or
 * from a file or service named by the caller. Reading starts from the struct's defaults and
 * replaces what the section gives. SqliteConfig and ServiceConfig start afresh and take only the
 * timeouts from their base, so a source named by the caller never mixes with the configured one.
 */
#include "dbase/DbConfig.h"

#include "dbase/DataFolder.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString Section = QStringLiteral("bdEducation");

// A timeout of the section: a whole number of seconds from 1 to the
// maximum; anything else (missing, garbage, 0) is the default.
int Timeout(const QSettings& settings, const QString& key, int fallback) {
    bool ok = false;
    const int seconds = settings.value(key).toString().trimmed().toInt(&ok);
    // 7200 is cut to 3600, while "0", "-5" and "10s" give the fallback.
    return ok && seconds >= 1 ? std::min(seconds, TDbConfig::MaxTimeout) : fallback;
}

} // namespace

TDbConfig ReadDbConfig(QSettings& settings) {
    TDbConfig config;
    settings.beginGroup(Section);
    const QString driver = settings.value("Driver").toString().trimmed();
    // An empty value counts as missing, so the default driver stays.
    if (!driver.isEmpty())
        config.Driver = driver;
    config.Database = settings.value("Database").toString();
    config.Service = settings.value("Service").toString().trimmed();
    config.ConnectTimeout = Timeout(settings, "ConnectTimeout", config.ConnectTimeout);
    config.StatementTimeout = Timeout(settings, "StatementTimeout", config.StatementTimeout);
    settings.endGroup();
    // Filled in whatever the driver is; it stays empty when no demo file is found.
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

TDbConfig SqliteConfig(const QString& file, const TDbConfig& base) {
    // Driver is left at its default, QSQLITE, even when base names another.
    TDbConfig config;
    config.ConnectTimeout = base.ConnectTimeout;
    config.StatementTimeout = base.StatementTimeout;
    config.Database = file;
    return config;
}

TDbConfig ServiceConfig(const QString& service, const TDbConfig& base) {
    TDbConfig config;
    config.ConnectTimeout = base.ConnectTimeout;
    config.StatementTimeout = base.StatementTimeout;
    config.Driver = QStringLiteral("QPSQL");
    config.Service = service;
    return config;
}

QString DemoDatabasePath() {
    return DataFile(QStringLiteral("institution.sqlite"));
}

QString DescribeDbConfig(const TDbConfig& config) {
    // Any driver other than QPSQL is described as SQLite.
    if (config.Driver == "QPSQL")
        return "PostgreSQL, служба " + config.Service;
    return "SQLite, файл " +
           (config.Database.isEmpty() ? QStringLiteral("(нет)") : config.Database);
}
