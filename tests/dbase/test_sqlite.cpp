// The institution database read from real SQLite files: the connection, the
// filters, orders and links of the data module, bad rows, missing tables, and
// that nothing is ever written.

#include "DbFixture.h"

#include "dbase/DbSource.h"
#include "dbase/ImportAud.h"
#include "dbase/ImportGroup.h"
#include "dbase/ImportPrep.h"
#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// A small institution with the awkward rows a real one has.
const char* FixtureRows = R"SQL(
INSERT INTO "Suz.DB" VALUES ('S1', 'Экономика', 2, NULL), ('S2', 'Право', 0, ''),
    ('S3', 'Архивная специальность', 1, 'A'),
    ('S4', 'Специальность с именем длиннее тридцати букв', 0, NULL);
INSERT INTO "Budper.DB" ("KodSuz", "YearNum", "PerNum", "UcNedMax", "PredHour") VALUES
    ('S1', 1, 2, '34 нед.', 80), ('S1', 1, 1, 18, 56), ('S2', 2, 1, 52, NULL),
    ('S4', 1, 1, NULL, 'x 12y');
INSERT INTO "Grups.DB" ("KodSuz", "KodGr", "PeapCount", "Arhiv") VALUES
    ('S1', 'Э-12', NULL, NULL), ('S1', 'Э-11', 25, ''), ('S1', 'Э-41', 20, 'A'),
    ('S4', 'ОченьДлинная', 'двадцать 3', NULL);
INSERT INTO "PredPer.DB" ("KodSp", "YearNum", "PerNum", "KodPred", "NamePred", "Hour") VALUES
    ('S1', 1, 1, 'P2', 'Физика', 20), ('S1', 1, 1, 'P1', 'Математика', 36),
    ('S1', 1, 2, 'P3', 'Химия', 10), ('S2', 2, 1, 'P9', NULL, NULL);
INSERT INTO "PlanZan.DB" ("KodSp", "KodPred", "KodZan", "Hour") VALUES
    ('S1', 'P2', 2, 4), ('S1', 'P2', 1, 2), ('S1', 'P1', 1, 1);
INSERT INTO "Kadry.DB" VALUES
    ('K2', 'Петров', 'Пётр', 'Петрович', '2', 'A', 'Физика', 1),
    ('K3', 'Сидорова', NULL, NULL, '1', '', NULL, 1),
    ('K1', 'Иванов', 'Иван', 'Иванович', 'Бк', NULL, 'Математика', 2),
    ('K0', 'Очень-очень-длинная-фамилия-преподавателя', 'Имя', 'Отчество', '1', NULL,
     'Предмет, название которого длиннее пятидесяти знаков, правда', 0);
INSERT INTO "Room.db" VALUES ('102', NULL, NULL), ('101', 'Лекционная', 60),
    ('Мастерская-1', 'Мастерская', '15 мест');
INSERT INTO "Pasport.DB" ("NameSS", "City") VALUES ('Колледж', 'Симферополь');
)SQL";

// The master rows of the links, by their codes.
TDbSuz SuzCode(const std::string& kod) {
    // The code is enough for Groups() and BudPer() to find their rows; the other fields keep their
    // defaults.
    TDbSuz s;
    s.KodSuzStored = kod;
    return s;
}
TDbBudPer Period(const std::string& kod, int year, int per) {
    // A subject is linked to its period by three values together, speciality code, year and period
    // number, so PredPer() needs all of them.
    TDbBudPer p;
    p.KodSuzStored = kod;
    p.YearNum = year;
    p.PerNum = per;
    return p;
}

class SqliteDb : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test builds its own file from the demo schema plus the rows above, so no test sees
        // the state another one left.
        file = MakeSqlite(tmp, "fixture.sqlite", DemoSchema() + FixtureRows);
        ASSERT_EQ(dm.Connect(SqliteConfig(QString::fromStdString(file))), QString());
    }

    static std::vector<std::string> Names(const std::vector<TDbPrep>& rows) {
        std::vector<std::string> r;
        for (const auto& p : rows)
            r.push_back(U8(p.KodL));
        return r;
    }

    // Members are destroyed in reverse order, so dm goes before tmp: the data module is gone
    // before the folder object that holds its file.
    TTempDir tmp;
    std::string file;
    Tdm_Ras dm{"test_sqlite"};
};

} // namespace

