/*
 * Reads the institution database through a named Qt SQL connection, SQLite or PostgreSQL, and
 * turns its rows into plain records. Each list method describes its query as a TSelect; Select
 * checks the fields against the real table, builds and runs the SQL, and the method copies the
 * columns by position. Master records carry their codes as stored, and the detail queries link by
 * these: speciality to periods and groups, period to subjects, subject to planned lessons. The
 * snapshot calls put a transaction around several reads, with a depth counter so that nested pairs
 * share the outermost one.
 */
#include "dbase/SqlInstitution.h"

#include "dbase/DbConnection.h"
#include "dbase/DbField.h"
#include "model/ERasError.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <utility>

namespace {

// Quoting is needed for names such as "Kadry.DB": without it the dot would separate a schema from
// a table, and PostgreSQL would fold the letters to lower case. The name itself must not contain a
// double quote, as nothing is escaped here.
QString Quoted(const QString& name) {
    return '"' + name + '"';
}

// Rebuilds from the open connection just the two settings filled in here, for DescribeSqlError;
// the other fields of TDbConfig keep their defaults.
TDbConfig ConfigOf(const QSqlDatabase& db) {
    TDbConfig config;
    config.Driver = db.driverName();
    config.Database = db.databaseName();
    return config;
}

QString TableMessage(TDbTableId table, const QSqlDatabase& db, const QSqlError& error) {
    return "Таблица \"" + QString(DbTableName(table)) +
           "\" базы данных не читается: " + DescribeSqlError(error, ConfigOf(db));
}

// Whether a failed read says that the table is not there: SQLite's plain
// error ("no such table"), PostgreSQL's undefined_table.
bool NoSuchTable(const QSqlDatabase& db, const QSqlError& error) {
    if (db.driverName() == "QPSQL")
        return error.nativeErrorCode() == "42P01";
    // SQLite's code 1 covers other SQL errors too, so the answer means something only for a
    // statement like the probe in TableFields, where the table is the one name that can be
    // unknown.
    return error.nativeErrorCode() == "1";
}

// The value a detail's link field is compared with: the master's code as
// stored, or its field for a record made by hand.
QVariant Key(const std::string& stored, std::string_view cp1251) {
    // The stored code comes first because the record's field may be cut: a speciality code of 20
    // characters is held in a field of 14, and comparing with the cut text would find none of its
    // detail rows.
    return QString::fromStdString(stored.empty() ? U8(cp1251) : stored);
}

// A text as stored (UTF-8, uncut); a NULL is empty.
std::string StoredText(const QVariant& value) {
    return value.isNull() ? std::string() : value.toString().toStdString();
}

// A read that fails part-way (a damaged file) ends the rows early: that is
// an error, not the end of the table.
void CheckRead(const QString& connection, const QSqlQuery& q, TDbTableId table) {
    if (q.lastError().isValid())
        throw ERasError(
            TableMessage(table, QSqlDatabase::database(connection, false), q.lastError())
                .toStdString());
}

} // namespace

// The same spelling goes into the SQL, quoted, and into the messages, so on PostgreSQL its letter
// case must match the table's exactly.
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
    // The false argument keeps QSqlDatabase::database from opening a closed connection, so asking
    // about the state does not change it.
    return QSqlDatabase::contains(Connection) && QSqlDatabase::database(Connection, false).isOpen();
}

