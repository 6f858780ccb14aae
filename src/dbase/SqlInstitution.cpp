#include "dbase/SqlInstitution.h"

#include "dbase/DbField.h"
#include "model/ERasError.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <utility>

namespace {

// An archived row carries 'A'; an empty or missing mark is not archived.
const QString NotArchived = QStringLiteral(" WHERE COALESCE(\"Arhiv\", '') <> 'A'");

QString Quoted(const QString& name) {
    return '"' + name + '"';
}

QString Fields(const QStringList& names) {
    QStringList quoted;
    for (const QString& n : names)
        quoted << Quoted(n);
    return quoted.join(", ");
}

QString TableMessage(TDbTableId table, const QString& detail) {
    return "Таблица \"" + QString(DbTableName(table)) + "\" базы данных не читается: " + detail;
}

QVariant Key(std::string_view cp1251) {
    return QString::fromStdString(U8(cp1251));
}

} // namespace

const char* DbTableName(TDbTableId table) {
    switch (table) {
    case TDbTableId::Prep:
        return "Kadry.DB";
    case TDbTableId::Suz:
        return "Suz.DB";
    case TDbTableId::BudPer:
        return "Budper.DB";
    case TDbTableId::Group:
        return "Grups.DB";
    case TDbTableId::PredPer:
        return "PredPer.DB";
    case TDbTableId::PlanZan:
        return "PlanZan.DB";
    case TDbTableId::Aud:
        return "Room.db";
    case TDbTableId::Pasport:
        return "Pasport.DB";
    }
    return "";
}

TSqlInstitution::TSqlInstitution(QString connectionName) : Connection(std::move(connectionName)) {}

bool TSqlInstitution::IsConnected() const {
    return QSqlDatabase::contains(Connection) && QSqlDatabase::database(Connection, false).isOpen();
}

void TSqlInstitution::Run(QSqlQuery& query, TDbTableId table, const QVariantList& values) {
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (query.exec())
        return;
    const QString error = query.lastError().text();
    // Tell a missing table from one that is there but cannot be read.
    QSqlQuery probe(QSqlDatabase::database(Connection, false));
    if (!probe.exec("SELECT 1 FROM " + Quoted(DbTableName(table)) + " WHERE 1 = 0"))
        throw ERasError("Таблицы \"" + std::string(DbTableName(table)) + "\" нет в базе данных");
    throw ERasError(TableMessage(table, error).toStdString());
}

QString TSqlInstitution::OrderBy(const std::vector<TOrderKey>& orderKeys) const {
    // NULLs sort first on one engine and last on the other, and PostgreSQL
    // sorts text by its locale: so every key is given a value and text keys a
    // byte order, and both engines list the rows alike.
    const bool postgres = QSqlDatabase::database(Connection, false).driverName() == "QPSQL";
    QStringList keys;
    for (const TOrderKey& k : orderKeys) {
        if (k.Text)
            keys << "COALESCE(" + Quoted(k.Name) + ", '')" + (postgres ? " COLLATE \"C\"" : "");
        else
            keys << "COALESCE(" + Quoted(k.Name) + ", 0)";
    }
    return " ORDER BY " + keys.join(", ");
}

namespace {

// One prepared statement over the connection, refused when not connected.
QSqlQuery Prepare(const QString& connection, bool connected, const QString& sql) {
    if (!connected)
        throw ERasError("Нет связи с базой данных учебного заведения");
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.prepare(sql);
    return query;
}

} // namespace

