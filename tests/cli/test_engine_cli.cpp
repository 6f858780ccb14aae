/*
 * Runs the tool's check, cell, stats and conflicts commands inside the test process on small
 * schedules and compares exit codes and output. Tests of the fixture add lessons to a schedule in
 * memory, and Run then saves it to a temporary file and passes that file to RunCli. Lessons may
 * therefore be added between two runs, and the next run sees them. Output is matched as text,
 * parsed with TJson or split by CsvLines. The last test uses no fixture and reads the demo
 * schedule from disk.
 */
#include "Cli.h"
#include "support/JsonRead.h"
#include "support/RasBuilder.h"
#include "support/TempDir.h"

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// A schedule file with two groups, two teachers, two rooms and a stream; one
// week of six 8-hour days.
class EngineCli : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = std::make_unique<TRaspisaniy>();
        TRasBuilder b(*r);
        // The stats tests read rows by position and expect seven CSV lines, so another group,
        // teacher or room here changes their figures.
        b.Grid(1, 6, 8, 5, 30).Group("ИС-11").Group("ИС-12");
        // The full name lets tests expect "ИвановИ.И.", the surname and initials without a space.
        // П2 has a code and no name.
        b.Teacher({.Kod = "П1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич"});
        b.Teacher({.Kod = "П2"});
        b.Room({.Kod = "101", .Alias = "A1"}).Room({.Kod = "102"});
        // The stream's teacher is П2, so a stream lesson given to П1 shows which of the two a
        // check looks at.
        b.Stream({.Name = "Поток1", .Prep = "П2"});
        Ras = std::move(r);
        Path = Dir.File("s.rsp");
    }

    // Changes the schedule in memory; the tool sees the lesson after the next Run. UndefinedTime
    // leaves it unplaced, and an empty prep or aud leaves it without a teacher or room.
    void Lesson(const char* gr, const char* pred, int num, TTimePos t, const char* prep,
                const char* aud, const char* potok = "", int hours = 1) {
        TRasBuilder(*Ras).Place({.Gr = gr,
                                 .Pred = pred,
                                 .Num = num,
                                 .Prep = prep,
                                 .Aud = aud,
                                 .Time = t,
                                 .Hours = hours,
                                 .Potok = potok,
                                 .TZ = ""});
    }

    // The first argument must be the command, because the file path is inserted right after it:
    // {"stats", "--json"} becomes {"stats", Path, "--json"}. An empty list would make begin() + 1
    // invalid.
    int Run(std::vector<std::string> args) {
        // Saves before each run, so lessons added since the last one reach the file that RunCli
        // opens.
        Ras->FileName = Path;
        Ras->SaveRas();
        // The streams would otherwise keep the text of earlier runs, and comparisons with the
        // whole output would fail. A test that needs older output must copy it before the next
        // Run.
        Out.str("");
        Err.str("");
        args.insert(args.begin() + 1, Path);
        return RunCli(args, Out, Err);
    }

    // GoogleTest makes a new fixture object for each test, so directory, schedule and streams are
    // not shared between tests.
    TTempDir Dir;
    std::string Path;
    std::unique_ptr<TRaspisaniy> Ras;
    std::ostringstream Out, Err;
};

TEST_F(EngineCli, CheckPrintsCodeAndText) {
    Lesson("ИС-11", "Мат", 1, UndefinedTime, "П1", "");
    Lesson("ИС-11", "Физ", 1, TTimePos{1, 1, 2}, "", "101");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,1,1"}), 0);
    EXPECT_EQ(Out.str(), "0 возможна полная установка занятия в данную ячейку сетки\n");
    // A taken cell is an answer and not a failure: the exit code stays 0 and the result is the
    // code 32 in the output.
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,1,2", "--json"}), 0);
    EXPECT_EQ(Out.str(), "{\"code\":32,\"text\":\"ячейка сетки занята другим занятием группы\"}\n");
    // Day 7 has no hours in this grid. Here check still exits with 0 and reports code 64, whereas
    // cell refuses the same position with an error.
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,7,1"}), 0);
    EXPECT_EQ(Out.str().substr(0, 3), "64 ");
}

