// The schedule file against hostile surroundings: saving beside planted links,
// onto special files, through links, keeping permissions, with long names and
// Russian reasons; reading any line ends, bounded, with a warning for a file
// that ends early; and numbers the model cannot hold refused on loading.

#include "Generator.h"

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "model/RspFormat.h"
#include "model/SafeFile.h"
#include "support/FileBytes.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every entry of a folder, by name.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A saved file without its first three lines (header, version, change time).
std::string Body(const std::string& saved) {
    size_t pos = 0;
    for (int i = 0; i < 3; ++i)
        pos = saved.find("\r\n", pos) + 2;
    return saved.substr(pos);
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERasError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// Records the warnings the core gives.
class TWarnHost : public TScriptedHost {
public:
    std::vector<std::string> Warnings;
    void Warn(const std::string& text) override { Warnings.push_back(text); }
};

class RspSafety : public ::testing::Test {
protected:
    TTempDir Dir;
    TWarnHost Host;
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    void SetUp() override {
        Ras->SetHost(&Host);
        GenerateInstitution(*Ras, TinyInstance(3));
    }
    // The schedule as saved into a file of the test folder.
    std::string Saved(const std::string& name = "saved.rsp") {
        Ras->FileName = Dir.File(name);
        Ras->SaveRas();
        return ReadFile(Dir.File(name));
    }
    std::string SaveError(const std::string& path) {
        Ras->FileName = path;
        return ErrorOf([&] { Ras->SaveRas(); });
    }
    std::string LoadError(const std::string& path) {
        return ErrorOf([&] { Ras->LoadRas(path); });
    }
};

// ---- saving --------------------------------------------------------------------------

TEST_F(RspSafety, LinkPlantedUnderATemporaryNameIsNeverWrittenThrough) {
    WriteFile(Dir.File("victim"), "precious");
    // The name an older version used, and the names of a similar scheme.
    fs::create_symlink(Dir.File("victim"), Dir.File("x.rsp.tmp~"));
    fs::create_symlink(Dir.File("victim"), Dir.File(".x.rsp.tmp"));
    Ras->FileName = Dir.File("x.rsp");
    Ras->SaveRas();
    Ras->SaveRas();
    EXPECT_EQ(ReadFile(Dir.File("victim")), "precious");
    EXPECT_TRUE(fs::is_symlink(Dir.File("x.rsp.tmp~")));
    // Nothing is left over beside the saved file.
    EXPECT_EQ(Entries(Dir.Path), (std::vector<std::string>{".x.rsp.tmp", "victim", "x.rsp",
                                                           "x.rsp.bak", "x.rsp.tmp~"}));
    EXPECT_EQ(ReadFile(Dir.File("x.rsp")).substr(0, 10), RspHeaderNew().substr(0, 10));
}

// Two saves of different schedules to one file at the same time: the file
// ends up as one of them whole, never a blend of both.
TEST_F(RspSafety, SavesToOneFileAtOnceNeverBlend) {
    auto other = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*other, TinyInstance(9));
    other->FileName = Dir.File("b.rsp");
    other->SaveRas();
    const std::string a = Body(Saved("a.rsp"));
    const std::string b = Body(ReadFile(Dir.File("b.rsp")));
    ASSERT_NE(a, b);
    Ras->FileName = other->FileName = Dir.File("both.rsp");
    auto saveTimes = [](TRaspisaniy* r) {
        for (int i = 0; i < 20; ++i)
            r->SaveRas();
    };
    std::thread t1(saveTimes, Ras.get());
    std::thread t2(saveTimes, other.get());
    t1.join();
    t2.join();
    const std::string both = Body(ReadFile(Dir.File("both.rsp")));
    EXPECT_TRUE(both == a || both == b);
    EXPECT_EQ(Entries(Dir.Path),
              (std::vector<std::string>{"a.rsp", "b.rsp", "both.rsp", "both.rsp.bak"}));
    const std::string backup = Body(ReadFile(Dir.File("both.rsp.bak")));
    EXPECT_TRUE(backup == a || backup == b);
}

