/*
 * Opens and closes named Qt SQL connections. Opening first drops a connection of the same name,
 * then checks the driver, lets a helper for that driver set the options, and opens last. The
 * helpers answer a problem text, and an empty text means that the next step may go on.
 */
#include "dbase/DbConnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

QString OpenSqlite(QSqlDatabase& db, const TDbConfig& config) {
    if (config.Database.isEmpty())
        return "не указан файл базы данных";
    const QFileInfo file(config.Database);
    if (!file.isFile())
        return "нет файла " + config.Database;
    db.setDatabaseName(file.absoluteFilePath());
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    return {};
}

QString PreparePsql(QSqlDatabase& db, const TDbConfig& config) {
    // The service name goes into the libpq connection string, so it may hold
    // nothing that could end it and start another option.
    static const QRegularExpression plainName("^[A-Za-z0-9_.-]+$");
    // The pattern needs at least one character, so an empty service name is refused here as well.
    if (!plainName.match(config.Service).hasMatch())
        return "недопустимое имя службы PostgreSQL: \"" + config.Service + "\"";
    db.setConnectOptions("service=" + config.Service);
    return {};
}

} // namespace

void EnsureQtCore() {
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps referring to argc and argv, so they are static and live as long as
    // the application object.
    static int argc = 1;
    static char name[] = "tavrilo";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

QString OpenDbConnection(const QString& connectionName, const TDbConfig& config) {
    EnsureQtCore();
    // The old connection goes before the new configuration is checked, so a refused configuration
    // leaves none under this name.
    CloseDbConnection(connectionName);
    if (config.Driver != "QSQLITE" && config.Driver != "QPSQL")
        return "неизвестный драйвер базы данных " + config.Driver;
    if (!QSqlDatabase::isDriverAvailable(config.Driver))
        return "драйвер " + config.Driver + " не установлен";
    QString problem;
    {
        // The handle lives in its own block because removeDatabase must not run while a
        // QSqlDatabase copy of the connection exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(config.Driver, connectionName);
        problem = config.Driver == "QSQLITE" ? OpenSqlite(db, config) : PreparePsql(db, config);
        if (problem.isEmpty() && !db.open())
            problem = db.lastError().text();
    }
    if (!problem.isEmpty())
        QSqlDatabase::removeDatabase(connectionName);
    return problem;
}

void CloseDbConnection(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        // The false keeps Qt from opening a closed connection merely to fetch its handle.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}