QStringList TSqlInstitution::TableFields(TDbTableId table) {
    if (!IsConnected())
        throw ERasError("Нет связи с базой данных учебного заведения");
    // SQLite takes a double-quoted name that is no column for a text, so the
    // fields a table really has are asked for before it is read.
    const QSqlDatabase db = QSqlDatabase::database(Connection, false);
    QSqlQuery probe(db);
    // The condition is never true, so no row is read, yet the result still describes the table's
    // columns.
    if (!probe.exec("SELECT * FROM " + Quoted(DbTableName(table)) + " WHERE 1 = 0")) {
        if (NoSuchTable(db, probe.lastError()))
            throw ERasError("Таблицы \"" + std::string(DbTableName(table)) +
                            "\" нет в базе данных");
        throw ERasError(TableMessage(table, db, probe.lastError()).toStdString());
    }
    QStringList names;
    const QSqlRecord record = probe.record();
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

QSqlQuery TSqlInstitution::Select(const TSelect& s) {
    // This comes first because it also refuses when there is no connection, which gives every read
    // built on Select the same check.
    const QStringList present = TableFields(s.Table);
    // The archive mark may be missing altogether: then no row is archived.
    QStringList columns;
    // Columns keep the order of s.Fields, since callers read them by index. A missing archive mark
    // is therefore selected as NULL rather than left out: in Prep it holds place 5, and Predmet
    // stays at 6.
    for (const QString& f : s.Fields) {
        if (present.contains(f))
            columns << Quoted(f);
        else if (f == "Arhiv")
            columns << "NULL";
        else
            throw ERasError("В таблице \"" + std::string(DbTableName(s.Table)) + "\" нет поля \"" +
                            f.toStdString() + "\"");
    }
    const bool postgres = QSqlDatabase::database(Connection, false).driverName() == "QPSQL";

    QStringList where;
    // An archived row carries 'A'; an empty or missing mark is not archived.
    if (s.Archived && present.contains("Arhiv"))
        where << "COALESCE(\"Arhiv\", '') <> 'A'";
    // Each link field adds one placeholder, and s.Values are bound below in the same order, so the
    // two lists must match in length and order. For PredPer this gives "KodSp" = ? AND "YearNum" =
    // ? AND "PerNum" = ?.
    for (const QString& k : s.Link)
        where << Quoted(k) + " = ?";
    // NULLs sort first on one engine and last on the other, and PostgreSQL
    // sorts text by its locale: so every key is given a value and text keys a
    // byte order, and both engines list the rows alike. An order field that
    // the table lacks is left out.
    QStringList order;
    for (const TOrderKey& k : s.Order) {
        if (!present.contains(k.Name))
            continue;
        // The Text flag must agree with the column's type: PostgreSQL refuses to COALESCE a
        // numeric column with an empty text.
        if (k.Text)
            order << "COALESCE(" + Quoted(k.Name) + ", '')" + (postgres ? " COLLATE \"C\"" : "");
        else
            order << "COALESCE(" + Quoted(k.Name) + ", 0)";
    }
    // A count needs neither columns nor an order, so s.Fields may be empty when s.Count is set.
    const QString sql = "SELECT " + (s.Count ? QStringLiteral("COUNT(*)") : columns.join(", ")) +
                        " FROM " + Quoted(DbTableName(s.Table)) +
                        (where.isEmpty() ? QString() : " WHERE " + where.join(" AND ")) +
                        (order.isEmpty() || s.Count ? QString() : " ORDER BY " + order.join(", "));

    const QSqlDatabase db = QSqlDatabase::database(Connection, false);
    QSqlQuery query(db);
    // Set before the query runs, so that Qt need not cache rows already passed. The result can
    // then be walked only once, with next().
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw ERasError(TableMessage(s.Table, db, query.lastError()).toStdString());
    for (const QVariant& v : s.Values)
        query.addBindValue(v);
    if (!query.exec())
        throw ERasError(TableMessage(s.Table, db, query.lastError()).toStdString());
    return query;
}

// KodOtd serves only the order and is not among the fields read, so a table without it is still
// listed, by KodL alone.
std::vector<TDbPrep> TSqlInstitution::Prep() {
    QSqlQuery q = Select({TDbTableId::Prep,
                          {"KodL", "F", "I", "O", "Kategory", "Arhiv", "Predmet"},
                          true,
                          {},
                          {},
                          {{"KodOtd", false}, {"KodL", true}}});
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
        // The uncut code is kept beside the field so that warnings can name the row as the
        // database has it.
        r.KodLStored = StoredText(q.value(0));
        rows.push_back(r);
    }
    CheckRead(Connection, q, TDbTableId::Prep);
    return rows;
}

std::vector<TDbSuz> TSqlInstitution::Suz() {
    QSqlQuery q = Select({TDbTableId::Suz,
                          {"KodSuz", "NameSuz", "GrCount", "Arhiv"},
                          true,
                          {},
                          {},
                          {{"KodSuz", true}}});
    std::vector<TDbSuz> rows;
    while (q.next()) {
        TDbSuz r;
        r.KodSuz = FieldStr<14>(q.value(0));
        r.NameSuz = FieldStr<30>(q.value(1));
        r.GrCount = FieldInt(q.value(2));
        r.Arhiv = FieldStr<1>(q.value(3));
        // BudPer and Groups look up their rows by this uncut code.
        r.KodSuzStored = StoredText(q.value(0));
        rows.push_back(r);
    }
    CheckRead(Connection, q, TDbTableId::Suz);
    return rows;
}

