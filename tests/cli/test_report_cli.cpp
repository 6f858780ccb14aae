// tavrilo-cli report: the printed reports as one PDF file, read back with
// pdftotext; wrong names, weeks and outputs end with exit code 2 and no file.

#include "Generator.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Nine groups over two weeks.
class ReportCli : public ::testing::Test {
protected:
    // Dir stands first because the initialisers of File and Pdf call Dir.File. Pdf is a path
    // without a file until a report is written.
    TTempDir Dir;
    std::string File = Dir.File("plan.rsp");
    std::string Pdf = Dir.File("out.pdf");
    // SetUp fills these from the generated schedule, so the tests can pass names that exist in it
    // and look for them in the printed text.
    std::string PrepKod, PrepFam, Group, Room;

    void SetUp() override {
#ifndef TAVRILO_REPORTS
        // GTEST_SKIP returns from SetUp, so no schedule is made, and GoogleTest leaves out the
        // test body.
        GTEST_SKIP() << "built without the Qt layers: no report command";
#endif
        auto ras = std::make_unique<TRaspisaniy>();
        TGenOptions o = TinyInstance();
        o.Groups = 9;
        o.Weeks = 2;
        o.PlacedShare = 80;
        GenerateInstitution(*ras, o);
        // U8 gives the schedule's texts as UTF-8, the form in which they are passed to the tool
        // and compared with the text of the PDF file.
        PrepKod = U8(ras->Prep[1].Kod.View());
        PrepFam = U8(ras->Prep[1].Fam.View());
        Group = U8(ras->Gr[2].Name.View());
        Room = U8(ras->Aud[1].KodAud.View());
        ras->FileName = File;
        // The tool works on the file, so the schedule has to be saved before a test runs a report.
        ras->SaveRas();
    }

    // The text of the PDF file, as pdftotext reads it.
    std::string PdfText() const {
        // The text goes through out.txt, which is written anew on each call; the caller gets a
        // copy, so an earlier result stays valid after a later call.
        const std::string txt = Dir.File("out.txt");
        // The single quotes keep each path one shell word, and -layout keeps the printed columns
        // side by side, so a phrase within a row can be searched for.
        const std::string cmd = "pdftotext -layout '" + Pdf + "' '" + txt + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream in(txt);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        // The next search starts one character after the last hit, not after its end, so
        // overlapping hits count: "aa" is found twice in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(ReportCli, AllGroupsEveryWeekIsOnePdfOfEveryStripAndWeek) {
    // A database that cannot be opened: the message, and headers without the passport.
    const TCliRun r =
        RunTool({"report", File, "groups", "--db", Dir.File("missing.sqlite"), "-o", Pdf});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Err.find("Данные паспорта учебного заведения не найдены!"), std::string::npos);
    const std::string text = PdfText();
    // Two strips (7 and 2 groups) of two weeks.
    EXPECT_EQ(Count(text, "Расписание занятий групп"), 4);
    // Nine groups at seven to a strip give the ranges 1 - 7 and 8 - 9. Each range appears once per
    // week, so twice, and the two ranges together make the four titles counted above.
    EXPECT_EQ(Count(text, "1 - 7 Всего:9"), 2);
    EXPECT_EQ(Count(text, "8 - 9 Всего:9"), 2);
    EXPECT_GE(Count(text, "Полоса 2"), 2);
    // The weeks must come in order. If week 1 were missing, find would give npos, the largest
    // value, and the comparison would fail as well.
    EXPECT_LT(text.find("Неделя №: 1"), text.find("Неделя №: 2"));
    EXPECT_NE(text.find(Group), std::string::npos);
    EXPECT_NE(text.find("ТАВРИЛО - Расписание(16)"), std::string::npos);
}

// The page headers carry the passport of the institution database named.
TEST_F(ReportCli, PageHeadersCarryThePassportOfTheDatabase) {
    // This is the demo database made by the build; its town must reach the page, and the complaint
    // about a missing passport must be absent.
    const std::string db = std::string(TAVRILO_BUILD_DIR) + "/data/institution.sqlite";
    const TCliRun r = RunTool({"report", File, "nagr-all", "--db", db, "-o", Pdf});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Err.find("Данные паспорта"), std::string::npos) << r.Err;
    EXPECT_NE(PdfText().find("Симферополь"), std::string::npos);
}