std::vector<TDbPrep> TSqlInstitution::Prep() {
    QSqlQuery q = Prepare(
        Connection, IsConnected(),
        "SELECT " + Fields({"KodL", "F", "I", "O", "Kategory", "Arhiv", "Predmet"}) +
            " FROM \"Kadry.DB\"" + NotArchived + OrderBy({{"KodOtd", false}, {"KodL", true}}));
    Run(q, TDbTableId::Prep, {});
    std::vector<TDbPrep> rows;
    while (q.next()) {
        TDbPrep r;
        r.KodL = FieldStr<7>(q.value(0));
        r.F = FieldStr<25>(q.value(1));
        r.I = FieldStr<20>(q.value(2));
        r.O = FieldStr<20>(q.value(3));
        r.Kategory = FieldStr<2>(q.value(4));
        r.Arhiv = FieldStr<1>(q.value(5));
        r.Predmet = FieldStr<50>(q.value(6));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TDbSuz> TSqlInstitution::Suz() {
    QSqlQuery q = Prepare(Connection, IsConnected(),
                          "SELECT " + Fields({"KodSuz", "NameSuz", "GrCount", "Arhiv"}) +
                              " FROM \"Suz.DB\"" + NotArchived + OrderBy({{"KodSuz", true}}));
    Run(q, TDbTableId::Suz, {});
    std::vector<TDbSuz> rows;
    while (q.next()) {
        TDbSuz r;
        r.KodSuz = FieldStr<14>(q.value(0));
        r.NameSuz = FieldStr<30>(q.value(1));
        r.GrCount = FieldInt(q.value(2));
        r.Arhiv = FieldStr<1>(q.value(3));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TDbBudPer> TSqlInstitution::BudPer(std::string_view kodSuz) {
    QSqlQuery q =
        Prepare(Connection, IsConnected(),
                "SELECT " + Fields({"KodSuz", "YearNum", "PerNum", "UcNedMax", "PredHour"}) +
                    " FROM \"Budper.DB\" WHERE \"KodSuz\" = ?" +
                    OrderBy({{"YearNum", false}, {"PerNum", false}}));
    Run(q, TDbTableId::BudPer, {Key(kodSuz)});
    std::vector<TDbBudPer> rows;
    while (q.next()) {
        TDbBudPer r;
        r.KodSuz = FieldStr<14>(q.value(0));
        r.YearNum = FieldInt(q.value(1));
        r.PerNum = FieldInt(q.value(2));
        r.UcNedMax = FieldInt(q.value(3));
        r.PredHour = FieldInt(q.value(4));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TDbGroup> TSqlInstitution::Groups(std::string_view kodSuz) {
    QSqlQuery q = Prepare(Connection, IsConnected(),
                          "SELECT " + Fields({"KodSuz", "KodGr", "PeapCount", "Arhiv"}) +
                              " FROM \"Grups.DB\"" + NotArchived + " AND \"KodSuz\" = ?" +
                              OrderBy({{"KodGr", true}}));
    Run(q, TDbTableId::Group, {Key(kodSuz)});
    std::vector<TDbGroup> rows;
    while (q.next()) {
        TDbGroup r;
        r.KodSuz = FieldStr<14>(q.value(0));
        r.KodGr = FieldStr<7>(q.value(1));
        r.PeapCount = FieldInt(q.value(2));
        r.Arhiv = FieldStr<1>(q.value(3));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TDbPredPer> TSqlInstitution::PredPer(std::string_view kodSp, int yearNum, int perNum) {
    QSqlQuery q = Prepare(
        Connection, IsConnected(),
        "SELECT " + Fields({"KodSp", "YearNum", "PerNum", "KodPred", "NamePred", "Hour"}) +
            " FROM \"PredPer.DB\" WHERE \"KodSp\" = ? AND \"YearNum\" = ? AND \"PerNum\" = ?" +
            OrderBy({{"KodPred", true}}));
    Run(q, TDbTableId::PredPer, {Key(kodSp), yearNum, perNum});
    std::vector<TDbPredPer> rows;
    while (q.next()) {
        TDbPredPer r;
        r.KodSp = FieldStr<14>(q.value(0));
        r.YearNum = FieldInt(q.value(1));
        r.PerNum = FieldInt(q.value(2));
        r.KodPred = FieldStr<14>(q.value(3));
        r.NamePred = FieldStr<50>(q.value(4));
        r.Hour = FieldInt(q.value(5));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TDbPlanZan> TSqlInstitution::PlanZan(std::string_view kodSp, std::string_view kodPred) {
    QSqlQuery q = Prepare(
        Connection, IsConnected(),
        "SELECT " + Fields({"KodSp", "KodPred", "KodZan", "Hour", "YearNum", "PerNum", "NedNum"}) +
            " FROM \"PlanZan.DB\" WHERE \"KodSp\" = ? AND \"KodPred\" = ?" +
            OrderBy({{"KodZan", false}, {"YearNum", false}, {"PerNum", false}, {"NedNum", false}}));
    Run(q, TDbTableId::PlanZan, {Key(kodSp), Key(kodPred)});
    std::vector<TDbPlanZan> rows;
    while (q.next()) {
        TDbPlanZan r;
        r.KodSp = FieldStr<14>(q.value(0));
        r.KodPred = FieldStr<14>(q.value(1));
        r.KodZan = FieldInt(q.value(2));
        r.Hour = FieldInt(q.value(3));
        r.YearNum = FieldInt(q.value(4));
        r.PerNum = FieldInt(q.value(5));
        r.NedNum = FieldInt(q.value(6));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TDbRoom> TSqlInstitution::Rooms() {
    QSqlQuery q = Prepare(Connection, IsConnected(),
                          "SELECT " + Fields({"No", "Name", "V"}) + " FROM \"Room.db\"" +
                              OrderBy({{"No", true}}));
    Run(q, TDbTableId::Aud, {});
    std::vector<TDbRoom> rows;
    while (q.next()) {
        TDbRoom r;
        r.No = FieldStr<10>(q.value(0));
        r.Name = FieldStr<20>(q.value(1));
        r.V = FieldInt(q.value(2));
        rows.push_back(r);
    }
    return rows;
}

TPasport TSqlInstitution::Pasport() {
    QSqlQuery q = Prepare(Connection, IsConnected(),
                          "SELECT " + Fields({"City", "NameSS"}) + " FROM \"Pasport.DB\"");
    Run(q, TDbTableId::Pasport, {});
    TPasport p;
    if (q.next()) {
        p.City = FieldStr<30>(q.value(0));
        p.NameSS = FieldStr<60>(q.value(1));
    }
    return p;
}

int TSqlInstitution::CountRows(TDbTableId table) {
    const bool filtered =
        table == TDbTableId::Prep || table == TDbTableId::Suz || table == TDbTableId::Group;
    QSqlQuery q = Prepare(Connection, IsConnected(),
                          "SELECT COUNT(*) FROM " + Quoted(DbTableName(table)) +
                              (filtered ? NotArchived : QString()));
    Run(q, table, {});
    return q.next() ? FieldInt(q.value(0)) : 0;
}
