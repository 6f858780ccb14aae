// The institution database on a real PostgreSQL server (scripts/pg-test-server,
// reached through a libpq service as a role that may only read): the same
// records and the same imports as from the SQLite demo file, and no write.

#include "DbFixture.h"

#include "dbase/ImportAud.h"
#include "dbase/ImportGroup.h"
#include "dbase/ImportPrep.h"
#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Checks that the data module gives the same results over a PostgreSQL service as over the built
// demo SQLite file. One helper flattens the records and row counts of a database into text and
// another imports them into a saved schedule, so a difference between the two sources shows up as
// unequal strings. The fixture connects both before a test body runs, and raw queries reach the
// same PostgreSQL session through its connection name. The remaining tests cover refused writes,
// the command line tool, an unknown service and the transaction behind a snapshot.
template <int N> void Put(std::ostream& out, const TStr<N>& s) {
    out << '[' << s.Str() << ']';
}

// Every record the database hands out, as one text.
std::string Everything(TInstitutionDb& db) {
    std::ostringstream out;
    for (const auto& p : db.Prep()) {
        // The brackets keep field borders visible: "ab" and "c" give [ab][c], which differs from
        // [a][bc], and an empty field still shows as [].
        Put(out, p.KodL), Put(out, p.F), Put(out, p.I), Put(out, p.O), Put(out, p.Kategory);
        Put(out, p.Arhiv), Put(out, p.Predmet), out << '\n';
    }
    for (const auto& s : db.Suz()) {
        Put(out, s.KodSuz), Put(out, s.NameSuz), out << s.GrCount, Put(out, s.Arhiv), out << '\n';
        for (const auto& g : db.Groups(s))
            Put(out, g.KodGr), out << g.PeapCount << '\n';
        // Each record found here is the argument of the next query down: speciality, period,
        // subject, planned lesson. Row order goes into the text too, so both databases must sort
        // alike.
        for (const auto& b : db.BudPer(s)) {
            out << b.YearNum << ' ' << b.PerNum << ' ' << b.UcNedMax << ' ' << b.PredHour << '\n';
            for (const auto& p : db.PredPer(b)) {
                Put(out, p.KodPred), Put(out, p.NamePred), out << p.Hour << '\n';
                for (const auto& z : db.PlanZan(p))
                    out << z.KodZan << ' ' << z.Hour << ' ' << z.NedNum << '\n';
            }
        }
    }
    for (const auto& r : db.Rooms())
        Put(out, r.No), Put(out, r.Name), out << r.V << '\n';
    const TPasport p = db.Pasport();
    Put(out, p.City), Put(out, p.NameSS);
    for (TDbTableId t : AllDbTables)
        out << ' ' << db.CountRows(t);
    return out.str();
}

// A schedule file without its line 3, the moment it was written.
std::string FileWithoutTime(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line, text;
    // getline drops the line end and the loop puts it back, so a last line with or without one
    // gives the same text.
    for (int n = 1; std::getline(in, line); ++n)
        if (n != 3)
            text += line + '\n';
    return text;
}

// Every group of every speciality and period, the teachers and the rooms,
// imported into one new schedule of each type.
std::string ImportEverything(Tdm_Ras& dm, bool typical, const std::string& path) {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(typical);
    ras->NedCount = typical ? 2 : 16;
    TInstitutionDb& db = dm.Db();
    for (const TDbSuz& s : db.Suz()) {
        const auto groups = db.Groups(s);
        // The group passed is the speciality's first one, for each of its periods. A speciality
        // without groups passes a null pointer, which also keeps the index off an empty vector.
        for (const TDbBudPer& b : db.BudPer(s))
            ImportGroup(*ras, db, s, b, groups.empty() ? nullptr : &groups[0]);
    }
    ImportAllPrep(*ras, db.Prep());
    std::vector<TAudRec> buffer;
    ImportAudToBuffer(db.Rooms(), buffer);
    MoveAllAudToRas(*ras, buffer);
    ras->FileName = path;
    ras->SaveRas();
    return FileWithoutTime(path);
}

class Postgres : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_PG();
        // Connect returns its error as text, so an empty string means success. A fatal failure in
        // SetUp makes GoogleTest skip the test body.
        ASSERT_EQ(pg.Connect(ServiceConfig(QString::fromStdString(PgService()))), QString());
        ASSERT_EQ(lite.Connect(SqliteConfig(QString::fromStdString(BuiltDemoDb()))), QString());
    }
    // These are Qt connection names, and the tests below look up "test_pg" with
    // QSqlDatabase::database. They must differ, because Qt keeps one connection per name.
    Tdm_Ras pg{"test_pg"};
    Tdm_Ras lite{"test_pg_sqlite"};
    TTempDir tmp;
};

} // namespace

TEST_F(Postgres, HandsOutTheSameRecordsAsTheSqliteFile) {
    EXPECT_TRUE(pg.IsConnected());
    const std::string fromPg = Everything(pg.Db());
    // Two empty texts would also be equal; the size floor rules that out.
    EXPECT_GT(fromPg.size(), 10000u);
    EXPECT_EQ(fromPg, Everything(lite.Db()));
}

TEST_F(Postgres, ImportsGiveTheSameScheduleAsTheSqliteFile) {
    for (bool typical : {false, true}) {
        const std::string a = ImportEverything(pg, typical, tmp.File("pg.rsp"));
        const std::string b = ImportEverything(lite, typical, tmp.File("lite.rsp"));
        EXPECT_EQ(a, b) << "typical " << typical;
    }
}