TEST_F(RspSafety, SpecialTargetsAreRefusedAndStayWhatTheyWere) {
    ASSERT_EQ(mkfifo(Dir.File("pipe.rsp").c_str(), 0644), 0);
    fs::create_directory(Dir.File("folder.rsp"));
    const std::string pipe = SaveError(Dir.File("pipe.rsp"));
    EXPECT_NE(pipe.find(Dir.File("pipe.rsp")), std::string::npos) << pipe;
    EXPECT_NE(pipe.find("не обычный файл"), std::string::npos) << pipe;
    EXPECT_TRUE(fs::is_fifo(Dir.File("pipe.rsp")));
    const std::string folder = SaveError(Dir.File("folder.rsp"));
    EXPECT_NE(folder.find(Dir.File("folder.rsp")), std::string::npos) << folder;
    EXPECT_NE(folder.find("это папка"), std::string::npos) << folder;
    EXPECT_TRUE(fs::is_directory(Dir.File("folder.rsp")));
    // A link to a special file is refused as the file itself.
    fs::create_symlink("pipe.rsp", Dir.File("to_pipe.rsp"));
    EXPECT_NE(SaveError(Dir.File("to_pipe.rsp")).find("не обычный файл"), std::string::npos);
    EXPECT_EQ(Entries(Dir.Path),
              (std::vector<std::string>{"folder.rsp", "pipe.rsp", "to_pipe.rsp"}));
}

TEST_F(RspSafety, SaveThroughALinkWritesTheFileItPointsToAndKeepsTheLink) {
    fs::create_directory(Dir.File("real"));
    WriteFile(Dir.File("real/a.rsp"), "old");
    fs::create_symlink("real/a.rsp", Dir.File("rel.rsp"));          // relative
    fs::create_symlink(Dir.File("rel.rsp"), Dir.File("chain.rsp")); // a link to a link
    fs::create_symlink("real/new.rsp", Dir.File("dangling.rsp"));   // to a file not yet there
    for (const char* name : {"rel.rsp", "chain.rsp", "dangling.rsp"}) {
        SCOPED_TRACE(name);
        const std::string data = Saved(name);
        EXPECT_TRUE(fs::is_symlink(Dir.File(name)));
        EXPECT_EQ(data.substr(0, 10), RspHeaderNew().substr(0, 10));
    }
    EXPECT_EQ(ReadFile(Dir.File("real/a.rsp")), ReadFile(Dir.File("chain.rsp")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Dir.File("real/new.rsp"))));
    // The backups lie beside the files written, not beside the links.
    EXPECT_EQ(Entries(Dir.File("real")),
              (std::vector<std::string>{"a.rsp", "a.rsp.bak", "new.rsp"}));
}