// Tries one stream lesson at three busy times. On day 2 the stream's other group is busy, which
// gives 32; on day 3 its teacher П2 is busy, which gives 2; on day 4 the lesson's own teacher П1
// is busy, which does not count and gives 0.
TEST_F(EngineCli, CheckUsesTheStreamsTeacherForAStreamLesson) {
    Lesson("ИС-11", "Мат", 1, UndefinedTime, "П1", "", "Поток1");
    Lesson("ИС-12", "Мат", 1, UndefinedTime, "П2", "", "Поток1");
    Lesson("ИС-12", "Физ", 1, TTimePos{1, 2, 1}, "", "102");   // the other group is busy
    // ИС-13 has no lesson in the stream, and the checked lesson has no room, so a clash on these
    // days can come from the teacher alone.
    Lesson("ИС-13", "Физ", 1, TTimePos{1, 3, 1}, "П2", "102"); // the stream's teacher is busy
    Lesson("ИС-13", "Физ", 2, TTimePos{1, 4, 1}, "П1", "102"); // the lesson's own teacher is busy
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,2,1"}), 0);
    // The space in the compared prefix marks the end of the code, so a longer number starting with
    // 32 would not match.
    EXPECT_EQ(Out.str().substr(0, 3), "32 ");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,3,1"}), 0);
    EXPECT_EQ(Out.str().substr(0, 2), "2 ");
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,1,1", "--at", "1,4,1"}), 0);
    EXPECT_EQ(Out.str().substr(0, 2), "0 ");
}

TEST_F(EngineCli, UnknownNamesAreErrors) {
    Lesson("ИС-11", "Мат", 1, UndefinedTime, "П1", "");
    // Group and subject exist but lesson number 2 does not, so the message is about the lesson.
    // The next run gives an unknown group and must name that instead.
    EXPECT_EQ(Run({"check", "--lesson", "ИС-11,Мат,2,1", "--at", "1,1,1"}), 2);
    EXPECT_NE(Err.str().find("нет занятия"), std::string::npos);
    EXPECT_EQ(Run({"check", "--lesson", "ИС-99,Мат,1,1", "--at", "1,1,1"}), 2);
    EXPECT_NE(Err.str().find("нет группы ИС-99"), std::string::npos);
    EXPECT_EQ(Run({"cell", "--prep", "П9", "--at", "1,1,1", "--json"}), 2);
    EXPECT_NE(Err.str().find("нет преподавателя"), std::string::npos);
    EXPECT_EQ(Run({"cell", "--aud", "999", "--at", "1,1,1", "--json"}), 2);
    EXPECT_NE(Err.str().find("нет аудитории 999"), std::string::npos);
    // The day is not a number. Here the exit code is checked and the wording is left open.
    EXPECT_EQ(Run({"cell", "--group", "ИС-11", "--at", "1,x,1", "--json"}), 2);
}

TEST_F(EngineCli, CellRecords) {
    Lesson("ИС-11", "Мат", 3, TTimePos{1, 1, 1}, "П1", "101");
    // Shares teacher, room and cell with the lesson of ИС-11, so the teacher's record must count 2
    // and list both groups.
    Lesson("ИС-12", "Мат", 3, TTimePos{1, 1, 1}, "П1", "101");
    EXPECT_EQ(Run({"cell", "--group", "ИС-11", "--at", "1,1,1", "--json"}), 0);
    const std::string g = Out.str();
    EXPECT_NE(g.find("\"group\":\"ИС-11\""), std::string::npos) << g;
    EXPECT_NE(g.find("\"num\":3"), std::string::npos) << g;
    // The arrays have six slots indexed by subgroup. The lesson is for subgroup 1, so slot 1 is
    // filled, while slot 0 and the rest stay empty, or 0 in lessonIndex.
    EXPECT_NE(g.find("\"prepName\":[\"\",\"ИвановИ.И.\",\"\",\"\",\"\",\"\"]"), std::string::npos)
        << g;
    EXPECT_NE(g.find("\"lessonIndex\":[0,1,0,0,0,0]"), std::string::npos) << g;
    EXPECT_EQ(Run({"cell", "--prep", "П1", "--at", "1,1,1", "--json"}), 0);
    EXPECT_NE(Out.str().find("\"count\":2"), std::string::npos) << Out.str();
    EXPECT_NE(Out.str().find("{\"name\":\"ИС-12\""), std::string::npos) << Out.str();
    // A free hour inside the grid is a success with a count of 0 and an empty list, unlike a
    // position outside the grid.
    EXPECT_EQ(Run({"cell", "--aud", "101", "--at", "1,1,2", "--json"}), 0);
    EXPECT_NE(Out.str().find("\"count\":0,\"entries\":[]"), std::string::npos) << Out.str();
}

