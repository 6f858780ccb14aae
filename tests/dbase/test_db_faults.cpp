// The institution database when something is wrong with it or with its rows:
// files that are no (whole, free) SQLite database, a server that never
// answers, an empty --db, rows the schedule cannot take as they stand, and a
// table that changes while an import reads it.

#include "DbFixture.h"

#include "dbase/DbConfig.h"
#include "dbase/DbConnection.h"
#include "dbase/SqlInstitution.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/LoadFile.h"
#include "support/SilentServer.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Returns the path of a newly made schedule. The name is fixed, so a second call with the same
// folder writes in.rsp again.
std::string NewSchedule(const TTempDir& dir) {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(false);
    ras->FileName = dir.File("in.rsp");
    ras->SaveRas();
    return ras->FileName;
}

// The user's settings file of the tool, in a folder of the test's own, with
// the given keys of the section bdEducation; the folder is left on return.
class TUserSettings {
public:
    TUserSettings(const TTempDir& dir, const std::vector<std::pair<QString, QString>>& keys)
        : Dir(dir) {
        EnsureQtCore();
        // The path set here holds for the whole process and for QSettings objects made after this
        // call, so it must come before a run that reads the settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(Dir.Path));
        // Qt looks for user settings at folder/organisation/application.ini, which is why the file
        // sits in a subfolder. The object writes its keys out when it goes at the end of the
        // constructor.
        QSettings s(QString::fromStdString(Dir.File("tavrilo/tavrilo.ini")), QSettings::IniFormat);
        for (const auto& [key, value] : keys)
            s.setValue("bdEducation/" + key, value);
    }
    ~TUserSettings() {
        // The path now leads to a folder without a settings file, so later tests do not pick up
        // the keys of this one.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(Dir.Path + "/none"));
    }

private:
    // This is a reference that the destructor still uses, so the TTempDir must be declared before
    // this object and outlive it.
    const TTempDir& Dir;
};

// Points libpq's service file at one naming the silent server as "silent".
class TSilentService {
public:
    explicit TSilentService(const TTempDir& dir) {
        const std::string file = dir.File("pg_service.conf");
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the environment points to it.
        std::ofstream(file) << Server.ServiceFile();
        Old = qgetenv("PGSERVICEFILE");
        qputenv("PGSERVICEFILE", QByteArray::fromStdString(file));
    }
    ~TSilentService() {
        // qgetenv gives a null array for a variable that was not set, as distinct from an empty
        // one. The destructor therefore removes the variable in the first case and restores its
        // value in the second.
        if (Old.isNull())
            qunsetenv("PGSERVICEFILE");
        else
            qputenv("PGSERVICEFILE", Old);
    }
    TSilentServer Server;

private:
    QByteArray Old;
};

bool PsqlDriver() {
    EnsureQtCore();
    return QSqlDatabase::isDriverAvailable("QPSQL");
}

} // namespace

