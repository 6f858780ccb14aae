#include "dbase/DbConnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString OpenSqlite(QSqlDatabase& db, const TDbConfig& config) {
    if (config.Database.isEmpty())
        return "не указан файл базы данных";
    const QFileInfo file(config.Database);
    if (file.isDir())
        return config.Database + " — папка, а не файл базы данных";
    if (!file.exists())
        return "нет файла " + config.Database;
    if (!file.isFile())
        return config.Database + " — не обычный файл, а не файл базы данных";
    if (!file.isReadable())
        return "файл " + config.Database + " не читается: нет права на чтение";
    db.setDatabaseName(file.absoluteFilePath());
    db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=" +
                         QString::number(config.ConnectTimeout * 1000));
    return {};
}

QString PreparePsql(QSqlDatabase& db, const TDbConfig& config) {
    // The service name goes into the libpq connection string, so it may hold
    // nothing that could end it and start another option.
    static const QRegularExpression plainName("^[A-Za-z0-9_.-]+$");
    if (!plainName.match(config.Service).hasMatch())
        return "недопустимое имя службы PostgreSQL: \"" + config.Service + "\"";
    // A host that takes the connection and never answers is given up after
    // the connect timeout; a read the server works on too long is cancelled
    // by the server itself.
    db.setConnectOptions(
        "service=" + config.Service + ";connect_timeout=" + QString::number(config.ConnectTimeout) +
        ";options='-c statement_timeout=" + QString::number(config.StatementTimeout * 1000) + "'");
    return {};
}

// SQLite opens a file lazily: whether it is a database at all, and a whole
// one, shows only when it is read. The quick check reads every page once (an
// institution's database is small), so a file cut short is found here too.
QString ProbeSqlite(QSqlDatabase& db, const TDbConfig& config) {
    QSqlQuery probe(db);
    if (!probe.exec("PRAGMA quick_check(1)") || !probe.next())
        return DescribeSqlError(probe.lastError(), config);
    if (probe.value(0).toString() != "ok")
        return "файл " + config.Database +
               " повреждён или обрезан: это уже не целая база данных SQLite (" +
               probe.value(0).toString() + ")";
    return {};
}

QString OpenProblem(const QSqlDatabase& db, const TDbConfig& config) {
    if (config.Driver == "QPSQL")
        return "служба PostgreSQL \"" + config.Service +
               "\" не отвечает или отказала в подключении (ожидание до " +
               QString::number(config.ConnectTimeout) + " с). " + db.lastError().text().trimmed();
    return DescribeSqlError(db.lastError(), config);
}

} // namespace

QString DescribeSqlError(const QSqlError& error, const TDbConfig& config) {
    const QString detail = error.text().trimmed();
    if (config.Driver == "QPSQL")
        return error.nativeErrorCode() == "57014" // query_canceled: the statement timeout
                   ? "сервер PostgreSQL не ответил вовремя (до " +
                         QString::number(config.StatementTimeout) + " с). " + detail
                   : "ошибка сервера PostgreSQL. " + detail;
    const QString file = "файл " + config.Database;
    // The primary result codes of SQLite.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 26: // SQLITE_NOTADB
        return file + " не является базой данных SQLite";
    case 11: // SQLITE_CORRUPT
        return file + " повреждён или обрезан: это уже не целая база данных SQLite";
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return file + " заблокирован другой программой";
    case 14: // SQLITE_CANTOPEN
        return file + " не открывается: нет доступа к нему или к его папке";
    case 10: // SQLITE_IOERR
        return file + " не читается: ошибка ввода-вывода";
    default:
        return "ошибка базы данных SQLite (" + file + "). " + detail;
    }
}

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
    CloseDbConnection(connectionName);
    if (config.Driver != "QSQLITE" && config.Driver != "QPSQL")
        return "неизвестный драйвер базы данных " + config.Driver;
    if (!QSqlDatabase::isDriverAvailable(config.Driver))
        return "драйвер " + config.Driver + " не установлен";
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(config.Driver, connectionName);
        problem = config.Driver == "QSQLITE" ? OpenSqlite(db, config) : PreparePsql(db, config);
        if (problem.isEmpty() && !db.open())
            problem = OpenProblem(db, config);
        if (problem.isEmpty() && config.Driver == "QSQLITE")
            problem = ProbeSqlite(db, config);
    }
    if (!problem.isEmpty())
        CloseDbConnection(connectionName);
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
