#pragma once
// Where the institution database is: the settings file's section
// "bdEducation".
//
//     [bdEducation]
//     Driver=QSQLITE            ; or QPSQL
//     Database=/path/file.sqlite ; SQLite: the database file
//     Service=college           ; PostgreSQL: a libpq service name
//     ConnectTimeout=10         ; seconds to wait for the connection
//     StatementTimeout=60       ; seconds one read may take on the server
//
// For PostgreSQL the host, port, database and user live in the user's libpq
// service file (~/.pg_service.conf or PGSERVICEFILE) and the password in the
// libpq password file (~/.pgpass or PGPASSFILE), never in the settings file.
// Without a section (a new installation) the demo database is used.

#include <QString>

class QSettings;

struct TDbConfig {
    static constexpr int DefaultConnectTimeout = 10;
    static constexpr int DefaultStatementTimeout = 60;
    static constexpr int MaxTimeout = 3600;

    QString Driver = QStringLiteral("QSQLITE");
    QString Database; // SQLite file
    QString Service;  // libpq service name
    // Seconds. A server that takes the connection and never answers is given
    // up after ConnectTimeout (SQLite: how long a locked file is waited for);
    // a read the server works on longer than StatementTimeout is cancelled.
    int ConnectTimeout = DefaultConnectTimeout;
    int StatementTimeout = DefaultStatementTimeout;
};

// The section of the given settings file; missing keys take the defaults, a
// missing Database the demo database.
TDbConfig ReadDbConfig(QSettings& settings);
// The section of the user's settings file (~/.config/tavrilo/tavrilo.ini).
TDbConfig ReadUserDbConfig();

// An SQLite file, or a PostgreSQL service, with the timeouts of base.
TDbConfig SqliteConfig(const QString& file, const TDbConfig& base = {});
TDbConfig ServiceConfig(const QString& service, const TDbConfig& base = {});

// The demo database: installed beside the program (share/tavrilo), or in the
// build tree when the program runs from there (see DataFolder.h). Empty when
// neither exists.
QString DemoDatabasePath();

// A readable description of the configuration for messages and the CLI.
QString DescribeDbConfig(const TDbConfig& config);