// A file that is no database, one cut short, a folder and a locked file are
// named as such, and "db" ends with exit code 2 for each.
TEST(DbFaults, FilesThatAreNoUsableDatabaseAreNamedAndRefused) {
    TTempDir tmp;
    const std::string text = tmp.File("notes.sqlite");
    // The text is longer than the 100 bytes of an SQLite header, so it is its content, not its
    // length, that tells it from a database.
    std::ofstream(text) << "Это не база данных, а заметки.\n" << std::string(5000, 'x');
    const std::string cut = tmp.File("cut.sqlite");
    {
        std::filesystem::copy_file(BuiltDemoDb(), cut);
        // The first half keeps a valid header, so the file still looks like SQLite but lacks
        // pages. That is why it gets a message of its own.
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    }
    const std::string folder = tmp.File("folder.sqlite");
    std::filesystem::create_directory(folder);
    struct TCase {
        std::string File, Message;
    };
    // Each file goes through three runs: db in text form, db with --json and an import. The reason
    // must appear on the error stream for the first and the last, and in the output for the JSON
    // form.
    for (const TCase& c : {TCase{text, "не является базой данных SQLite"},
                           TCase{cut, "повреждён или обрезан"}, TCase{folder, "папка"}}) {
        auto r = RunTool({"db", "--db", c.File});
        EXPECT_EQ(r.Code, ExitError) << c.File << "\n" << r.Out;
        EXPECT_TRUE(Contains(r.Err, "К серверу не подключиться")) << r.Err;
        EXPECT_TRUE(Contains(r.Err, c.Message)) << r.Err;
        auto j = RunTool({"db", "--db", c.File, "--json"});
        EXPECT_EQ(j.Code, ExitError);
        EXPECT_TRUE(Contains(j.Out, c.Message)) << j.Out;
        auto imp = RunTool(
            {"import", NewSchedule(tmp), "-o", tmp.File("out.rsp"), "--db", c.File, "--teachers"});
        EXPECT_EQ(imp.Code, ExitError);
        EXPECT_TRUE(Contains(imp.Err, c.Message)) << imp.Err;
    }

    // A database without any of the tables.
    const std::string bare =
        MakeSqlite(tmp, "bare.sqlite", "CREATE TABLE \"other\" (\"a\" integer);");
    // This file opens as a database, so the failure shows up later, in the check of its tables,
    // and is looked for in the ordinary output.
    auto none = RunTool({"db", "--db", bare});
    EXPECT_EQ(none.Code, ExitError) << none.Out;
    EXPECT_TRUE(Contains(none.Out, "Таблицы \"Kadry.DB\" нет в базе данных")) << none.Out;

    // Locked: another program holds the file for writing.
    TUserSettings settings(tmp, {{"ConnectTimeout", "1"}});
    const std::string locked = CopyDemoDb(tmp);
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "db_faults_writer");
        writer.setDatabaseName(QString::fromStdString(locked));
        ASSERT_TRUE(writer.open());
        QSqlQuery q(writer);
        // An exclusive transaction keeps other connections from reading a file that is not in WAL
        // mode. It is held open while the tool runs and rolled back afterwards.
        ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
        auto r = RunTool({"db", "--db", locked});
        EXPECT_EQ(r.Code, ExitError) << r.Out;
        EXPECT_TRUE(Contains(r.Err, "заблокирован другой программой")) << r.Err;
        q.exec("ROLLBACK");
        writer.close();
    }
    // A connection may be removed only when no QSqlDatabase or QSqlQuery uses it any more; the
    // block above ends the life of both.
    QSqlDatabase::removeDatabase("db_faults_writer");
    // The same file opens once the lock is gone, so the refusal came from the lock and not from
    // the copy.
    EXPECT_EQ(RunTool({"db", "--db", locked}).Code, ExitOk);

    // Unreadable (a user other than root cannot read a file without rights).
    if (geteuid() != 0) {
        const std::string closed = tmp.File("closed.sqlite");
        std::filesystem::copy_file(BuiltDemoDb(), closed);
        std::filesystem::permissions(closed, std::filesystem::perms::none);
        auto r = RunTool({"db", "--db", closed});
        EXPECT_EQ(r.Code, ExitError);
        EXPECT_TRUE(Contains(r.Err, "нет права на чтение")) << r.Err;
    }
}

