#pragma once
// The versions of the database client libraries the program reaches the
// institution database through, found at run time for the program's
// "about" text: empty where a library or its Qt driver is not there.

#include <QString>

// SQLite's version as the Qt driver QSQLITE reports it ("3.40.1").
QString SqliteVersion();
// The PostgreSQL client library's version ("15.5"), read from libpq itself,
// which the Qt driver QPSQL loads; empty without that driver or library.
QString PostgresClientVersion();