TEST_F(RspSafety, SaveKeepsThePermissionBitsOfTheFile) {
    WriteFile(Dir.File("p.rsp"), "old");
    for (const mode_t mode : {0604, 0640, 0600}) {
        ASSERT_EQ(chmod(Dir.File("p.rsp").c_str(), mode), 0);
        Saved("p.rsp");
        struct stat st {};
        ASSERT_EQ(stat(Dir.File("p.rsp").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST_F(RspSafety, FileWithTheLongestPossibleNameSaves) {
    const std::string name = std::string(251, 'a') + ".rsp"; // 255 bytes, the most a name has
    const std::string first = Saved(name);
    EXPECT_FALSE(first.empty());
    Saved(name); // over the existing file; a backup name would be too long
    EXPECT_EQ(Entries(Dir.Path), std::vector<std::string>{name});
    // A long Cyrillic name, cut on a character boundary in the temporary name.
    std::string cyr = "x";
    for (int i = 0; i < 100; ++i)
        cyr += "Ж";
    cyr += ".rsp";
    Saved(cyr);
    EXPECT_EQ(Entries(Dir.Path).size(), 2u);
}

TEST_F(RspSafety, FailedSaveNamesTheFileAndTheReasonInRussian) {
    const std::string missing = SaveError(Dir.File("no/such/folder/x.rsp"));
    EXPECT_NE(missing.find(Dir.File("no/such/folder/x.rsp")), std::string::npos) << missing;
    EXPECT_NE(missing.find("нет такого файла или папки"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("No such"), std::string::npos) << missing;

    WriteFile(Dir.File("file"), "x");
    const std::string notDir = SaveError(Dir.File("file/x.rsp"));
    EXPECT_NE(notDir.find("не является папкой"), std::string::npos) << notDir;

    if (geteuid() != 0) { // the superuser writes anywhere
        fs::create_directory(Dir.File("ro"));
        WriteFile(Dir.File("ro/keep.rsp"), "old");
        chmod(Dir.File("ro").c_str(), 0555);
        const std::string denied = SaveError(Dir.File("ro/keep.rsp"));
        chmod(Dir.File("ro").c_str(), 0755);
        EXPECT_NE(denied.find(Dir.File("ro/keep.rsp")), std::string::npos) << denied;
        EXPECT_NE(denied.find("нет прав доступа"), std::string::npos) << denied;
        EXPECT_EQ(denied.find("Permission"), std::string::npos) << denied;
        EXPECT_EQ(ReadFile(Dir.File("ro/keep.rsp")), "old");
    }
}

// ---- the backup of the previous file ----------------------------------------------------

// Each save keeps the file it replaces as "<name>.bak", one generation.
TEST_F(RspSafety, SaveKeepsThePreviousFileAsBak) {
    const std::string path = Dir.File("b.rsp");
    const std::string bak = BackupPathOf(path);
    EXPECT_EQ(bak, path + ".bak");
    WriteFile(path, "first");
    Saved("b.rsp");
    EXPECT_EQ(ReadFile(bak), "first");
    EXPECT_EQ(ReadFile(path).substr(0, 10), RspHeaderNew().substr(0, 10));
    WriteFile(path, "second");
    Saved("b.rsp");
    EXPECT_EQ(ReadFile(bak), "second"); // one generation: "first" is gone
    // A new file has no backup yet.
    Saved("new.rsp");
    EXPECT_FALSE(fs::exists(Dir.File("new.rsp.bak")));
    EXPECT_EQ(Entries(Dir.Path), (std::vector<std::string>{"b.rsp", "b.rsp.bak", "new.rsp"}));
}

// A save that fails leaves both the old file and the old backup.
TEST_F(RspSafety, FailedSaveLeavesTheFileAndItsBackup) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes anywhere";
    fs::create_directory(Dir.File("ro"));
    WriteFile(Dir.File("ro/k.rsp"), "old");
    WriteFile(Dir.File("ro/k.rsp.bak"), "older");
    chmod(Dir.File("ro").c_str(), 0555);
    const std::string err = SaveError(Dir.File("ro/k.rsp"));
    chmod(Dir.File("ro").c_str(), 0755);
    EXPECT_NE(err.find("нет прав доступа"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(Dir.File("ro/k.rsp")), "old");
    EXPECT_EQ(ReadFile(Dir.File("ro/k.rsp.bak")), "older");
    EXPECT_EQ(Entries(Dir.File("ro")), (std::vector<std::string>{"k.rsp", "k.rsp.bak"}));
}

// A link planted under the backup's name is replaced, never written through.
TEST_F(RspSafety, BackupNameIsNeverWrittenThrough) {
    WriteFile(Dir.File("victim"), "precious");
    WriteFile(Dir.File("l.rsp"), "old");
    fs::create_symlink(Dir.File("victim"), Dir.File("l.rsp.bak"));
    Saved("l.rsp");
    EXPECT_EQ(ReadFile(Dir.File("victim")), "precious");
    EXPECT_FALSE(fs::is_symlink(Dir.File("l.rsp.bak")));
    EXPECT_EQ(ReadFile(Dir.File("l.rsp.bak")), "old");
    EXPECT_EQ(Entries(Dir.Path), (std::vector<std::string>{"l.rsp", "l.rsp.bak", "victim"}));
}

// Something under the backup's name that is neither a file nor a link would
// stay there, and the old contents would go without a backup: the save is
// refused, saying why, and the old file, the thing in the way and the folder
// stay as they were.
TEST_F(RspSafety, ABackupThatIsNoFileRefusesTheSave) {
    fs::create_directory(Dir.File("d.rsp.bak"));
    WriteFile(Dir.File("d.rsp.bak/inside"), "kept");
    ASSERT_EQ(mkfifo(Dir.File("p.rsp.bak").c_str(), 0644), 0);
    const struct {
        const char* Name;
        const char* Reason;
    } cases[] = {{"d.rsp", "это папка, а не файл"}, {"p.rsp", "это канал (FIFO)"}};
    for (const auto& c : cases) {
        const std::string path = Dir.File(c.Name);
        WriteFile(path, "old");
        const std::string err = SaveError(path);
        EXPECT_EQ(err.rfind("Не удалось записать файл - " + path + ": его резервная копия " +
                                BackupPathOf(path) + " - " + c.Reason,
                            0),
                  0u)
            << err;
        EXPECT_NE(err.find("Файл не изменён"), std::string::npos) << err;
        EXPECT_EQ(ReadFile(path), "old");
    }
    EXPECT_EQ(ReadFile(Dir.File("d.rsp.bak/inside")), "kept");
    EXPECT_EQ(Entries(Dir.Path),
              (std::vector<std::string>{"d.rsp", "d.rsp.bak", "p.rsp", "p.rsp.bak"}));
    // Once the way is clear the save goes through and keeps its backup.
    fs::remove_all(Dir.File("d.rsp.bak"));
    Saved("d.rsp");
    EXPECT_EQ(ReadFile(Dir.File("d.rsp.bak")), "old");
}

// ---- reading -------------------------------------------------------------------------

std::string WithLineEnds(const std::string& crlf, const std::string& end) {
    std::string out;
    size_t pos = 0;
    for (size_t at; (at = crlf.find("\r\n", pos)) != std::string::npos; pos = at + 2)
        out += crlf.substr(pos, at - pos) + end;
    return out + crlf.substr(pos);
}

TEST_F(RspSafety, LinesEndingInCrLfOrCrAloneReadTheSame) {
    const std::string crlf = Saved("orig.rsp");
    for (const char* end : {"\n", "\r"}) {
        SCOPED_TRACE(end[0] == '\n' ? "LF" : "CR");
        WriteFile(Dir.File("other.rsp"), WithLineEnds(crlf, end));
        auto other = std::make_unique<TRaspisaniy>();
        other->LoadRas(Dir.File("other.rsp"));
        other->FileName = Dir.File("again.rsp");
        other->SaveRas();
        EXPECT_EQ(other->ZanCount(), Ras->ZanCount());
        EXPECT_EQ(other->LoadedVersion, 16);
        EXPECT_EQ(Body(ReadFile(Dir.File("again.rsp"))), Body(crlf));
    }
}

TEST_F(RspSafety, FileThatEndsEarlyLoadsWithAWarningNamingTheLine) {
    const std::string full = Saved("full.rsp");
    Host.YesNoCancelAnswers = {TAnswer::No};
    Ras->LoadRas(Dir.File("full.rsp"));
    EXPECT_TRUE(Host.Warnings.empty()) << Host.Warnings[0];

    // Cut after the 20th line: a lesson's data stops half-way.
    size_t pos = 0;
    for (int i = 0; i < 20; ++i)
        pos = full.find("\r\n", pos) + 2;
    WriteFile(Dir.File("cut.rsp"), full.substr(0, pos));
    auto other = std::make_unique<TRaspisaniy>();
    other->SetHost(&Host);
    other->LoadRas(Dir.File("cut.rsp"));
    ASSERT_EQ(Host.Warnings.size(), 1u);
    EXPECT_NE(Host.Warnings[0].find(Dir.File("cut.rsp")), std::string::npos) << Host.Warnings[0];
    EXPECT_NE(Host.Warnings[0].find("строке 20"), std::string::npos) << Host.Warnings[0];
    EXPECT_EQ(other->ZanCount(), Ras->ZanCount()); // the count was read, the lessons are empty
    EXPECT_EQ(other->GrCount, 0);
}

TEST_F(RspSafety, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo(Dir.File("pipe.rsp").c_str(), 0644), 0);
    fs::create_directory(Dir.File("folder.rsp"));
    const int count = Ras->ZanCount();
    Host.YesNoCancelAnswers = {TAnswer::No, TAnswer::No};
    // A FIFO without a writer must not block the load.
    const std::string pipe = LoadError(Dir.File("pipe.rsp"));
    EXPECT_NE(pipe.find(Dir.File("pipe.rsp")), std::string::npos) << pipe;
    EXPECT_NE(pipe.find("не обычный файл"), std::string::npos) << pipe;
    const std::string folder = LoadError(Dir.File("folder.rsp"));
    EXPECT_NE(folder.find("это папка"), std::string::npos) << folder;
    EXPECT_EQ(Ras->ZanCount(), count);
    EXPECT_EQ(Host.BusyDepth, 0);
}

TEST_F(RspSafety, FileFarLargerThanAnyScheduleIsRefusedUnread) {
    // Sparse: 257 MB that occupy no disk; a valid header, then nothing but zeros.
    WriteFile(Dir.File("huge.rsp"), RspHeaderNew() + "\r\n16\r\n");
    ASSERT_EQ(truncate(Dir.File("huge.rsp").c_str(), 257LL * 1024 * 1024), 0);
    Host.YesNoCancelAnswers = {TAnswer::No};
    const std::string huge = LoadError(Dir.File("huge.rsp"));
    EXPECT_NE(huge.find(Dir.File("huge.rsp")), std::string::npos) << huge;
    EXPECT_NE(huge.find("слишком велик"), std::string::npos) << huge;
    EXPECT_NE(huge.find("256 МБ"), std::string::npos) << huge;
}

std::string Header() {
    return RspHeaderNew() + "\r\n16\r\n 1.0E+0000\r\n";
}

// One main lesson with the given number, hours and start; everything after it
// follows the empty schedule's layout far enough for the load to read it.
std::string OneLesson(const std::string& num, const std::string& hours) {
    return Header() + "1\r\n" + Cp("ИС-11") + "\r\n" + Cp("Мат") + "\r\n" + num + "\r\n" + hours +
           "\r\n" + Cp("Зан") +
           "\r\n\r\n\r\n1\r\n101\r\n-1\r\n-1\r\n-1\r\n0\r\n0\r\n0\r\n1\r\n0\r\n" + Cp("Зан") +
           "\r\n" + Cp("Обычное занятие") + "\r\n";
}

// A week whose Monday has the given working hours (line 14).
std::string OneWeek(const std::string& mondayWH) {
    std::string s = Header() + "0\r\n0\r\n1\r\n0\r\n" + Cp("Зан") + "\r\n" + Cp("Зан") +
                    "\r\n1\r\n" + "5\r\n8\r\n";
    for (int d = 1; d <= 7; ++d)
        s += "1\r\n" + (d == 1 ? mondayWH : std::string("8")) + "\r\n 1.0E+0000\r\n";
    return s;
}

struct TBadValue {
    const char* Name;
    std::string Data;
    const char* MessagePart;
};

class BadValues : public RspSafety, public ::testing::WithParamInterface<TBadValue> {};

TEST_P(BadValues, AreRefusedWithTheLineAndLeaveTheDocument) {
    const auto c = GetParam();
    const std::string before = Saved("before.rsp");
    Host.YesNoCancelAnswers = {TAnswer::No};
    WriteFile(Dir.File("bad.rsp"), c.Data);
    const std::string msg = LoadError(Dir.File("bad.rsp"));
    EXPECT_NE(msg.find(c.MessagePart), std::string::npos) << msg;
    EXPECT_EQ(msg.find('\r'), std::string::npos);
    EXPECT_EQ(msg.find('\x1b'), std::string::npos);
    EXPECT_EQ(Body(Saved("after.rsp")), Body(before));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadValues,
    ::testing::Values(
        TBadValue{"plus minus count", Header() + "+-1\r\n", "строка 4: ожидалось целое число"},
        TBadValue{"plus plus count", Header() + "++1\r\n", "строка 4"},
        TBadValue{"plus minus real", RspHeaderNew() + "\r\n16\r\n+-1.0\r\n", "строка 3"},
        TBadValue{"nul in number",
                  Header() + std::string("12\0"
                                         "3\r\n",
                                         6),
                  "прочитано \"12\\x003\""},
        TBadValue{"escape in number", Header() + "\x1b[2J\r\n", "прочитано \"\\x1B[2J\""},
        TBadValue{"tab in number", Header() + "1\t2\r\n", "прочитано \"1\\t2\""},
        TBadValue{"day of int max hours", OneWeek("2147483647"),
                  "строка 14: число рабочих часов дня 2147483647, а допустимо от 0 до 24"},
        TBadValue{"day of 25 hours", OneWeek("25"), "строка 14"},
        TBadValue{"day of negative hours", OneWeek("-1"), "строка 14"},
        TBadValue{"lesson of int max hours", OneLesson("1", "2147483647"),
                  "строка 8: продолжительность занятия в часах 2147483647"},
        TBadValue{"lesson of negative hours", OneLesson("1", "-2147483648"), "строка 8"}),
    [](const auto& info) {
        std::string n = info.param.Name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(RspSafety, ExtremeValuesTheModelHoldsStillLoad) {
    Host.YesNoCancelAnswers = {TAnswer::No, TAnswer::No, TAnswer::No};
    WriteFile(Dir.File("a.rsp"), OneWeek("24"));
    Ras->LoadRas(Dir.File("a.rsp"));
    EXPECT_EQ(Ras->Ned[1].Days[1].WH, 24);
    WriteFile(Dir.File("b.rsp"), OneLesson("-2147483648", std::to_string(MaxLessonHours)));
    Ras->LoadRas(Dir.File("b.rsp"));
    ASSERT_EQ(Ras->ZanCount(), 1);
    EXPECT_EQ(Ras->Zan[1].Num, INT_MIN);
    EXPECT_EQ(Ras->Zan[1].Hours, MaxLessonHours);
    WriteFile(Dir.File("c.rsp"), OneLesson("+2147483647", " 0 "));
    Ras->LoadRas(Dir.File("c.rsp"));
    EXPECT_EQ(Ras->Zan[1].Num, INT_MAX);
}

TEST_F(RspSafety, CurriculumSummaryOfHugeSubjectsDoesNotWrap) {
    Ras->InitRas();
    Ras->Typical = true;
    TGrRec g;
    g.Name = Cp("ИС-11");
    Ras->AddGr(g);
    for (int i = 0; i < 3; ++i) {
        TPredRec p;
        p.Gr = g.Name;
        p.Kod = Cp("П") + std::to_string(i);
        p.Ned = INT_MAX; // weeks as a damaged file may give them
        Ras->AddPred(p);
        TZanRec z;
        z.Gr = g.Name;
        z.Pred = p.Kod;
        z.Num = 1;
        z.Pg = 1;
        z.Hours = MaxLessonHours;
        Ras->SetZan(z);
    }
    const TGrUpSum s = Ras->GrUpSum(Cp("ИС-11"));
    EXPECT_EQ(s.HourZan, INT_MAX);
    EXPECT_EQ(s.HourAll, INT_MAX);
    EXPECT_EQ(s.HourZanPg, 3 * MaxLessonHours);
}

} // namespace

namespace {

TEST(GridTotals, WeekLimitsOfAnySizeSumWithoutWrapping) {
    auto r = std::make_unique<TRaspisaniy>();
    r->NedCount = 3;
    for (int n = 1; n <= 3; ++n) {
        r->Ned[n] = r->Ned[1];
        r->Ned[n].AH = INT_MIN;
    }
    r->RecalcSetka();
    EXPECT_EQ(r->AllAH, INT_MIN);
    EXPECT_EQ(r->AllWH, 3 * 48);
}

TEST(SystemErrors, ReasonsAreRussian) {
    for (const int err : {EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP, ENOSPC,
                          EDQUOT, EROFS, EFBIG, EIO, EMFILE, EBUSY, EEXIST, EXDEV, ENXIO}) {
        const std::string text = SystemErrorText(err);
        SCOPED_TRACE(text);
        // Cyrillic letters are two bytes in UTF-8, starting with 0xD0 or 0xD1.
        EXPECT_NE(text.find('\xD0'), std::string::npos);
        EXPECT_EQ(text.find(std::strerror(err)), std::string::npos);
    }
    EXPECT_EQ(SystemErrorText(EACCES), "нет прав доступа");
    EXPECT_EQ(SystemErrorText(ENOSPC), "нет места на диске");
    EXPECT_EQ(SystemErrorText(EROFS), "диск доступен только для чтения");
}

} // namespace