TEST_F(SqliteDb, ArchivedTeachersNeverAppearAndTheOrderIsDepartmentThenCode) {
    EXPECT_TRUE(dm.IsConnected());
    dm.tbPrep.Open();
    std::vector<std::string> codes;
    for (const auto& p : dm.tbPrep.AllRows())
        codes.push_back(U8(p.KodL));
    // The last column of the Kadry.DB rows is the department: K0 has 0, K3 has 1 and K1 has 2,
    // which gives this order, while sorting by code alone would put K1 before K3. K2 carries the
    // mark 'A' and is left out.
    EXPECT_EQ(codes, (std::vector<std::string>{"K0", "K3", "K1"}));
    // Counts go through the same archive filter as the rows. Four teachers less K2 make 3, four
    // groups less Э-41 make 3, and the four periods have no mark to filter by.
    EXPECT_EQ(dm.Db().CountRows(TDbTableId::Prep), 3);
    EXPECT_EQ(dm.Db().CountRows(TDbTableId::Group), 3);
    EXPECT_EQ(dm.Db().CountRows(TDbTableId::BudPer), 4);
}

TEST_F(SqliteDb, DetailsFollowTheirMasterAtOnce) {
    dm.OpenGroupTables();
    ASSERT_TRUE(dm.GroupTablesOpen());
    // Specialities without the archived one, in code order.
    ASSERT_EQ(dm.tbSuz.RecordCount(), 3);
    EXPECT_EQ(U8(dm.tbSuz.Current()->KodSuz), "S1");
    // Its periods and its groups (the archived group hidden), in order.
    ASSERT_EQ(dm.tbBudPer.RecordCount(), 2);
    // The fixture inserts period 2 before period 1, Э-12 before Э-11 and P2 before P1, so the
    // first rows checked here come from sorting, not from insertion order.
    EXPECT_EQ(dm.tbBudPer.Current()->PerNum, 1);
    ASSERT_EQ(dm.tbGroup.RecordCount(), 2);
    EXPECT_EQ(U8(dm.tbGroup.Current()->KodGr), "Э-11");
    // The period's subjects, and the subject's planned lessons.
    ASSERT_EQ(dm.tbPredPer.RecordCount(), 2);
    EXPECT_EQ(U8(dm.tbPredPer.Current()->KodPred), "P1");
    EXPECT_EQ(dm.tbPlanZan.RecordCount(), 1);
    // Moving the subject reloads its planned lessons alone: P1 has one, P2 has two, again inserted
    // in reverse order.
    dm.tbPredPer.Next();
    EXPECT_EQ(U8(dm.tbPredPer.Current()->KodPred), "P2");
    ASSERT_EQ(dm.tbPlanZan.RecordCount(), 2);
    EXPECT_EQ(dm.tbPlanZan.Current()->KodZan, 1);

    dm.tbBudPer.Next(); // period 2: its one subject, no planned lessons
    ASSERT_EQ(dm.tbPredPer.RecordCount(), 1);
    EXPECT_EQ(U8(dm.tbPredPer.Current()->NamePred), "Химия");
    EXPECT_EQ(dm.tbPlanZan.RecordCount(), 0);

    dm.tbSuz.Next(); // S2: its period, no groups
    ASSERT_EQ(dm.tbBudPer.RecordCount(), 1);
    EXPECT_EQ(dm.tbBudPer.Current()->YearNum, 2);
    EXPECT_EQ(dm.tbGroup.RecordCount(), 0);
    EXPECT_EQ(dm.tbGroup.Current(), nullptr);
    EXPECT_EQ(dm.tbPredPer.RecordCount(), 1);

    // From S2 the first Next() reaches S4, because the archived S3 is not in the table. The second
    // one runs past the end: Eof() turns true, yet the current row stays on the last record.
    dm.tbSuz.Next();
    dm.tbSuz.Next();
    EXPECT_TRUE(dm.tbSuz.Eof());
    EXPECT_EQ(U8(dm.tbSuz.Current()->KodSuz), "S4");

    // Opening an open table changes nothing: the current rows stay.
    dm.OpenGroupTables();
    // RecNo() counts from 1, so S4 is record 3 of S1, S2 and S4.
    EXPECT_EQ(dm.tbSuz.RecNo(), 3);
    EXPECT_EQ(U8(dm.tbSuz.Current()->KodSuz), "S4");

    dm.CloseGroupTables();
    EXPECT_FALSE(dm.GroupTablesOpen());
    // A closed table reports no records instead of keeping its old rows.
    EXPECT_EQ(dm.tbBudPer.RecordCount(), 0);
}