TEST_F(EngineCli, StatsOfEveryGroupTeacherAndRoom) {
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 1, 1}, "П1", "101");
    // Has a teacher but neither time nor room. It adds one to timeErr, audErr and also prepErr, so
    // one lesson of two is ready, which gives 50.
    Lesson("ИС-11", "Мат", 2, UndefinedTime, "П1", "");
    EXPECT_EQ(Run({"stats", "--json"}), 0);
    const std::string s = Out.str();
    EXPECT_NE(s.find("{\"name\":\"ИС-11\",\"total\":2,\"timeErr\":1,\"audErr\":1,\"prepErr\":1,"
                     "\"ready\":50}"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("{\"name\":\"ИС-12\",\"total\":0"), std::string::npos) << s;
    // The unplaced lesson still counts in the teacher's lessons and hours, and is the one error.
    // The room's row below has one lesson, as the other was given no room.
    EXPECT_NE(s.find("\"kod\":\"П1\",\"name\":\"ИвановИ.И.\",\"count\":2,\"hours\":2,\"errors\":1"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("{\"aud\":\"101\",\"count\":1,\"hours\":1,\"errors\":0}"), std::string::npos)
        << s;
    EXPECT_EQ(Run({"stats"}), 0);
    EXPECT_NE(Out.str().find("ИС-11: 2 / 1 / 1 / 1 / 50%"), std::string::npos) << Out.str();
}

TEST_F(EngineCli, ConflictsListsProblemsAndSetsExitCode) {
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 1, 1}, "П1", "101");
    // Exit code 0 means nothing was found. After the two lessons below are added, the same command
    // returns 1.
    EXPECT_EQ(Run({"conflicts"}), 0);
    EXPECT_EQ(Out.str(), "Конфликтов нет\n");
    // Uses another group in the same hour, so teacher and room clash but no group is booked twice.
    Lesson("ИС-12", "Физ", 4, TTimePos{1, 1, 1}, "П1", "101");
    Lesson("ИС-12", "Физ", 5, UndefinedTime, "П2", "");
    EXPECT_EQ(Run({"conflicts"}), 1);
    const std::string s = Out.str();
    EXPECT_NE(s.find("Не размещено занятие: группа ИС-12, предмет Физ, занятие №5, подгруппа 1"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Преподаватель П1 (ИвановИ.И.) занят дважды: группа ИС-12, предмет Физ, "
                     "занятие №4, подгруппа 1, Неделя:1,День:Пн,Час:1"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Аудитория 101 занята дважды: группа ИС-11"), std::string::npos) << s;
    // The totals count the lessons involved and not the clashes: one shared hour of two lessons
    // gives 2 for the teacher and 2 for the room.
    EXPECT_NE(s.find("Итого: не размещено 1, преподаватель занят дважды 2, аудитория занята "
                     "дважды 2"),
              std::string::npos)
        << s;
}

// The grid of the fixture: one week, Monday to Saturday with 8 hours, Sunday
// without hours.
TEST_F(EngineCli, CellOutsideTheGridIsRefused) {
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 6, 8}, "П1", "101");
    // Pairs a position with the reason expected in the message. It covers zero, a negative number,
    // one past the end and the largest 32-bit int. Day 7 is a valid number but has no hours, so it
    // gets a reason of its own.
    struct {
        const char* At;
        const char* Reason;
    } outside[] = {{"2,1,1", "недели нумеруются от 1 до 1"},
                   {"0,1,1", "недели нумеруются от 1 до 1"},
                   {"41,1,1", "недели нумеруются от 1 до 1"},
                   {"-1,1,1", "недели нумеруются от 1 до 1"},
                   {"1,0,1", "дни нумеруются от 1 до 7"},
                   {"1,8,1", "дни нумеруются от 1 до 7"},
                   {"1,1,9", "в этот день часы нумеруются от 1 до 8"},
                   {"1,1,0", "в этот день часы нумеруются от 1 до 8"},
                   {"1,7,1", "в этот день нет часов"},
                   {"1,1,2147483647", "в этот день часы нумеруются от 1 до 8"}};
    for (const auto& c : outside)
        for (const char* kind : {"--group", "--prep", "--aud"}) {
            // The character at index 2 is the first after the two dashes: g for --group, p for
            // --prep, a for --aud. Each of the ten positions is thus tried with an existing name
            // of each kind, 30 runs in all, and the position is the sole reason to refuse.
            const char* name = kind[2] == 'g' ? "ИС-11" : kind[2] == 'p' ? "П1" : "101";
            EXPECT_EQ(Run({"cell", kind, name, "--at", c.At, "--json"}), ExitError) << c.At;
            // Even with --json a refusal leaves Out empty, so a reader of the output gets no
            // half-made record.
            EXPECT_EQ(Out.str(), "");
            EXPECT_EQ(Err.str(),
                      std::string("Позиция ") + c.At + " вне сетки расписания: " + c.Reason + "\n")
                << c.At;
        }
    // The last hour of the grid is inside.
    EXPECT_EQ(Run({"cell", "--group", "ИС-11", "--at", "1,6,8"}), ExitOk) << Err.str();
    // This run had no --json, yet the output of cell is parsed as JSON all the same.
    EXPECT_EQ(TJson::Parse(Out.str())["num"].Int(), 1);
}