// Each case holds the arguments after the schedule's name, the title expected on the page and a
// text that shows the right object was printed. For nagr-prep that text is the query date:
// 2026-10-01 goes in and 01.10.2026 is printed.
TEST_F(ReportCli, OneObjectAndLoadReports) {
    struct TCase {
        std::vector<std::string> Args;
        std::string Title, Object;
    } cases[] = {
        {{"prep", "--name", PrepKod, "--week", "1"}, "Расписание занятий преподавателя", PrepFam},
        {{"group", "--name", Group}, "Расписание занятий группы", Group},
        {{"aud", "--name", Room, "--week", "2"}, "Расписание занятости аудитории", Room},
        {{"auds"}, "Расписание занятости аудиторий", ""},
        {{"nagr-prep", "--name", PrepKod, "--date", "2026-10-01"},
         "Результаты педагогической работы преподавателя",
         "Дата запроса: 01.10.2026"},
        {{"nagr-group", "--name", Group, "--db", "institution.sqlite"},
         "Учебная работа группы(класса)",
         Group},
        {{"nagr-all"}, "Учебная нагрузка преподавателей", "Итого"},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"report", File};
        // The pieces are joined into one command line: report, the schedule, the arguments of the
        // case, then the output.
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        args.insert(args.end(), {"-o", Pdf});
        const TCliRun r = RunTool(args);
        ASSERT_EQ(r.Code, 0) << c.Args[0] << ": " << r.Err;
        const std::string text = PdfText();
        EXPECT_NE(text.find(c.Title), std::string::npos) << c.Args[0];
        EXPECT_NE(text.find(c.Object), std::string::npos) << c.Args[0];
        // Without this a later case could read the PDF of the one before it and pass on old text.
        std::filesystem::remove(Pdf);
    }
    // One group, every week: one page per week.
    const TCliRun r = RunTool({"report", File, "group", "--name", Group, "-o", Pdf});
    ASSERT_EQ(r.Code, 0);
    // Without --week the report covers the whole grid, and the fixture's grid has two weeks.
    EXPECT_EQ(Count(PdfText(), "Расписание занятий группы"), 2);
}

TEST_F(ReportCli, WrongRequestsExitWithAMessageAndLeaveNoFile) {
    // The folder "missing" is not created, so the output cannot be opened; the run must report
    // this and leave nothing at that path.
    const std::string noDir = Dir.File("missing/out.pdf");
    struct TCase {
        std::vector<std::string> Args;
        std::string Message, Out;
    } cases[] = {
        {{"report", File, "teachers", "-o", Pdf}, "Неизвестный вид отчёта: teachers", Pdf},
        {{"report", File, "group", "-o", Pdf}, "нужен --name", Pdf},
        {{"report", File, "group", "--name", "НЕТ-99", "-o", Pdf}, "нет группы НЕТ-99", Pdf},
        {{"report", File, "nagr-prep", "--name", "Никто", "-o", Pdf},
         "нет преподавателя с кодом Никто",
         Pdf},
        {{"report", File, "aud", "--name", "999", "-o", Pdf}, "999", Pdf},
        {{"report", File, "groups", "--week", "3", "-o", Pdf}, "Неделя 3 вне сетки часов", Pdf},
        {{"report", File, "groups", "--week", "-1", "-o", Pdf}, "Неделя -1 вне сетки часов", Pdf},
        {{"report", File, "nagr-all", "--date", "2026-02-30", "-o", Pdf}, "Неверная дата", Pdf},
        {{"report", File, "groups", "-o", noDir}, "Не удалось записать файл", noDir},
        {{"report", File, "groups", "-o", Dir.Path}, "Не удалось записать файл", ""},
        {{"report", Dir.File("none.rsp"), "groups", "-o", Pdf}, "", Pdf},
        {{"report", File, "groups", "--db", "a", "--service", "b", "-o", Pdf}, "", Pdf},
        {{"report", File, "groups", "--name", Group, "-o", Pdf}, "--name не задаётся", Pdf},
        {{"report", File, "nagr-all", "--name", PrepKod, "-o", Pdf}, "--name не задаётся", Pdf},
    };
    // One loop checks three things per case: exit code 2, the expected part of the message on the
    // error stream, and no file at the case's output path.
    for (const TCase& c : cases) {
        const TCliRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, 2) << c.Args[2] << " " << r.Err;
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
        if (!c.Out.empty()) {
            EXPECT_FALSE(std::filesystem::exists(c.Out)) << c.Out;
        }
    }
    // The case that names the temporary folder itself as the output cannot be checked for a
    // missing file, since the folder exists beforehand. What counts there is that it is still a
    // folder afterwards.
    EXPECT_TRUE(std::filesystem::is_directory(Dir.Path));
}