TEST_F(SqliteDb, BadRowsAreReadWithoutFault) {
    TInstitutionDb& db = dm.Db();
    // Over-long texts are cut to the record's width.
    const auto prep = db.Prep();
    ASSERT_EQ(prep.size(), 3u);
    // The rows come in the order K0, K3, K1, so prep[0] is the teacher with the long texts. The
    // surname is cut to 25 characters, 6 + 6 + 8 + 5 up to "фамил"; the length counts letters, not
    // UTF-8 bytes.
    EXPECT_EQ(U8(prep[0].F), "Очень-очень-длинная-фамил");
    EXPECT_EQ(prep[0].F.Length(), 25);
    EXPECT_EQ(prep[0].Predmet.Length(), 50);
    // NULL texts are empty.
    EXPECT_TRUE(prep[1].I.Empty());
    EXPECT_TRUE(prep[1].O.Empty());
    EXPECT_TRUE(prep[1].Predmet.Empty());
    // A number stored as text is its first run of digits; a NULL one is 0.
    const auto periods = db.BudPer(SuzCode("S1"));
    ASSERT_EQ(periods.size(), 2u);
    // Period 2 of S1 sorts second and holds '34 нед.', which reads as 34. Ordinary SQLite tables
    // do not enforce column types, so such text can sit where a number belongs.
    EXPECT_EQ(periods[1].UcNedMax, 34);
    EXPECT_EQ(db.BudPer(SuzCode("S2"))[0].PredHour, 0);
    const auto s4 = db.BudPer(SuzCode("S4"));
    EXPECT_EQ(s4[0].UcNedMax, 0);
    // The digits need not come first: 'x 12y' gives 12, and 'двадцать 3' below gives 3.
    EXPECT_EQ(s4[0].PredHour, 12);
    const auto groups = db.Groups(SuzCode("S4"));
    ASSERT_EQ(groups.size(), 1u);
    // The group code is cut to 7 characters, and the room number further down to 10, so
    // "Мастерская-1" loses its "-1".
    EXPECT_EQ(U8(groups[0].KodGr), "ОченьДл");
    EXPECT_EQ(groups[0].PeapCount, 3);
    // Index 1 is Э-12, whose student count is NULL.
    EXPECT_EQ(db.Groups(SuzCode("S1"))[1].PeapCount, 0);
    const auto subj = db.PredPer(Period("S2", 2, 1));
    ASSERT_EQ(subj.size(), 1u);
    EXPECT_TRUE(subj[0].NamePred.Empty());
    EXPECT_EQ(subj[0].Hour, 0);
    const auto rooms = db.Rooms();
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(U8(rooms[1].No), "102");
    EXPECT_TRUE(rooms[1].Name.Empty());
    EXPECT_EQ(rooms[1].V, 0);
    EXPECT_EQ(U8(rooms[2].No), "Мастерская");
    EXPECT_EQ(rooms[2].V, 15);
    const TPasport p = db.Pasport();
    EXPECT_EQ(U8(p.City), "Симферополь");
    EXPECT_EQ(U8(p.NameSS), "Колледж");
}

