/*
 * Asks the client libraries themselves for their versions: SQLite through a query on a throwaway
 * connection, PostgreSQL through a function looked up in libpq. An empty text is the answer when a
 * step fails.
 */
#include "dbase/DbVersions.h"

#include <QLibrary>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

QString SqliteVersion() {
    if (!QSqlDatabase::isDriverAvailable("QSQLITE"))
        return {};
    // A private connection to a database in memory, gone when asked.
    const QString name = QStringLiteral("tavriloSqliteVersion");
    QString version;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(":memory:");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("select sqlite_version()") && q.next())
                version = q.value(0).toString();
            db.close();
        }
    }
    // The block above has ended the query and the handle, as removeDatabase requires.
    QSqlDatabase::removeDatabase(name);
    return version;
}

QString PostgresClientVersion() {
    if (!QSqlDatabase::isDriverAvailable("QPSQL"))
        return {};
    // PQlibVersion answers major * 10000 + minor from version 10 on.
    using TLibVersion = int (*)();
    QLibrary pq("pq", 5);
    // resolve loads the library if needed and gives null when the library or the function is not
    // found.
    const auto libVersion = reinterpret_cast<TLibVersion>(pq.resolve("PQlibVersion"));
    if (!libVersion)
        return {};
    const int v = libVersion();
    // 150005 gives 15.5. Below 100000 the number has three parts: 90624 gives 9.6.24.
    if (v >= 100000)
        return QString::number(v / 10000) + '.' + QString::number(v % 10000);
    return QString::number(v / 10000) + '.' + QString::number(v / 100 % 100) + '.' +
           QString::number(v % 100);
}
