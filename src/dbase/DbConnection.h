#pragma once
// Opening and closing the read-only connection to the institution database
// under a connection name ("bdRas" in the program).
//
// SQLite is opened read-only, and a file that does not exist is refused
// rather than created empty. PostgreSQL is reached through a libpq service
// name only; the service's role is expected to be able to read and nothing
// more.

#include "dbase/DbConfig.h"

#include <QString>

class QSqlError;

// Makes sure a Qt core application exists: the SQL drivers are plugins and
// need one. The command-line tool and the tests have none of their own.
void EnsureQtCore();

// Opens the connection; on failure removes it again and answers the reason
// (empty on success), a Russian sentence saying what is wrong, the driver's
// own (English) text after it. An SQLite file is read once, so that a file
// that is no database, a damaged or a locked one is refused here.
QString OpenDbConnection(const QString& connectionName, const TDbConfig& config);
// A failed read of the database in Russian: for SQLite what is wrong with
// the file (no database, damaged or cut short, locked, not readable); the
// driver's text follows where it says more.
QString DescribeSqlError(const QSqlError& error, const TDbConfig& config);
// Closes and removes the connection (nothing when there is none).
void CloseDbConnection(const QString& connectionName);