std::vector<TDbBudPer> TSqlInstitution::BudPer(const TDbSuz& suz) {
    QSqlQuery q = Select({TDbTableId::BudPer,
                          {"KodSuz", "YearNum", "PerNum", "UcNedMax", "PredHour"},
                          false,
                          {"KodSuz"},
                          {Key(suz.KodSuzStored, suz.KodSuz.View())},
                          {{"YearNum", false}, {"PerNum", false}}});
    std::vector<TDbBudPer> rows;
    while (q.next()) {
        TDbBudPer r;
        r.KodSuz = FieldStr<14>(q.value(0));
        r.YearNum = FieldInt(q.value(1));
        r.PerNum = FieldInt(q.value(2));
        r.UcNedMax = FieldInt(q.value(3));
        r.PredHour = FieldInt(q.value(4));
        // Carries the speciality's uncut code on to PredPer, which receives only the period
        // record.
        r.KodSuzStored = StoredText(q.value(0));
        rows.push_back(r);
    }
    CheckRead(Connection, q, TDbTableId::BudPer);
    return rows;
}

std::vector<TDbGroup> TSqlInstitution::Groups(const TDbSuz& suz) {
    QSqlQuery q = Select({TDbTableId::Group,
                          {"KodSuz", "KodGr", "PeapCount", "Arhiv"},
                          true,
                          {"KodSuz"},
                          {Key(suz.KodSuzStored, suz.KodSuz.View())},
                          {{"KodGr", true}}});
    std::vector<TDbGroup> rows;
    while (q.next()) {
        TDbGroup r;
        r.KodSuz = FieldStr<14>(q.value(0));
        r.KodGr = FieldStr<7>(q.value(1));
        r.PeapCount = FieldInt(q.value(2));
        r.Arhiv = FieldStr<1>(q.value(3));
        r.KodGrStored = StoredText(q.value(1));
        rows.push_back(r);
    }
    CheckRead(Connection, q, TDbTableId::Group);
    return rows;
}

// The link takes all three parts of the period's key, because one speciality may have the same
// period number in several years.
std::vector<TDbPredPer> TSqlInstitution::PredPer(const TDbBudPer& per) {
    QSqlQuery q = Select({TDbTableId::PredPer,
                          {"KodSp", "YearNum", "PerNum", "KodPred", "NamePred", "Hour"},
                          false,
                          {"KodSp", "YearNum", "PerNum"},
                          {Key(per.KodSuzStored, per.KodSuz.View()), per.YearNum, per.PerNum},
                          {{"KodPred", true}}});
    std::vector<TDbPredPer> rows;
    while (q.next()) {
        TDbPredPer r;
        r.KodSp = FieldStr<14>(q.value(0));
        r.YearNum = FieldInt(q.value(1));
        r.PerNum = FieldInt(q.value(2));
        r.KodPred = FieldStr<14>(q.value(3));
        r.NamePred = FieldStr<50>(q.value(4));
        r.Hour = FieldInt(q.value(5));
        r.KodSpStored = StoredText(q.value(0));
        r.KodPredStored = StoredText(q.value(3));
        rows.push_back(r);
    }
    CheckRead(Connection, q, TDbTableId::PredPer);
    return rows;
}

// Linked by speciality and subject only, so lessons of other years and periods come back too; each
// row carries its YearNum and PerNum to tell them apart. KodZan leads the order, so the periods
// may be interleaved.
std::vector<TDbPlanZan> TSqlInstitution::PlanZan(const TDbPredPer& subject) {
    QSqlQuery q =
        Select({TDbTableId::PlanZan,
                {"KodSp", "KodPred", "KodZan", "Hour", "YearNum", "PerNum", "NedNum"},
                false,
                {"KodSp", "KodPred"},
                {Key(subject.KodSpStored, subject.KodSp.View()),
                 Key(subject.KodPredStored, subject.KodPred.View())},
                {{"KodZan", false}, {"YearNum", false}, {"PerNum", false}, {"NedNum", false}}});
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
    CheckRead(Connection, q, TDbTableId::PlanZan);
    return rows;
}

