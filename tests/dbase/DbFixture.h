#pragma once
// Institution databases for the tests: the demo database copied into a
// temporary folder, small SQLite databases made from the demo schema and a
// test's own rows, and the PostgreSQL test server when the environment names
// one (scripts/pg-test-server).

#include "SqlScript.h"
#include "dbase/DbConnection.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

// Failure messages show texts as they read.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline std::string DemoSqlPath() {
    return std::string(TAVRILO_SOURCE_DIR) + "/data/institution.sql";
}
inline std::string BuiltDemoDb() {
    return std::string(TAVRILO_BUILD_DIR) + "/data/institution.sqlite";
}

// The CREATE TABLE statements of the demo script.
inline QString DemoSchema() {
    EnsureQtCore();
    QFile f(QString::fromStdString(DemoSqlPath()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString schema;
    for (const QString& s : SqlStatements(QString::fromUtf8(f.readAll())))
        if (s.startsWith("CREATE TABLE"))
            schema += s + ";\n";
    return schema;
}

// An SQLite file in dir made of the script.
inline std::string MakeSqlite(const TTempDir& dir, const std::string& name, const QString& script) {
    EnsureQtCore();
    const std::string path = dir.File(name);
    const QString error = BuildSqliteFromScript(script, QString::fromStdString(path));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return path;
}

// A copy of the built demo database.
inline std::string CopyDemoDb(const TTempDir& dir) {
    const std::string path = dir.File("demo.sqlite");
    std::filesystem::copy_file(BuiltDemoDb(), path);
    return path;
}

inline QByteArray FileSha(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The libpq service of the PostgreSQL test server, empty when none is given.
inline std::string PgService() {
    const char* s = std::getenv("TAVRILO_TEST_PGSERVICE");
    return s ? s : "";
}

#define REQUIRE_PG()                                                                               \
    if (PgService().empty())                                                                       \
    GTEST_SKIP() << "no PostgreSQL test server: TAVRILO_TEST_PGSERVICE is not set "                \
                    "(scripts/test starts one with scripts/pg-test-server)"