TEST_F(EngineCli, ConflictsAsJson) {
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 1, 1}, "П1", "101");
    ASSERT_EQ(Run({"conflicts", "--json"}), ExitOk) << Err.str();
    TJson j = TJson::Parse(Out.str());
    EXPECT_TRUE(j["unplaced"].Items.empty());
    EXPECT_TRUE(j["prepTwice"].Items.empty());
    EXPECT_TRUE(j["audTwice"].Items.empty());
    EXPECT_EQ(j["total"]["unplaced"].Int(), 0);

    Lesson("ИС-12", "Физ", 4, TTimePos{1, 1, 1}, "П1", "101");
    Lesson("ИС-12", "Физ", 5, UndefinedTime, "П2", "");
    ASSERT_EQ(Run({"conflicts", "--json"}), ExitFound) << Err.str();
    j = TJson::Parse(Out.str());
    ASSERT_EQ(j["unplaced"].Items.size(), 1u) << Out.str();
    // u, and p below, refer into j, so j must not be assigned again while they are in use.
    const TJson& u = j["unplaced"][0];
    EXPECT_EQ(u["group"].Str(), "ИС-12");
    EXPECT_EQ(u["subject"].Str(), "Физ");
    EXPECT_EQ(u["num"].Int(), 5);
    EXPECT_EQ(u["pg"].Int(), 1);
    // An unplaced lesson has no time, so the key is absent instead of holding a zero.
    EXPECT_FALSE(u.Has("week"));
    // One clash gives an entry for each lesson in it. ИС-11 comes first, so index 1 below is the
    // lesson of ИС-12.
    ASSERT_EQ(j["prepTwice"].Items.size(), 2u);
    const TJson& p = j["prepTwice"][1];
    EXPECT_EQ(p["prep"].Str(), "П1");
    EXPECT_EQ(p["prepName"].Str(), "ИвановИ.И.");
    EXPECT_EQ(p["group"].Str(), "ИС-12");
    EXPECT_EQ(p["num"].Int(), 4);
    EXPECT_EQ(p["week"].Int(), 1);
    EXPECT_EQ(p["day"].Int(), 1);
    EXPECT_EQ(p["hour"].Int(), 1);
    ASSERT_EQ(j["audTwice"].Items.size(), 2u);
    EXPECT_EQ(j["audTwice"][0]["aud"].Str(), "101");
    EXPECT_EQ(j["audTwice"][0]["group"].Str(), "ИС-11");
    EXPECT_EQ(j["total"]["unplaced"].Int(), 1);
    EXPECT_EQ(j["total"]["prepTwice"].Int(), 2);
    EXPECT_EQ(j["total"]["audTwice"].Int(), 2);
}

