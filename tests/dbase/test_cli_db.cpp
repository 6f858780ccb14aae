// The command-line tool's database commands: db and import, over the demo
// database, the settings file's section and a missing file.

#include "DbFixture.h"

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/JsonRead.h"
#include "support/LoadFile.h"

#include <QSettings>

#include <array>
#include <fstream>
#include <memory>

namespace {

// Saves a new schedule in the test's folder and returns its path. The typical flag goes straight
// to NewRas; the import tests pass false and then rely on the counts of teachers, rooms and groups
// starting from nothing.
std::string NewSchedule(const TTempDir& dir, bool typical, const std::string& name = "in.rsp") {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(typical);
    ras->FileName = dir.File(name);
    ras->SaveRas();
    return ras->FileName;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(CliDb, ListsTheConnectionAndEveryTable) {
    auto r = RunTool({"db", "--db", BuiltDemoDb()});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    EXPECT_TRUE(Contains(r.Out, "Подключение: есть")) << r.Out;
    // Entries with a number fix the row count of the demo database; those ending in a colon ask
    // just for the table's line, so its data may grow.
    for (const char* t : {"Kadry.DB: 39", "Suz.DB: 5", "Budper.DB:", "Grups.DB: 8",
                          "PredPer.DB:", "PlanZan.DB:", "Room.db: 18", "Pasport.DB: 1"})
        EXPECT_TRUE(Contains(r.Out, t)) << t << "\n" << r.Out;

    auto j = RunTool({"db", "--db", BuiltDemoDb(), "--json"});
    ASSERT_EQ(j.Code, ExitOk);
    EXPECT_TRUE(Contains(j.Out, "\"connected\":true"));
    EXPECT_TRUE(Contains(j.Out, "{\"name\":\"Kadry.DB\",\"rows\":39}")) << j.Out;
}

TEST(CliDb, MissingDatabaseExitsTwoAndCreatesNothing) {
    TTempDir tmp;
    const std::string file = tmp.File("none.sqlite");
    auto r = RunTool({"db", "--db", file});
    EXPECT_EQ(r.Code, ExitError);
    EXPECT_TRUE(Contains(r.Err, "К серверу не подключиться")) << r.Err;
    // With --json the failure is also told on stdout, so a program reading the output gets an
    // object even when the exit code is an error.
    auto j = RunTool({"db", "--db", file, "--json"});
    EXPECT_EQ(j.Code, ExitError);
    EXPECT_TRUE(Contains(j.Out, "\"connected\":false")) << j.Out;
    // SQLite normally creates a missing file when it opens one, so a mistyped path could leave an
    // empty database behind. Neither of the two runs may do that.
    EXPECT_FALSE(std::filesystem::exists(file));
    // A file and a service name two different databases, so giving both is an error.
    EXPECT_EQ(RunTool({"db", "--db", file, "--service", "x"}).Code, ExitError);
}

TEST(CliDb, MissingTableIsReportedInItsLine) {
    TTempDir tmp;
    // The file holds a single empty table. The connection works and the exit code stays ExitOk,
    // while each missing table is reported in its own line instead of ending the list.
    const std::string file = MakeSqlite(
        tmp, "part.sqlite", R"(CREATE TABLE "Room.db" ("No" text, "Name" text, "V" integer);)");
    auto r = RunTool({"db", "--db", file});
    ASSERT_EQ(r.Code, ExitOk);
    EXPECT_TRUE(Contains(r.Out, "Room.db: 0")) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "Kadry.DB: Таблицы \"Kadry.DB\" нет в базе данных")) << r.Out;
}

TEST(CliDb, SettingsSectionChoosesTheDatabaseAndTheDemoIsTheFallback) {
    TTempDir tmp;
    EnsureQtCore();
    // Redirects the user's settings to the temporary folder before the first run, so the outcome
    // does not depend on the settings of whoever runs the tests.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(tmp.Path));
    // The counts tell the databases apart: this one has 1 room and no teachers, the demo has 18
    // rooms and 39 teachers.
    const std::string fixture = MakeSqlite(
        tmp, "own.sqlite", DemoSchema() + R"(INSERT INTO "Room.db" VALUES ('1', 'x', 1);)");
    // No settings file: the demo database.
    auto demo = RunTool({"db"});
    ASSERT_EQ(demo.Code, ExitOk) << demo.Err;
    EXPECT_TRUE(Contains(demo.Out, BuiltDemoDb())) << demo.Out;
    {
        // The file lies where QSettings looks for it, organisation folder and then application
        // name. The block ends before the next run because the destructor of QSettings writes
        // pending values to disk.
        QSettings s(tmp.File("tavrilo/tavrilo.ini").c_str(), QSettings::IniFormat);
        s.setValue("bdEducation/Driver", "QSQLITE");
        s.setValue("bdEducation/Database", QString::fromStdString(fixture));
    }
    auto own = RunTool({"db"});
    ASSERT_EQ(own.Code, ExitOk) << own.Err;
    EXPECT_TRUE(Contains(own.Out, "Room.db: 1")) << own.Out;
    EXPECT_TRUE(Contains(own.Out, "Kadry.DB: 0")) << own.Out;
    // The path is state of the whole process, so it is moved to a folder without settings, away
    // from the file written above, before later tests run.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(tmp.Path + "/none"));
}