TEST_F(ReportCli, AFailedRunKeepsAnOlderFileAsItWas) {
    {
        // The inner block closes the stream, so "old" is on disk before the tool starts.
        std::ofstream old(Pdf);
        old << "old";
    }
    // Week 7 lies outside the two-week grid, so the run fails with an older file already standing
    // at the output path.
    const TCliRun r = RunTool({"report", File, "groups", "--week", "7", "-o", Pdf});
    EXPECT_EQ(r.Code, 2);
    std::ifstream in(Pdf);
    std::string s;
    in >> s;
    EXPECT_EQ(s, "old");
}

// An output that is the schedule itself, under any of its names, would
// destroy it: refused, the schedule kept byte for byte.
TEST_F(ReportCli, AnOutputThatIsTheScheduleIsRefused) {
    // The bytes are read before the first attempt and compared after each one, so damage is pinned
    // to the name that caused it.
    const std::string before = ReadFile(File);
    std::filesystem::create_symlink(File, Dir.File("link.pdf"));
    std::filesystem::create_hard_link(File, Dir.File("hard.pdf"));
    // The four names reach one file in different ways: the same path, a path with an extra "/./",
    // a symbolic link and a hard link. Resolving paths would unmask the first three, but a hard
    // link is a full name of its own and shows itself only by file identity.
    for (const std::string& out :
         {File, Dir.Path + "/./plan.rsp", Dir.File("link.pdf"), Dir.File("hard.pdf")}) {
        const TCliRun r = RunTool({"report", File, "groups", "-o", out});
        EXPECT_EQ(r.Code, 2) << out;
        EXPECT_NE(r.Err.find("это сам файл расписания"), std::string::npos) << r.Err;
        EXPECT_EQ(ReadFile(File), before) << out;
    }
    // The symbolic link must still be a link, not a file put in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(Dir.File("link.pdf")));
}

// The PDF file is saved as the schedule is: a link under a temporary name
// is left alone, an output that is a link is written through.
TEST_F(ReportCli, LinksBesideTheOutputStayAndALinkedOutputIsWrittenThrough) {
    const std::string victim = Dir.File("victim");
    WriteFile(victim, "precious");
    // These are names a save could use for its temporary or backup file. Writing through one of
    // them would change the victim's content, which is checked after the run.
    for (const char* name : {".out.pdf.tmp", "out.pdf.tmp", "out.pdf~"})
        std::filesystem::create_symlink(victim, Dir.File(name));
    std::filesystem::create_directory(Dir.File("real"));
    WriteFile(Dir.File("real/r.pdf"), "old");
    // A relative link target is resolved from the folder of the link, so this one leads to
    // real/r.pdf inside Dir.
    std::filesystem::create_symlink("real/r.pdf", Pdf);
    const TCliRun r = RunTool({"report", File, "groups", "--week", "1", "-o", Pdf});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(Pdf));
    // A PDF file begins with "%PDF-". Reading the target by its own path shows that the new bytes
    // replaced "old" there, while Pdf itself stayed a link.
    EXPECT_EQ(ReadFile(Dir.File("real/r.pdf")).substr(0, 5), "%PDF-");
    EXPECT_EQ(Count(PdfText(), "Расписание занятий групп"), 2); // two strips of one week
}

// An unset shell variable as the database is refused, never taken for the
// settings' database.
TEST_F(ReportCli, AnEmptyDatabaseNameIsRefused) {
    for (const char* option : {"--db", "--service"}) {
        const TCliRun r = RunTool({"report", File, "groups", option, "", "-o", Pdf});
        EXPECT_EQ(r.Code, ExitError) << option;
        EXPECT_NE(r.Err.find("задан пустым"), std::string::npos) << r.Err;
        EXPECT_FALSE(std::filesystem::exists(Pdf)) << option;
    }
}