// A two-hour lesson whose second hour meets another lesson of its teacher and
// room: `cell` shows two entries in that hour, and conflicts and stats list
// both lessons, the one that started first too.
TEST_F(EngineCli, ADoubleBookingInALessonsSecondHourListsBothLessons) {
    // Takes hours 1 and 2. The other lesson starts in hour 2, so the overlap is not at the start
    // of this one, and the cell counts must be 1 in hour 1 and 2 in hour 2.
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 1, 1}, "П1", "101", "", 2);
    Lesson("ИС-12", "Физ", 1, TTimePos{1, 1, 2}, "П1", "101");
    ASSERT_EQ(Run({"cell", "--prep", "П1", "--at", "1,1,1", "--json"}), ExitOk) << Err.str();
    EXPECT_EQ(TJson::Parse(Out.str())["count"].Int(), 1);
    ASSERT_EQ(Run({"cell", "--prep", "П1", "--at", "1,1,2", "--json"}), ExitOk) << Err.str();
    EXPECT_EQ(TJson::Parse(Out.str())["count"].Int(), 2);
    ASSERT_EQ(Run({"cell", "--aud", "101", "--at", "1,1,2", "--json"}), ExitOk) << Err.str();
    EXPECT_EQ(TJson::Parse(Out.str())["count"].Int(), 2);

    ASSERT_EQ(Run({"conflicts", "--json"}), ExitFound) << Err.str();
    TJson j = TJson::Parse(Out.str());
    // The same word is the key of the list and of its figure under total, so one loop checks both.
    for (const char* list : {"prepTwice", "audTwice"}) {
        ASSERT_EQ(j[list].Items.size(), 2u) << list << " " << Out.str();
        EXPECT_EQ(j[list][0]["group"].Str(), "ИС-11") << list;
        // The hour reported is where the lesson starts and not where the clash is: 1 for the long
        // lesson, though the two meet in hour 2.
        EXPECT_EQ(j[list][0]["hour"].Int(), 1) << list;
        EXPECT_EQ(j[list][1]["group"].Str(), "ИС-12") << list;
        EXPECT_EQ(j[list][1]["hour"].Int(), 2) << list;
        EXPECT_EQ(j["total"][list].Int(), 2) << list;
    }
    ASSERT_EQ(Run({"conflicts"}), ExitFound) << Err.str();
    EXPECT_NE(Out.str().find("Преподаватель П1 (ИвановИ.И.) занят дважды: группа ИС-11, предмет "
                             "Мат, занятие №1, подгруппа 1, Неделя:1,День:Пн,Час:1"),
              std::string::npos)
        << Out.str();

    // Unlike conflicts, stats returns ExitOk for the same schedule, since errors are just figures
    // in its table.
    ASSERT_EQ(Run({"stats", "--json"}), ExitOk) << Err.str();
    j = TJson::Parse(Out.str());
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(j["groups"][g]["prepErr"].Int(), 1) << g;
        EXPECT_EQ(j["groups"][g]["audErr"].Int(), 1) << g;
    }
    // Both lessons count against the teacher and the room, while each group above has one lesson
    // and so one error.
    EXPECT_EQ(j["teachers"][0]["errors"].Int(), 2);
    EXPECT_EQ(j["rooms"][0]["errors"].Int(), 2);
}

// Splits CSV lines ended by CR LF into fields (no quoting in this fixture).
std::vector<std::vector<std::string>> CsvLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        // Drops the lines read so far as well, so the caller's check of the line count fails.
        if (end == std::string::npos)
            return {}; // a line without its CR LF
        // Starts with one empty field, so a line with n semicolons gives n + 1 fields, and empty
        // ones are kept, also at the end: "a;;" gives "a", "" and "".
        std::vector<std::string> fields(1);
        for (const char c : text.substr(at, end - at)) {
            if (c == ';')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        lines.push_back(fields);
        // Skips both CR and LF. After the last line this equals the size of the text, so no empty
        // line is added.
        at = end + 2;
    }
    return lines;
}