TEST_F(SqliteDb, PanelImportsTakeTheCurrentRows) {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(false);
    ras->NedCount = 10;
    // With the tables closed there is no current row, and both imports must leave the schedule as
    // it was.
    ImportCurrentPrep(*ras, dm); // closed: nothing
    ImportCurrentGroup(*ras, dm);
    EXPECT_EQ(ras->PrepCount, 0);
    EXPECT_EQ(ras->GrCount, 0);

    dm.tbPrep.Open();
    // Last() moves to K1, the final row in department order, so the import is seen to take the
    // current row and not the first one.
    dm.tbPrep.Last();
    ImportCurrentPrep(*ras, dm);
    ASSERT_EQ(ras->PrepCount, 1);
    // The schedule's arrays are read from index 1, so the first imported teacher is Prep[1].
    EXPECT_EQ(U8(ras->Prep[1].Kod), "K1");

    dm.OpenGroupTables();
    dm.tbGroup.Next(); // Э-12, no student count
    ImportCurrentGroup(*ras, dm);
    ASSERT_EQ(ras->GrCount, 1);
    EXPECT_EQ(U8(ras->Gr[1].Name), "Э-12");
    EXPECT_EQ(ras->Gr[1].PeapCount, 0);
    // The current period is still period 1 of S1, which has the subjects P1 and P2.
    EXPECT_EQ(ras->PredCount, 2);
    // P1 has one planned lesson, P2 two: the bricks of a through schedule.
    EXPECT_EQ(ras->ZanCount(), 3);

    dm.tbSuz.Next(); // S2: no groups
    ImportCurrentGroup(*ras, dm);
    // A speciality without groups is imported under the group code "0000". It is found at index 1,
    // the place that Э-12 had after the first import.
    EXPECT_EQ(ras->FindGr("0000"), 1);

    std::vector<TAudRec> buffer;
    // The rooms are read through the database object, so no table has to be opened for them.
    ImportAudFromDb(dm.Db(), buffer);
    EXPECT_EQ(buffer.size(), 3u);
}

TEST_F(SqliteDb, BadRowsImportIntoASchedule) {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(false);
    ras->NedCount = 10;
    TInstitutionDb& db = dm.Db();
    // Index 2 is S4, because the archived S3 is missing from the list.
    const TDbSuz s4 = db.Suz()[2];
    // The vectors returned here are temporaries that live until the end of this statement. The
    // pointer to the group is therefore valid during the call, but must not be kept after it.
    ImportGroup(*ras, db, s4, db.BudPer(s4)[0], &db.Groups(s4)[0]);
    ASSERT_EQ(ras->GrCount, 1);
    // The period is added to the name within 30 characters: "(год:1,пер:1)" takes 13, which leaves
    // 17 for the name, "Специальность с и".
    EXPECT_EQ(U8(ras->Gr[1].SuzName), "Специальность с и(год:1,пер:1)");
    ImportAllPrep(*ras, db.Prep());
    EXPECT_EQ(ras->PrepCount, 3);
    std::vector<TAudRec> buffer;
    ImportAudToBuffer(db.Rooms(), buffer);
    MoveAllAudToRas(*ras, buffer);
    EXPECT_EQ(ras->AudCount, 3);
}

TEST(SqliteDbMissing, MissingTablesGiveTheirMessage) {
    TTempDir tmp;
    const std::string file =
        MakeSqlite(tmp, "partial.sqlite", R"(CREATE TABLE "Kadry.DB" ("KodL" text, "F" text);)");
    Tdm_Ras dm("test_missing");
    ASSERT_EQ(dm.Connect(SqliteConfig(QString::fromStdString(file))), QString());
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand, and FAIL()
    // covers the case where nothing is thrown.
    try {
        dm.Db().Rooms();
        FAIL() << "no error";
    } catch (const ERasError& e) {
        EXPECT_STREQ(e.what(), "Таблицы \"Room.db\" нет в базе данных");
    }
    EXPECT_THROW(dm.Db().Pasport(), ERasError);
    // A table without a declared field cannot be read either, and says which.
    try {
        dm.Db().Prep();
        FAIL() << "no error";
    } catch (const ERasError& e) {
        // The table has KodL and F but none of the later fields; the message names "I", the first
        // one missing in the order the fixture rows use.
        EXPECT_STREQ(e.what(), "В таблице \"Kadry.DB\" нет поля \"I\"");
    }
    // Opening a table that cannot be read leaves it closed.
    auto aud = dm.MakeAudTable();
    EXPECT_THROW(aud.Open(), ERasError);
    EXPECT_FALSE(aud.Active());
    // A failed opening must not leave the group tables counted as open.
    EXPECT_THROW(dm.OpenGroupTables(), ERasError);
    EXPECT_FALSE(dm.GroupTablesOpen());
}