TEST_F(Postgres, DetailsFollowTheirMaster) {
    pg.OpenGroupTables();
    lite.OpenGroupTables();
    // Only the master tbSuz is moved, in step on both sides; the four detail tables must follow by
    // themselves. Round 0 compares the first speciality, rounds 1 and 2 the ones reached by
    // Next().
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pg.tbBudPer.RecordCount(), lite.tbBudPer.RecordCount());
        EXPECT_EQ(pg.tbGroup.RecordCount(), lite.tbGroup.RecordCount());
        EXPECT_EQ(pg.tbPredPer.RecordCount(), lite.tbPredPer.RecordCount());
        EXPECT_EQ(pg.tbPlanZan.RecordCount(), lite.tbPlanZan.RecordCount());
        pg.tbSuz.Next();
        lite.tbSuz.Next();
    }
}

TEST_F(Postgres, TheRoleCannotWrite) {
    QSqlQuery q(QSqlDatabase::database("test_pg"));
    // Even with the session's read-only default lifted, the role's grants refuse.
    ASSERT_TRUE(q.exec("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"))
        << q.lastError().text().toStdString();
    EXPECT_FALSE(q.exec(R"(INSERT INTO "Room.db" VALUES ('999', 'x', 1))"));
    // Checking the text shows that the grants refused the INSERT, not a read-only transaction or a
    // bad value. It has to be read before the next exec replaces the error, and it expects English
    // server messages.
    EXPECT_NE(q.lastError().text().indexOf("permission denied"), -1)
        << q.lastError().text().toStdString();
    EXPECT_FALSE(q.exec(R"(UPDATE "Kadry.DB" SET "F" = 'x')"));
    EXPECT_FALSE(q.exec(R"(DELETE FROM "Suz.DB")"));
    EXPECT_FALSE(q.exec(R"(CREATE TABLE "x" ("a" integer))"));
    EXPECT_EQ(pg.Db().CountRows(TDbTableId::Aud), lite.Db().CountRows(TDbTableId::Aud));
}

TEST_F(Postgres, CommandLineImportByServiceEqualsTheFileOne) {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(false);
    ras->FileName = tmp.File("in.rsp");
    ras->SaveRas();
    auto d = RunTool({"db", "--service", PgService()});
    ASSERT_EQ(d.Code, ExitOk) << d.Err;
    EXPECT_NE(d.Out.find("Kadry.DB: 39"), std::string::npos) << d.Out;
    // Both runs start from the same empty schedule and differ in their source option and output
    // file. The output names are reused, so the comparison must stay inside the loop.
    for (auto kind : std::vector<std::vector<std::string>>{
             {"--teachers"},
             {"--rooms"},
             {"--group", "--suz", "080114", "--year", "1", "--per", "1"}}) {
        std::vector<std::string> a = {"import",          ras->FileName, "-o",
                                      tmp.File("a.rsp"), "--service",   PgService()};
        std::vector<std::string> b = {"import",          ras->FileName, "-o",
                                      tmp.File("b.rsp"), "--db",        BuiltDemoDb()};
        a.insert(a.end(), kind.begin(), kind.end());
        b.insert(b.end(), kind.begin(), kind.end());
        ASSERT_EQ(RunTool(a).Code, ExitOk);
        ASSERT_EQ(RunTool(b).Code, ExitOk);
        EXPECT_EQ(FileWithoutTime(tmp.File("a.rsp")), FileWithoutTime(tmp.File("b.rsp")))
            << kind[0];
    }
}

TEST(PostgresService, UnknownServiceIsRefused) {
    REQUIRE_PG();
    Tdm_Ras dm("test_pg_unknown");
    EXPECT_FALSE(dm.Connect(ServiceConfig("no_such_service_here")).isEmpty());
    EXPECT_FALSE(dm.IsConnected());
}

// One import reads one state of the server: its reads run in one
// REPEATABLE READ READ ONLY transaction, which ends with the snapshot; and
// the statement timeout of the settings is the session's.
TEST_F(Postgres, ASnapshotIsOneRepeatableReadOnlyTransaction) {
    QSqlQuery q(QSqlDatabase::database("test_pg"));
    // The query shares the connection of pg, so it reports the settings of the session that the
    // data module itself reads through.
    auto setting = [&](const char* name) {
        EXPECT_TRUE(q.exec(QString("SELECT current_setting('%1')").arg(name)) && q.next())
            << q.lastError().text().toStdString();
        return q.value(0).toString().toStdString();
    };
    // PostgreSQL prints a timeout of 60000 ms as "1min".
    EXPECT_EQ(setting("statement_timeout"), "1min");
    {
        TDbSnapshot snapshot(pg.Db());
        EXPECT_EQ(setting("transaction_isolation"), "repeatable read");
        EXPECT_EQ(setting("transaction_read_only"), "on");
        const auto first = pg.Db().Rooms();
        // In PostgreSQL now() is the start time of the transaction, not of the statement. Equal
        // values before and after Prep() mean that no new transaction began in between.
        EXPECT_TRUE(q.exec("SELECT now()") && q.next());
        const QVariant started = q.value(0);
        pg.Db().Prep();
        EXPECT_TRUE(q.exec("SELECT now()") && q.next());
        EXPECT_EQ(q.value(0), started); // one transaction: its start time stays
    }
    EXPECT_TRUE(q.exec("SELECT now()") && q.next());
    // The snapshot's scope has closed, so a statement runs in its own transaction again, at the
    // session's default isolation.
    EXPECT_EQ(setting("transaction_isolation"), "read committed");
}
