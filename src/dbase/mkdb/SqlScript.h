#pragma once
// Building an SQLite database from the SQL script of data/ (the demo
// institution) or from a test's own script. This writes, so it lives apart
// from the program's read-only link: only the build step and the tests use it.

#include <QString>
#include <QStringList>

// The statements of a script: split at the semicolons outside quotes, with the
// "--" comments dropped.
QStringList SqlStatements(const QString& script);
// A statement as SQLite stores it: date columns become ISO text.
QString SqliteDialect(const QString& statement);
// A fresh SQLite file at dbPath holding the script's tables and rows (an
// existing file is replaced). Answers the error, empty on success.
QString BuildSqliteFromScript(const QString& script, const QString& dbPath);
QString BuildSqliteFromFile(const QString& sqlPath, const QString& dbPath);
