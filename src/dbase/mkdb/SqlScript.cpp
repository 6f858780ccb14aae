/*
 * Splits an SQL script into statements, adapts them to SQLite and runs them into a new database
 * file. The whole script is one transaction; the first failing statement stops it, rolls it back
 * and has the file removed, so that an error does not leave a half-built database.
 */
#include "SqlScript.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QStringList SqlStatements(const QString& script) {
    QStringList statements;
    QString current;
    bool inText = false; // inside '...'
    bool inName = false; // inside "..."
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!inText && !inName && c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            // Stops on the newline, which the loop's own ++i then passes; the added one keeps the
            // words on both sides apart.
            while (i < script.size() && script[i] != '\n')
                ++i;
            current += '\n';
            continue;
        }
        // A doubled quote needs no case of its own: in 'a''b;c' the flag goes off and on again, so
        // the semicolon stays inside the text.
        if (c == '\'' && !inName)
            inText = !inText;
        else if (c == '"' && !inText)
            inName = !inName;
        if (c == ';' && !inText && !inName) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QString SqliteDialect(const QString& statement) {
    if (!statement.startsWith("CREATE TABLE", Qt::CaseInsensitive))
        return statement;
    // Matches date only after a closing quote and blanks: "Born" date becomes "Born" text, while a
    // column named "date" keeps its name.
    static const QRegularExpression dateType("(\"\\s+)date\\b",
                                             QRegularExpression::CaseInsensitiveOption);
    QString s = statement;
    s.replace(dateType, "\\1text");
    return s;
}

QString BuildSqliteFromScript(const QString& script, const QString& dbPath) {
    QFile::remove(dbPath);
    const QString name = "tavrilo_build_" + dbPath;
    QString error;
    {
        // The inner block ends the lives of db and q before removeDatabase, which needs the
        // connection to be unused.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(dbPath);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            db.transaction();
            QSqlQuery q(db);
            for (const QString& statement : SqlStatements(script)) {
                if (!q.exec(SqliteDialect(statement))) {
                    error = q.lastError().text() + "\n" + statement.left(200);
                    break;
                }
            }
            q.finish();
            if (error.isEmpty())
                db.commit();
            else
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        QFile::remove(dbPath);
    return error;
}

QString BuildSqliteFromFile(const QString& sqlPath, const QString& dbPath) {
    QFile file(sqlPath);
    if (!file.open(QIODevice::ReadOnly))
        return "нет файла " + sqlPath;
    return BuildSqliteFromScript(QString::fromUtf8(file.readAll()), dbPath);
}