TEST(CliImport, TeachersRoomsAndGroupsIntoANewSchedule) {
    TTempDir tmp;
    const std::string in = NewSchedule(tmp, false);
    const std::string db = BuiltDemoDb();
    // The imports form a chain: t.rsp is the input for the rooms, and a.rsp with teachers and
    // rooms is the input for the group. Each result goes to a new file, so in stays empty for the
    // runs further down.
    auto t = RunTool({"import", in, "-o", tmp.File("t.rsp"), "--db", db, "--teachers"});
    ASSERT_EQ(t.Code, ExitOk) << t.Err;
    EXPECT_EQ(LoadFile(tmp.File("t.rsp"))->PrepCount, 39);

    auto a = RunTool({"import", tmp.File("t.rsp"), "-o", tmp.File("a.rsp"), "--db", db, "--rooms"});
    ASSERT_EQ(a.Code, ExitOk) << a.Err;
    auto ras = LoadFile(tmp.File("a.rsp"));
    EXPECT_EQ(ras->AudCount, 18);
    // Importing rooms must keep the teachers brought in by the step before.
    EXPECT_EQ(ras->PrepCount, 39);

    auto g = RunTool({"import", tmp.File("a.rsp"), "-o", tmp.File("g.rsp"), "--db", db, "--group",
                      "--suz", "230115", "--year", "1", "--per", "2", "--gr", "П-11"});
    ASSERT_EQ(g.Code, ExitOk) << g.Err;
    ras = LoadFile(tmp.File("g.rsp"));
    ASSERT_EQ(ras->GrCount, 1);
    EXPECT_EQ(U8(ras->Gr[1].Name), "П-11");
    // The year and period asked for become part of the stored name of the speciality.
    EXPECT_EQ(U8(ras->Gr[1].SuzName), "Программирование (год:1,пер:2)");
    EXPECT_GT(ras->ZanCount(), 100);
    EXPECT_GT(ras->PredCount, 4);

    // Without --gr every group of the speciality; none gives "0000".
    auto all = RunTool({"import", in, "-o", tmp.File("all.rsp"), "--db", db, "--group", "--suz",
                        "190631", "--year", "2", "--per", "1"});
    ASSERT_EQ(all.Code, ExitOk) << all.Err;
    // This run starts from the empty schedule again, so the two groups both come from this one
    // import.
    EXPECT_EQ(LoadFile(tmp.File("all.rsp"))->GrCount, 2);
    auto none = RunTool({"import", in, "-o", tmp.File("none.rsp"), "--db", db, "--group", "--suz",
                         "080501", "--year", "1", "--per", "1"});
    ASSERT_EQ(none.Code, ExitOk) << none.Err;
    ras = LoadFile(tmp.File("none.rsp"));
    ASSERT_EQ(ras->GrCount, 1);
    EXPECT_EQ(U8(ras->Gr[1].Name), "0000");
}