TEST(DbFaults, AnEmptyDbOrServiceIsRefusedNotReplaced) {
    TTempDir tmp;
    const std::string in = NewSchedule(tmp), out = tmp.File("out.rsp");
    const std::vector<std::vector<std::string>> cases = {
        {"db", "--db", ""},
        {"db", "--service", ""},
        {"db", "--db", "", "--json"},
        {"import", in, "-o", out, "--db", "", "--teachers"},
        {"import", in, "-o", out, "--service", "", "--rooms"},
    };
    for (const auto& args : cases) {
        auto r = RunTool(args);
        EXPECT_EQ(r.Code, ExitError) << args[1] << " " << args[args.size() - 2];
        EXPECT_TRUE(Contains(r.Err, "задан пустым")) << r.Err;
        // A reported connection would mean that another database had been taken in place of the
        // one named.
        EXPECT_FALSE(Contains(r.Out, "Подключение: есть")) << r.Out;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// libpq waits for the server's greeting for ever without a timeout of its
// own; the connect timeout of the settings ends the wait with a Russian
// sentence in front of libpq's text.
TEST(DbFaults, AServerThatNeverAnswersIsGivenUpAfterTheConnectTimeout) {
    if (!PsqlDriver())
        GTEST_SKIP() << "no QPSQL driver";
    TTempDir tmp;
    TSilentService silent(tmp);
    // Without a listening port the wait being tested would not arise.
    ASSERT_NE(silent.Server.Port, 0);
    TDbConfig config = ServiceConfig("silent");
    config.ConnectTimeout = 2; // libpq's shortest
    const QString problem = OpenDbConnection("db_faults_silent", config);
    EXPECT_TRUE(problem.startsWith("служба PostgreSQL \"silent\" не отвечает"))
        << problem.toStdString();
    // A failed attempt must not leave its connection name registered.
    EXPECT_FALSE(QSqlDatabase::contains("db_faults_silent"));

    // The timeout set in config above holds for the direct call alone; the tool gets the same two
    // seconds through the settings file.
    TUserSettings settings(tmp, {{"ConnectTimeout", "2"}});
    auto r = RunTool({"db", "--service", "silent", "--json"});
    EXPECT_EQ(r.Code, ExitError);
    EXPECT_TRUE(Contains(r.Out, "\"connected\":false,\"error\":\"служба PostgreSQL")) << r.Out;
    auto imp = RunTool({"import", NewSchedule(tmp), "-o", tmp.File("out.rsp"), "--service",
                        "silent", "--teachers"});
    EXPECT_EQ(imp.Code, ExitError);
    EXPECT_TRUE(Contains(imp.Err, "не отвечает")) << imp.Err;
}

TEST(DbFaults, TimeoutsComeFromTheSettingsWithinBounds) {
    TTempDir tmp;
    struct TCase {
        QString Stored;
        int Seconds;
    };
    // Blanks around a number are ignored, so " 30 " gives 30. Zero, negative numbers and words
    // fall back to 10, and 99999999 is brought down to MaxTimeout.
    for (const TCase& c : {TCase{"5", 5}, TCase{" 30 ", 30}, TCase{"0", 10}, TCase{"-3", 10},
                           TCase{"много", 10}, TCase{"99999999", TDbConfig::MaxTimeout}}) {
        QSettings s(QString::fromStdString(tmp.File("t.ini")), QSettings::IniFormat);
        s.setValue("bdEducation/ConnectTimeout", c.Stored);
        s.setValue("bdEducation/StatementTimeout", c.Stored);
        const TDbConfig config = ReadDbConfig(s);
        EXPECT_EQ(config.ConnectTimeout, c.Seconds) << c.Stored.toStdString();
        // Both timeouts accept the same values and share the upper bound, but the statement
        // timeout has its own default. "0", "-3" and the word therefore expect
        // DefaultStatementTimeout here instead of 10.
        EXPECT_EQ(config.StatementTimeout,
                  c.Stored == "5" || c.Stored == " 30 " || c.Stored == "99999999"
                      ? c.Seconds
                      : TDbConfig::DefaultStatementTimeout);
    }
    QSettings empty(QString::fromStdString(tmp.File("none.ini")), QSettings::IniFormat);
    // With no key stored at all the result is the same default as for an unusable value.
    EXPECT_EQ(ReadDbConfig(empty).ConnectTimeout, 10);
}

namespace {

// A demo schema with a test's own rows, imported by the command-line tool.
class CliImportRows : public ::testing::Test {
protected:
    // The database gets the demo tables and then the rows of the test, under one fixed name. A
    // test that builds a second one removes the first before that.
    std::string Db(const QString& rows) {
        return MakeSqlite(tmp, "own.sqlite", DemoSchema() + rows);
    }
    TCliRun Import(const std::string& db, std::vector<std::string> kind) {
        // Each import starts from a newly made schedule, so the counts checked afterwards come
        // from that import.
        std::vector<std::string> args = {"import", NewSchedule(tmp), "-o", Out(), "--db", db};
        args.insert(args.end(), kind.begin(), kind.end());
        return RunTool(args);
    }
    std::string Out() const { return tmp.File("out.rsp"); }
    TTempDir tmp;
};

// The smallest data a group import needs: speciality S1, its period, the group Э-11 and two
// subjects of 4 hours. Tests append their own rows to it.
const char* OneGroup = R"SQL(
INSERT INTO "Suz.DB" VALUES ('S1', 'Экономика', 1, NULL);
INSERT INTO "Budper.DB" ("KodSuz", "YearNum", "PerNum", "UcNedMax", "PredHour")
    VALUES ('S1', 1, 1, 18, 8);
INSERT INTO "Grups.DB" ("KodSuz", "KodGr", "PeapCount") VALUES ('S1', 'Э-11', 25);
INSERT INTO "PredPer.DB" ("KodSp", "YearNum", "PerNum", "KodPred", "NamePred", "Hour")
    VALUES ('S1', 1, 1, 'P1', 'Математика', 4), ('S1', 1, 1, 'P2', 'Физика', 4);
)SQL";

} // namespace

// The schedule written is always one the program loads again.
TEST_F(CliImportRows, PlannedLessonsTheScheduleCannotLoadRefuseTheImport) {
    // The two lengths lie just outside the allowed range at either end. The planned lesson
    // KodZan=1 beside them is valid, yet nothing may be written: one bad row refuses the whole
    // import.
    for (int hour : {-1, MaxLessonHours + 1}) {
        const std::string db = Db(QString(OneGroup) +
                                  "INSERT INTO \"PlanZan.DB\" (\"KodSp\", \"KodPred\", \"KodZan\", "
                                  "\"Hour\") VALUES ('S1', 'P1', 1, 2), ('S1', 'P2', 3, " +
                                  QString::number(hour) + ");");
        auto r = Import(db, {"--group", "--suz", "S1", "--year", "1", "--per", "1"});
        EXPECT_EQ(r.Code, ExitError) << hour;
        EXPECT_TRUE(Contains(r.Err, "Таблица \"PlanZan.DB\"")) << r.Err;
        EXPECT_TRUE(Contains(r.Err, "KodZan=3: продолжительность " + std::to_string(hour)))
            << r.Err;
        EXPECT_FALSE(Contains(r.Out, "Импортировано групп")) << r.Out;
        EXPECT_FALSE(std::filesystem::exists(Out()));
        // The next round builds own.sqlite under the same name and has to start without the old
        // file.
        std::filesystem::remove(tmp.File("own.sqlite"));
    }
    // MaxLessonHours itself is still allowed, and the two planned rows become two lessons.
    const std::string db = Db(QString(OneGroup) +
                              "INSERT INTO \"PlanZan.DB\" (\"KodSp\", \"KodPred\", \"KodZan\", "
                              "\"Hour\") VALUES ('S1', 'P1', 1, 2), ('S1', 'P2', 3, " +
                              QString::number(MaxLessonHours) + ");");
    auto r = Import(db, {"--group", "--suz", "S1", "--year", "1", "--per", "1"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    EXPECT_EQ(LoadFile(Out())->ZanCount(), 2);
}

// A speciality code longer than its field links its periods, groups and
// subjects by the whole code; the schedule gets it cut to its field.
TEST_F(CliImportRows, ASpecialityCodeLongerThanItsFieldImports) {
    const std::string db = Db(R"SQL(
INSERT INTO "Suz.DB" VALUES ('KODS-0123456789-A', 'Первая', 1, NULL),
    ('KODS-0123456789-B', 'Вторая', 1, NULL);
INSERT INTO "Budper.DB" ("KodSuz", "YearNum", "PerNum", "UcNedMax")
    VALUES ('KODS-0123456789-A', 1, 1, 18), ('KODS-0123456789-B', 1, 1, 18);
INSERT INTO "Grups.DB" ("KodSuz", "KodGr", "PeapCount")
    VALUES ('KODS-0123456789-A', 'А-11', 25), ('KODS-0123456789-B', 'Б-11', 20);
INSERT INTO "PredPer.DB" ("KodSp", "YearNum", "PerNum", "KodPred", "NamePred", "Hour")
    VALUES ('KODS-0123456789-A', 1, 1, 'P1', 'Математика', 3),
           ('KODS-0123456789-B', 1, 1, 'P1', 'Физика', 5);
)SQL");
    // The two codes differ in their last character and become equal once cut to "KODS-012345678".
    // Links followed by the cut code would bring in both specialities: two groups, and the 5 hours
    // of Физика beside the 3 of Математика.
    auto r = Import(db, {"--group", "--suz", "KODS-0123456789-A", "--year", "1", "--per", "1"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    auto ras = LoadFile(Out());
    ASSERT_EQ(ras->GrCount, 1);
    EXPECT_EQ(U8(ras->Gr[1].Name), "А-11");
    EXPECT_EQ(U8(ras->Gr[1].SuzKod), "KODS-012345678");
    ASSERT_EQ(ras->PredCount, 1);
    EXPECT_EQ(U8(ras->Pred[1].Name), "Математика");
    // The 3 hours of Математика have become three lessons.
    EXPECT_EQ(ras->ZanCount(), 3);
}

TEST_F(CliImportRows, TeacherCountsSayWhatWasAddedAndNameEveryMerge) {
    const std::string db = Db(R"SQL(
INSERT INTO "Kadry.DB" ("KodL", "F", "KodOtd") VALUES ('Ива0101-1', 'Иванова', 1),
    ('Ива0101-2', 'Иванов', 1), ('Ӑ1', 'Первая', 1), ('Ӓ1', 'Вторая', 1), ('', 'Безкода', 1),
    (NULL, 'Безкода2', 1), ('K1', 'Один', 1);
)SQL");
    auto r = Import(db, {"--teachers"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    // Seven rows give three teachers: two have no code, the two Ива0101 codes merge into one, Ӑ1
    // and Ӓ1 merge into another, and K1 stays as it is.
    EXPECT_TRUE(Contains(r.Out, "Импортировано преподавателей: 3 (добавлено: 3, обновлено: 0)"))
        << r.Out;
    EXPECT_EQ(LoadFile(Out())->PrepCount, 3);
    EXPECT_TRUE(Contains(r.Err, "\"Ива0101-1\" и \"Ива0101-2\"")) << r.Err;
    // Neither first letter exists in the schedule's character set, so both turn into "?" and the
    // codes can no longer be told apart.
    EXPECT_TRUE(Contains(r.Err, "\"Ӑ1\" и \"Ӓ1\" в расписании становятся одним кодом \"?1\""))
        << r.Err;
    EXPECT_TRUE(Contains(r.Err, "Безкода2")) << r.Err;
}

TEST_F(CliImportRows, RoomsLoseTheirBlanksAndOddCapacitiesBecomeZero) {
    const std::string db = Db(R"SQL(
INSERT INTO "Room.db" VALUES (' 305', ' Лекционная ', 60), ('305', 'Лекционная', 60),
    ('101', 'Отрицательная', -5), ('102', 'Словом', 'много'), ('103', 'Текстом', '-7'),
    ('104', 'С числом', '15 мест'), ('  ', 'Без номера', 1);
)SQL");
    auto r = Import(db, {"--rooms"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    // Seven rows give five rooms: " 305" without its blank is the same room as "305", and the row
    // whose number is just blanks is left out.
    EXPECT_TRUE(Contains(r.Out, "Импортировано аудиторий: 5")) << r.Out;
    auto ras = LoadFile(Out());
    ASSERT_EQ(ras->AudCount, 5);
    const TAudRec& room305 = ras->Aud[ras->FindAud("305")];
    EXPECT_EQ(U8(room305.Name), "Лекционная");
    EXPECT_EQ(U8(room305.Alias), "305");
    // A capacity below zero becomes 0 whether stored as a number or as text, and so does a word.
    // "15 мест" keeps its leading number, 15.
    EXPECT_EQ(ras->Aud[ras->FindAud("101")].V, 0);
    EXPECT_EQ(ras->Aud[ras->FindAud("102")].V, 0);
    EXPECT_EQ(ras->Aud[ras->FindAud("103")].V, 0);
    EXPECT_EQ(ras->Aud[ras->FindAud("104")].V, 15);
    EXPECT_TRUE(Contains(r.Err, "\"305\" повторяется")) << r.Err;
    EXPECT_TRUE(Contains(r.Err, "\"101\": вместимость -5")) << r.Err;
    EXPECT_TRUE(Contains(r.Err, "\"102\": вместимость \"много\" не число")) << r.Err;
}

TEST_F(CliImportRows, GroupCountsLeaveOutGroupsWithoutCodeAndCountMergedOnce) {
    const std::string db = Db(QString(OneGroup) + R"SQL(
INSERT INTO "Grups.DB" ("KodSuz", "KodGr", "PeapCount") VALUES ('S1', 'Э-11', 25),
    ('S1', '', 3), ('S1', 'Э-12', 20);
)SQL");
    auto r = Import(db, {"--group", "--suz", "S1", "--year", "1", "--per", "1"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    // Four group rows are read, one of them from OneGroup: Э-11 stands there twice and counts
    // once, and the row without a code does not count, which leaves Э-11 and Э-12.
    EXPECT_TRUE(Contains(r.Out, "Импортировано групп: 2 (добавлено: 2, обновлено: 0)")) << r.Out;
    EXPECT_EQ(LoadFile(Out())->GrCount, 2);
    EXPECT_TRUE(Contains(r.Err, "\"Э-11\" повторяется")) << r.Err;
    EXPECT_TRUE(Contains(r.Err, "Grups.DB")) << r.Err;
}

// Everything one import reads is one state of the database: a room added by
// another program between two reads of a snapshot is not seen until it ends.
TEST(DbSnapshot, ReadsOfOneSnapshotSeeOneStateOfAnSqliteFile) {
    TTempDir tmp;
    const std::string file = MakeSqlite(
        tmp, "wal.sqlite", DemoSchema() + R"(INSERT INTO "Room.db" VALUES ('1', 'a', 1);)");
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "snapshot_writer");
        writer.setDatabaseName(QString::fromStdString(file));
        ASSERT_TRUE(writer.open());
        QSqlQuery q(writer);
        // In WAL mode a writer can commit while a reader holds its snapshot. With a rollback
        // journal the insert below would run into the reader's lock.
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL"));
        q.finish();
        ASSERT_EQ(OpenDbConnection("snapshot_reader", SqliteConfig(QString::fromStdString(file))),
                  QString());
        TSqlInstitution db("snapshot_reader");
        {
            TDbSnapshot snapshot(db);
            // This read comes before the insert on purpose: a WAL read transaction keeps the state
            // found by its first read.
            EXPECT_EQ(db.Rooms().size(), 1u);
            ASSERT_TRUE(q.exec(R"(INSERT INTO "Room.db" VALUES ('2', 'b', 2))"));
            // The insert is already committed, yet both the rows and the count must still show the
            // one room.
            EXPECT_EQ(db.Rooms().size(), 1u);
            EXPECT_EQ(db.CountRows(TDbTableId::Aud), 1);
        }
        // The snapshot ended with the inner block, so a new read finds both rooms.
        EXPECT_EQ(db.Rooms().size(), 2u);
        CloseDbConnection("snapshot_reader");
        writer.close();
    }
    // The outer block has ended by now, and with it the query and the connection object that used
    // this name.
    QSqlDatabase::removeDatabase("snapshot_writer");
}