TEST_F(EngineCli, StatsAsCsvForSpreadsheets) {
    Lesson("ИС-11", "Мат", 1, TTimePos{1, 1, 1}, "П1", "101");
    Lesson("ИС-11", "Мат", 2, UndefinedTime, "П1", "");
    ASSERT_EQ(Run({"stats", "--csv"}), ExitOk) << Err.str();
    // A copy is needed because the JSON run below clears Out.
    const std::string csv = Out.str();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the three bytes of the UTF-8 byte order mark. They are cut off before
    // splitting, or they would become part of the first heading.
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    const auto lines = CsvLines(csv.substr(3));
    using L = std::vector<std::string>;
    // Must stop the test on failure, because the lines below are read by index.
    ASSERT_EQ(lines.size(), 7u) << csv; // header, 2 groups, 2 teachers, 2 rooms
    EXPECT_EQ(lines[0],
              (L{"Вид", "Код", "Название", "Занятий", "Без времени", "С ошибкой аудитории",
                 "С ошибкой преподавателя", "Готовность, %", "Часов", "Ошибок"}));
    // The three kinds of row share ten columns and leave blank those that do not apply: groups
    // have no hours or errors, teachers and rooms no readiness. A group without lessons still
    // shows 0 and not a blank.
    EXPECT_EQ(lines[1], (L{"Группа", "ИС-11", "", "2", "1", "1", "1", "50", "", ""}));
    EXPECT_EQ(lines[2], (L{"Группа", "ИС-12", "", "0", "0", "0", "0", "0", "", ""}));
    EXPECT_EQ(lines[3], (L{"Преподаватель", "П1", "ИвановИ.И.", "2", "", "", "", "", "2", "1"}));
    EXPECT_EQ(lines[5], (L{"Аудитория", "101", "", "1", "", "", "", "", "1", "0"}));
    // The same figures as the JSON output.
    ASSERT_EQ(Run({"stats", "--json"}), ExitOk);
    const TJson j = TJson::Parse(Out.str());
    // Column 7 is the readiness and column 8 the hours, counted from 0.
    EXPECT_EQ(std::to_string(j["groups"][0]["ready"].Int()), lines[1][7]);
    EXPECT_EQ(std::to_string(j["teachers"][0]["hours"].Int()), lines[3][8]);
}

} // namespace

// The demo schedule a newcomer opens first: every lesson placed, no double
// bookings, and only the two fixed lessons the problems panel is shown with
// fail their own check.
TEST(DemoSchedule, IsPlacedWithOnlyItsTwoFixedProblems) {
    std::ostringstream out, err;
    const std::string demo = std::string(TAVRILO_DEMO_DATA) + "/demo.rsp";
    // ExitFound is expected although the three totals below are 0: the entries under checks are
    // enough to set it.
    ASSERT_EQ(RunCli({"conflicts", demo, "--json"}, out, err), ExitFound) << err.str();
    const TJson j = TJson::Parse(out.str());
    EXPECT_EQ(j["total"]["unplaced"].Int(), 0) << out.str();
    EXPECT_EQ(j["total"]["prepTwice"].Int(), 0) << out.str();
    EXPECT_EQ(j["total"]["audTwice"].Int(), 0) << out.str();
    // The exact size means a third failing lesson in the demo file breaks this test, and it guards
    // the indexes used below.
    ASSERT_EQ(j["checks"].Items.size(), 2u) << out.str();
    struct TExpected {
        const char* Group;
        int Pg, Week, Day, Hour, Code;
    };
    // Values follow the order of TExpected: for БУ-12 they are subgroup 1, week 2, day 1, hour 4
    // and code 1. The entries are compared by index, so their order in the output matters too.
    const TExpected expected[] = {{"БУ-12", 1, 2, 1, 4, 1}, {"ПО-15", 2, 2, 1, 8, 8}};
    for (size_t i = 0; i < 2; ++i) {
        const TJson& c = j["checks"][i];
        EXPECT_EQ(c["group"].Str(), expected[i].Group);
        EXPECT_EQ(c["pg"].Int(), expected[i].Pg);
        EXPECT_EQ(c["week"].Int(), expected[i].Week);
        EXPECT_EQ(c["day"].Int(), expected[i].Day);
        EXPECT_EQ(c["hour"].Int(), expected[i].Hour);
        EXPECT_EQ(c["code"].Int(), expected[i].Code);
    }
}