TEST(SqliteDbMissing, TablesWithoutArchiveMarkOrDepartmentShowEveryRow) {
    TTempDir tmp;
    // Here Kadry.DB has no department column and Suz.DB no Arhiv, and unlike the field "I" above,
    // their absence is no error. Predmet also stands before Arhiv, the reverse of the fixture
    // rows, so the mark has to be found by field name, not by position.
    const std::string file = MakeSqlite(tmp, "plain.sqlite", R"(
        CREATE TABLE "Kadry.DB" ("KodL" text, "F" text, "I" text, "O" text, "Kategory" text,
                                 "Predmet" text, "Arhiv" text);
        INSERT INTO "Kadry.DB" VALUES ('B', 'Б', '', '', '1', '', NULL), ('A', 'А', '', '', '1', '', 'A'),
                                      ('C', 'В', '', '', '1', '', 'a');
        CREATE TABLE "Suz.DB" ("KodSuz" text, "NameSuz" text, "GrCount" integer);
        INSERT INTO "Suz.DB" VALUES ('S', 'Спец', 0);)");
    Tdm_Ras dm("test_plain");
    ASSERT_EQ(dm.Connect(SqliteConfig(QString::fromStdString(file))), QString());
    const auto prep = dm.Db().Prep();
    ASSERT_EQ(prep.size(), 2u); // only the mark 'A' hides a row
    EXPECT_EQ(U8(prep[0].KodL), "B");
    // The mark is compared by case: the row with a lower-case 'a' stays visible.
    EXPECT_EQ(U8(prep[1].KodL), "C");
    EXPECT_EQ(dm.Db().Suz().size(), 1u);
}

TEST(SqliteDbMissing, MissingFileIsRefusedAndNeverCreated) {
    TTempDir tmp;
    const std::string file = tmp.File("none.sqlite");
    Tdm_Ras dm("test_nofile");
    EXPECT_FALSE(dm.Connect(SqliteConfig(QString::fromStdString(file))).isEmpty());
    EXPECT_FALSE(dm.IsConnected());
    // SQLite's default open mode creates a file that does not exist, so the disk is checked as
    // well as the returned message.
    EXPECT_FALSE(std::filesystem::exists(file));
    // After a refused connection a read throws; it does not pass for an empty table.
    EXPECT_THROW(dm.Db().Prep(), ERasError);
    // A folder is no database file either.
    EXPECT_FALSE(dm.Connect(SqliteConfig(QString::fromStdString(tmp.Path))).isEmpty());
}

TEST(SqliteDbMissing, UnknownDriverIsRefused) {
    TDbConfig config;
    // This is a genuine Qt driver name, so a refusal cannot rest on the name being malformed.
    config.Driver = "QMYSQL";
    Tdm_Ras dm("test_driver");
    EXPECT_FALSE(dm.Connect(config).isEmpty());
    EXPECT_FALSE(dm.IsConnected());
}

TEST(SqliteDbReadOnly, NothingIsWrittenAndWritesAreRefused) {
    TTempDir tmp;
    const std::string file = CopyDemoDb(tmp);
    // The hash covers the bytes of a private copy, taken before the first connection and again
    // after the data module has gone. The inner block makes sure that anything written on closing
    // would count too.
    const QByteArray before = FileSha(file);
    {
        Tdm_Ras dm("test_readonly");
        ASSERT_EQ(dm.Connect(SqliteConfig(QString::fromStdString(file))), QString());
        auto ras = std::make_unique<TRaspisaniy>();
        ras->NewRas(false);
        dm.OpenGroupTables();
        // Eof() becomes true when Next() is called on the last speciality, so each one is imported
        // once, with its current period and group.
        while (!dm.tbSuz.Eof()) {
            ImportCurrentGroup(*ras, dm);
            dm.tbSuz.Next();
        }
        dm.tbPrep.Open();
        ImportAllPrep(*ras, dm.tbPrep.AllRows());
        std::vector<TAudRec> buffer;
        ImportAudToBuffer(dm.Db().Rooms(), buffer);
        for (TDbTableId t : AllDbTables)
            dm.Db().CountRows(t);
        dm.Db().Pasport();
        EXPECT_GT(ras->GrCount, 0);
        // The connection itself refuses to write.
        QSqlQuery q(QSqlDatabase::database("test_readonly"));
        EXPECT_FALSE(q.exec(R"(INSERT INTO "Room.db" VALUES ('999', 'x', 1))"));
        EXPECT_FALSE(q.exec(R"(CREATE TABLE "x" ("a" integer))"));
    }
    EXPECT_EQ(FileSha(file), before);
    // SQLite puts its journal files beside the database, which is why the folder is looked at and
    // not just the file.
    EXPECT_EQ(std::filesystem::directory_iterator(tmp.Path)->path().filename(), "demo.sqlite");
}