TEST(CliImport, ErrorsExitTwoAndWriteNothing) {
    TTempDir tmp;
    const std::string in = NewSchedule(tmp, false);
    const std::string db = BuiltDemoDb();
    const std::string out = tmp.File("out.rsp");
    // Args holds what follows the common beginning of the command, and Message is a part of the
    // expected error text.
    struct TCase {
        std::vector<std::string> Args;
        std::string Message;
    };
    // The cases go from a database that cannot be reached, through codes, periods and groups it
    // does not offer, to malformed or contradictory arguments. Archived entries are answered like
    // ones that do not exist.
    const TCase cases[] = {
        {{"--db", tmp.File("none.sqlite"), "--teachers"}, "К серверу не подключиться"},
        {{"--db", db, "--group", "--suz", "999", "--year", "1", "--per", "1"},
         "Специальности 999 нет в базе данных"},
        {{"--db", db, "--group", "--suz", "100114", "--year", "1", "--per", "1"},
         "Специальности 100114 нет в базе данных"}, // archived
        {{"--db", db, "--group", "--suz", "230115", "--year", "7", "--per", "1"},
         "нет периода обучения: год 7, период 1"},
        {{"--db", db, "--group", "--suz", "230115", "--year", "1", "--per", "1", "--gr", "П-41"},
         "Группы П-41 нет у специальности 230115"}, // archived
        {{"--db", db, "--group", "--suz", "230115", "--year", "x", "--per", "1"}, "--year"},
        {{"--db", db, "--group", "--suz", "230115"}, "Использование"},
        {{"--db", db, "--teachers", "--rooms"}, "Использование"},
        {{"--service", "a b", "--teachers"}, "недопустимое имя службы"},
    };
    // The cases share one output path, and it must be absent after each of them, so the first run
    // that writes a file is the one that fails.
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"import", in, "-o", out};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        auto r = RunTool(args);
        EXPECT_EQ(r.Code, ExitError) << c.Message;
        EXPECT_TRUE(Contains(r.Err, c.Message)) << r.Err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.Message;
    }
    // Rooms already in the schedule: the move is refused and nothing written.
    ASSERT_EQ(RunTool({"import", in, "-o", tmp.File("a.rsp"), "--db", db, "--rooms"}).Code, ExitOk);
    // a.rsp already holds the rooms from the run above, so a second import would enter the same
    // rooms twice.
    auto twice = RunTool({"import", tmp.File("a.rsp"), "-o", out, "--db", db, "--rooms"});
    EXPECT_EQ(twice.Code, ExitError);
    EXPECT_TRUE(Contains(twice.Err, "уже есть в списке")) << twice.Err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliImport, GroupCapacityStopsTheWholeImport) {
    TTempDir tmp;
    auto ras = std::make_unique<TRaspisaniy>();
    ras->NewRas(false);
    // Fills the schedule to its limit with distinct names, G0, G1 and so on, so that a single
    // further group is one too many.
    for (int i = 0; i < MaxGr; ++i) {
        TGrRec g;
        g.Name = "G" + std::to_string(i);
        ras->AddGr(g);
    }
    ras->FileName = tmp.File("full.rsp");
    ras->SaveRas();
    auto r = RunTool({"import", ras->FileName, "-o", tmp.File("out.rsp"), "--db", BuiltDemoDb(),
                      "--group", "--suz", "230115", "--year", "1", "--per", "1"});
    EXPECT_EQ(r.Code, ExitError);
    EXPECT_TRUE(Contains(r.Err, "Количество групп НЕ может превышать 50")) << r.Err;
    // The refusal covers the import as a whole: the teachers or subjects of the new group must not
    // reach a file either.
    EXPECT_FALSE(std::filesystem::exists(tmp.File("out.rsp")));
}

// The newcomer's path: the empty schedule of a study period, everything of the
// demo institution imported into it, one global run. Its grid holds a period's
// curriculum (a new schedule's single week holds about one lesson in twenty).
TEST(CliImport, ATermFromTheDemoInstitutionIsPlacedByTheGlobalRun) {
    const std::string term = std::string(TAVRILO_BUILD_DIR) + "/data/term.rsp";
    auto grid = LoadFile(term);
    ASSERT_EQ(grid->NedCount, 17);
    for (int w = 1; w <= grid->NedCount; ++w) {
        // The week's 36 hours are the sum over its days: six working days of 6 hours, and nothing
        // on day 7.
        EXPECT_EQ(grid->Ned[w].AH, 36) << "week " << w;
        for (int d = 1; d <= 7; ++d) {
            // Days 1 to 6 offer 8 hours each, of which AH allows 6; day 7 is closed in both
            // figures.
            EXPECT_EQ(grid->Ned[w].Days[d].WH, d <= 6 ? 8 : 0) << "week " << w << " day " << d;
            EXPECT_EQ(grid->Ned[w].Days[d].AH, d <= 6 ? 6 : 0) << "week " << w << " day " << d;
        }
    }

    struct TCase {
        const char* Suz;
        const char* Year;
        const char* Per;
        int Lessons;
    };
    // The first period of a programming speciality (two groups) and the
    // largest second-period curriculum (610 hours, two groups).
    for (const TCase& c : {TCase{"230115", "1", "1", 942}, TCase{"190631", "1", "2", 1062}}) {
        // A new folder for each speciality keeps the second import from adding to the schedule of
        // the first.
        TTempDir tmp;
        const std::string db = BuiltDemoDb(), out = tmp.File("term.rsp");
        // Teachers and rooms go in before the group, so that the lessons of its curriculum meet
        // lists that are already filled.
        for (const std::vector<std::string>& kind :
             {std::vector<std::string>{"--teachers"},
              {"--rooms"},
              {"--group", "--suz", c.Suz, "--year", c.Year, "--per", c.Per}}) {
            // The first import reads the schedule from the build folder and writes to out; the
            // next two read and write out itself. The built file is never an output, so other
            // tests find it unchanged.
            std::vector<std::string> args{
                "import", kind[0] == "--teachers" ? term : out, "-o", out, "--db", db};
            args.insert(args.end(), kind.begin(), kind.end());
            auto r = RunTool(args);
            ASSERT_EQ(r.Code, ExitOk) << c.Suz << ": " << r.Err;
        }
        auto run = RunTool({"optimize", out, "-o", tmp.File("placed.rsp"), "--global", "--json"});
        ASSERT_EQ(run.Code, ExitOk) << run.Err;
        const TJson j = TJson::Parse(run.Out);
        // The total is fixed exactly because it follows from the curriculum and the number of
        // groups, not from the search.
        EXPECT_EQ(j["total"].Int(), c.Lessons) << c.Suz;
        // Every lesson is placed today; a margin for changes of the search.
        EXPECT_GE(j["placed"].Int() * 100, j["total"].Int() * 97) << c.Suz << ": " << run.Out;
        // Lenient counts lessons placed without a free room, so zero means the rooms of the demo
        // suffice for this term.
        EXPECT_EQ(j["lenient"].Int(), 0) << c.Suz << ": every lesson gets a room";
    }
}