std::vector<TDbRoom> TSqlInstitution::Rooms() {
    QSqlQuery q = Select({TDbTableId::Aud, {"No", "Name", "V"}, false, {}, {}, {{"No", true}}});
    std::vector<TDbRoom> rows;
    while (q.next()) {
        // Blanks around the number and the purpose mean nothing: " 305" is
        // room "305". They go before the text is cut to its field.
        TDbRoom r;
        r.NoStored = QString::fromStdString(StoredText(q.value(0))).trimmed().toStdString();
        // For a stored " 1234567890" the trimmed ten digits all fit the field; cutting first would
        // have lost the last one.
        r.No = TStr<10>(Cp(r.NoStored));
        r.Name = FieldStr<20>(QString::fromStdString(StoredText(q.value(1))).trimmed());
        // Where FieldNumber finds no number, V becomes 0 and the original text goes to VText, so a
        // non-empty VText tells such a row from one that really stores 0.
        const std::optional<int> v = FieldNumber(q.value(2));
        r.V = v.value_or(0);
        if (!v)
            r.VText = StoredText(q.value(2));
        rows.push_back(r);
    }
    CheckRead(Connection, q, TDbTableId::Aud);
    return rows;
}

TPasport TSqlInstitution::Pasport() {
    QSqlQuery q = Select({TDbTableId::Pasport, {"City", "NameSS"}, false, {}, {}, {}});
    TPasport p;
    if (q.next()) {
        p.City = FieldStr<30>(q.value(0));
        p.NameSS = FieldStr<60>(q.value(1));
    }
    return p;
}

int TSqlInstitution::CountRows(TDbTableId table) {
    // These are the tables whose list methods ask Select to leave out archived rows. The two must
    // stay in step, or the count would differ from the rows listed.
    const bool filtered =
        table == TDbTableId::Prep || table == TDbTableId::Suz || table == TDbTableId::Group;
    TSelect s{table, {}, filtered, {}, {}, {}};
    s.Count = true;
    QSqlQuery q = Select(s);
    return q.next() ? FieldInt(q.value(0)) : 0;
}

void TSqlInstitution::BeginSnapshot() {
    // The depth is raised even without a connection, so that the matching EndSnapshot still
    // balances it.
    if (SnapshotDepth++ > 0)
        return;
    if (!IsConnected())
        return; // every read refuses then
    // On PostgreSQL the isolation level matters: under the default READ COMMITTED each statement
    // sees its own state of the data, and a transaction alone would not make several reads agree.
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    // SQLite's deferred transaction takes its read lock, and so its state of
    // the file, at the first SELECT and keeps it until the end.
    const QString begin = db.driverName() == "QPSQL"
                              ? QStringLiteral("START TRANSACTION ISOLATION LEVEL REPEATABLE "
                                               "READ READ ONLY")
                              : QStringLiteral("BEGIN DEFERRED TRANSACTION");
    QSqlQuery q(db);
    if (!q.exec(begin)) {
        // When this throws inside TDbSnapshot's constructor, its destructor does not run and no
        // EndSnapshot follows. Without the reset the depth would stay at 1, and later snapshots
        // would be taken for nested ones and start no transaction.
        SnapshotDepth = 0;
        throw ERasError("Не начать чтение базы данных учебного заведения: " +
                        q.lastError().text().toStdString());
    }
}

void TSqlInstitution::EndSnapshot() {
    // The test for 0 keeps an unpaired call from taking the depth below zero. With two nested
    // guards the inner end goes from 2 to 1 and returns; the outer goes from 1 to 0 and ends the
    // transaction.
    if (SnapshotDepth == 0 || --SnapshotDepth > 0)
        return;
    if (!IsConnected())
        return;
    // Nothing was written: the transaction is only let go.
    QSqlQuery q(QSqlDatabase::database(Connection, false));
    // The result is not checked: this runs from TDbSnapshot's destructor, possibly while another
    // error is already on its way out, where a throw would end the program.
    q.exec(QStringLiteral("ROLLBACK"));
}