TEST(SqliteDemo, DemoInstitutionIsRealistic) {
    Tdm_Ras dm("test_demo");
    ASSERT_EQ(dm.Connect(SqliteConfig(QString::fromStdString(BuiltDemoDb()))), QString());
    TInstitutionDb& db = dm.Db();
    EXPECT_GE(db.Prep().size(), 35u);
    // Adding 1 turns "less than" into "at most": the list may be as long as the count but not
    // longer. The cast avoids comparing signed with unsigned.
    EXPECT_LT(db.Prep().size(), static_cast<size_t>(db.CountRows(TDbTableId::Prep)) + 1);
    EXPECT_GE(db.Suz().size(), 4u);
    EXPECT_GE(db.Rooms().size(), 10u);
    EXPECT_FALSE(db.Pasport().City.Empty());
    int planned = 0;
    for (const TDbSuz& s : db.Suz())
        for (const TDbBudPer& p : db.BudPer(s)) {
            const auto subjects = db.PredPer(p);
            EXPECT_FALSE(subjects.empty());
            for (const auto& subject : subjects)
                planned += !db.PlanZan(subject).empty();
        }
    EXPECT_GT(planned, 0);
}

TEST_F(SqliteDb, DataSourcesShowThePanelsColumnsAndFollowTheirTables) {
    // The sources are made while the tables are still closed: they start with no rows and must
    // fill when the tables open.
    auto dsPredPer = MakeDsPredPer(dm);
    auto dsBudPer = MakeDsBudPer(dm);
    EXPECT_EQ(dsPredPer->objectName(), "dsPredPer");
    EXPECT_EQ(dsPredPer->rowCount(), 0);
    ASSERT_EQ(dsBudPer->columnCount(), 4);
    EXPECT_EQ(dsBudPer->headerData(2, Qt::Horizontal).toString(), "Сумма часов");
    // A model reset is how the source tells a view that all its rows were replaced, so counting
    // resets separates a reload from a mere move of the current row.
    int resets = 0;
    QObject::connect(dsPredPer.get(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    dm.OpenGroupTables();
    ASSERT_EQ(dsPredPer->rowCount(), 2);
    EXPECT_EQ(dsPredPer->data(dsPredPer->index(0, 0)).toString(), "Математика");
    EXPECT_EQ(dsPredPer->data(dsPredPer->index(0, 1)).toInt(), 36);
    // Row 1, column 3 is the week limit of period 2, stored as '34 нед.', so the source shows the
    // parsed number.
    EXPECT_EQ(dsBudPer->data(dsBudPer->index(1, 3)).toInt(), 34);
    const int before = resets;
    dm.tbPredPer.Next(); // the current row moves: the rows stay
    EXPECT_EQ(resets, before);
    dm.tbBudPer.Next(); // the master moves: new rows
    // The test asks for more resets, not for exactly one, so a reload may reset the model more
    // than once.
    EXPECT_GT(resets, before);
    EXPECT_EQ(dsPredPer->rowCount(), 1);
    EXPECT_EQ(dsPredPer->data(dsPredPer->index(0, 0)).toString(), "Химия");

    // A panel closing before the data module leaves the tables working.
    dsPredPer.reset();
    // Moving the master reloads tbPredPer, which would notify its source; with that source
    // destroyed, the reload must still bring back the two subjects of period 1.
    dm.tbBudPer.First();
    EXPECT_EQ(dm.tbPredPer.RecordCount(), 2);
    auto dsPrep = MakeDsPrep(dm);
    dm.tbPrep.Open();
    EXPECT_EQ(dsPrep->rowCount(), 3);
    EXPECT_EQ(dsPrep->headerData(3, Qt::Horizontal).toString(), "Предмет");
    // Row 1 is K3, whose NULL texts must show as empty cells.
    EXPECT_EQ(dsPrep->data(dsPrep->index(1, 1)).toString(), "");
}