// The whole demo college in one term, every group with the first period of its
// own year: the global run places the lessons, and the improvement pass gives
// other rooms to two-hour lessons whose room another lesson takes in their
// second hour (the placement check looks at the start hour only).
TEST(CliImport, TheWholeDemoCollegeEndsWithoutConflictsAfterTheImprovementPass) {
    TTempDir tmp;
    const std::string db = BuiltDemoDb(), term = tmp.File("term.rsp");
    const std::string source = std::string(TAVRILO_BUILD_DIR) + "/data/term.rsp";
    // The lists come first and the groups are added behind them, since the loop below runs the
    // imports in this order.
    std::vector<std::vector<std::string>> imports{{"--teachers"}, {"--rooms"}};
    // Each group is named by --gr with the year it is in. One import covers one year of a
    // speciality, so Э-11 and Э-21 need separate runs although they share the code 080114.
    for (const auto& [suz, year, gr] :
         std::vector<std::array<std::string, 3>>{{"080114", "1", "Э-11"},
                                                 {"080114", "2", "Э-21"},
                                                 {"230115", "1", "П-11"},
                                                 {"230115", "2", "П-21"},
                                                 {"151901", "1", "ТМ-11"},
                                                 {"190631", "1", "А-11"},
                                                 {"190631", "2", "А-21"}})
        imports.push_back({"--group", "--suz", suz, "--year", year, "--per", "1", "--gr", gr});
    for (const auto& kind : imports) {
        // Teachers are the first entry and so read the built grid; each later import reads term
        // and writes it back, and the schedule grows from step to step.
        std::vector<std::string> args{
            "import", kind[0] == "--teachers" ? source : term, "-o", term, "--db", db};
        args.insert(args.end(), kind.begin(), kind.end());
        auto r = RunTool(args);
        ASSERT_EQ(r.Code, ExitOk) << kind.back() << ": " << r.Err;
    }
    auto run = RunTool({"optimize", term, "-o", tmp.File("placed.rsp"), "--global", "--json"});
    ASSERT_EQ(run.Code, ExitOk) << run.Err;
    const TJson j = TJson::Parse(run.Out);
    EXPECT_EQ(j["total"].Int(), 2986);
    // Multiplying both sides keeps the comparison in whole numbers. 2986 * 97 = 289642, so at
    // least 2897 lessons must be placed.
    EXPECT_GE(j["placed"].Int() * 100, j["total"].Int() * 97) << run.Out;

    // The improvement reads the placed schedule and writes a new file, and the last command judges
    // that file alone.
    auto better = RunTool({"improve", tmp.File("placed.rsp"), "-o", tmp.File("better.rsp")});
    ASSERT_EQ(better.Code, ExitOk) << better.Err;
    // Here the exit code is the verdict: ExitOk is expected because no conflict may remain, and
    // the output printed on failure shows what was found.
    auto left = RunTool({"conflicts", tmp.File("better.rsp")});
    EXPECT_EQ(left.Code, ExitOk) << left.Out;
}