// The changes sheet of the first day of the grid: one lesson given to
// another teacher, one cancelled.
class ReportChangesCli : public ReportCli {
protected:
    // SetUp stores what the sheet should show: the date as DD.MM.YYYY, the surname of the
    // substitute and the subject of the cancelled lesson.
    std::string Date, Substitute, Cancelled;
    void SetUp() override {
        ReportCli::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the code
        // below would load a schedule that was never saved.
        if (IsSkipped())
            return;
        TRaspisaniy ras;
        ras.LoadRas(File, false);
        const int date = GridDate(ras, 1, 1);
        Date = DayText(date);
        const std::vector<TChangedLesson> day = ChangedDay(ras, date);
        // One lesson is needed for the substitution and another for the cancellation. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_GE(day.size(), 2U);
        // Both references point into day, so day must stay unchanged and alive until the changes
        // are set.
        const TZanRec& taken = day[0].Lesson;
        const TZanRec& off = day[1].Lesson;
        // Any teacher but the planned one.
        const int other = ras.FindPrep(taken.Prep.View()) == 1 ? 2 : 1;
        Substitute = U8(ras.Prep[other].Fam.Str());
        Cancelled = U8(ras.PredName(off.Gr.View(), off.Pred.View()));
        // The change is stored under the lesson's key and the date, and it holds the teacher's
        // code, whereas the sheet is searched for his surname.
        ras.Constraints.Changes.Set(KeyOfLesson(taken), date, {.Prep = ras.Prep[other].Kod.Str()});
        ras.Constraints.Changes.Set(KeyOfLesson(off), date, {.Cancelled = true});
        ras.SaveRas();
    }
};

TEST_F(ReportChangesCli, TheSheetOfADateShowsTheSubstituteAndTheCancelledLesson) {
    // The same day is asked for in both accepted forms. The pieces of DD.MM.YYYY are taken by
    // position: "01.09.2025" gives "2025", "09" and "01", hence "2025-09-01".
    for (const std::string& date :
         {Date, Date.substr(6, 4) + "-" + Date.substr(3, 2) + "-" + Date.substr(0, 2)}) {
        SCOPED_TRACE(date);
        std::filesystem::remove(Pdf);
        const TCliRun r = RunTool({"report", File, "changes", "--date", date, "-o", Pdf});
        ASSERT_EQ(r.Code, 0) << r.Err;
        const std::string text = PdfText();
        // The heading shows the dotted form whichever form was given, so both rounds compare with
        // Date.
        EXPECT_NE(text.find("Замены на " + Date), std::string::npos) << text;
        EXPECT_NE(text.find("Замена: " + Substitute), std::string::npos) << text;
        EXPECT_NE(text.find("Отменено"), std::string::npos) << text;
        EXPECT_NE(text.find(Cancelled), std::string::npos) << text;
    }
}

// The cases cover a missing date, dates outside the grid as start and as end, a day the calendar
// lacks, options that do not belong to the report, and changes asked of export.
TEST_F(ReportChangesCli, AWrongDateOrKindExitsWithAMessageAndLeavesNoFile) {
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"report", File, "changes", "-o", Pdf}, "нужна --date"},
        {{"report", File, "changes", "--date", "01.01.2020", "-o", Pdf},
         "Дата 01.01.2020 не входит в сетку часов (с "},
        {{"report", File, "changes", "--date", Date, "--to", "01.01.2020", "-o", Pdf},
         "Дата 01.01.2020 не входит в сетку часов (с "},
        {{"report", File, "changes", "--date", "31.02.2026", "-o", Pdf},
         "Неверная дата: 31.02.2026"},
        {{"report", File, "changes", "--date", Date, "--name", PrepKod, "-o", Pdf},
         "--name не задаётся"},
        {{"report", File, "groups", "--to", Date, "-o", Pdf},
         "--to задаётся только для отчёта changes"},
        {{"report", File, "zameny", "--date", Date, "-o", Pdf}, "Неизвестный вид отчёта: zameny"},
        {{"export", File, "changes", "--date", Date, "-o", Dir.File("out.xlsx")},
         "Неизвестный вид отчёта: changes"},
    };
    for (const auto& c : cases) {
        const TCliRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, 2) << c.Message << " " << r.Err;
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
        EXPECT_FALSE(std::filesystem::exists(Pdf));
        // The export case writes to out.xlsx and the others to Pdf, so both names are checked
        // after each case.
        EXPECT_FALSE(std::filesystem::exists(Dir.File("out.xlsx")));
    }
}

} // namespace
