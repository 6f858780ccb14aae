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

// Makes sure a Qt core application exists: the SQL drivers are plugins and
// need one. The command-line tool and the tests have none of their own.
void EnsureQtCore();

// Opens the connection; on failure removes it again and answers the reason
// (empty on success).
QString OpenDbConnection(const QString& connectionName, const TDbConfig& config);
// Closes and removes the connection (nothing when there is none).
void CloseDbConnection(const QString& connectionName);
