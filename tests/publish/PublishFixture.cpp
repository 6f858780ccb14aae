/*
 * Builds sample schedules, saves them with the tool's settings in a temporary folder, and reads
 * back what was published. A test creates a TTempFolder first, fills a TRaspisaniy with one of the
 * Build functions and hands both to SaveTo. UseSettings redirects QSettings for the whole process,
 * so it has to run before the code that reads the settings. After publishing, StemOf finds a page
 * by its prefix, and ShellQuote, ChromiumCommand and RunProgram together form a command line, run
 * it and collect its output.
 */
#include "PublishFixture.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "support/RasBuilder.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void AddType(TRaspisaniy& ras, const std::string& alias, const std::string& name) {
    TTypeZanRec t;
    t.Alias = Cp(alias);
    t.Name = Cp(name);
    // The counter is raised before it serves as the index, so a count of 0 puts the first type at
    // index 1, and TZCount remains the index of the last type filled.
    ras.TypeZan[static_cast<size_t>(++ras.TZCount)] = t;
}

} // namespace

void BuildHostileSchedule(TRaspisaniy& ras) {
    TRasBuilder b(ras);
    // 1 September 2026 is a Tuesday, while the published weeks count from Monday 31 August, so
    // Time {1, 1, 1} lies one day before this date.
    b.New(false).Grid(2, 6, 8, 8, 48).StartDate(DateFromCivil(2026, 9, 1));
    AddType(ras, "Л&", "Лекция <лек>");
    b.Group({.Name = HostileGroup, .SuzName = "Группа \"кавычки\" & <теги>"})
        .Group({.Name = "ИС-11", .SuzName = "Информационные системы"});
    b.Teacher({.Kod = "P1", .Fam = HostileTeacher, .Imya = "Анна", .Otch = "Юрьевна"})
        .Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Иван"});
    b.Room({.Kod = HostileRoom, .Name = "Зал \"А\"; 1,2"}).Room({.Kod = "101"});
    b.Subject({.Gr = HostileGroup, .Kod = "ФИЗ", .Name = HostileSubject, .Ned = 2})
        .Subject({.Gr = HostileGroup, .Kod = "МАТ", .Name = "Математика", .Ned = 2})
        .Subject({.Gr = "ИС-11", .Kod = "ФИЗ", .Name = "Физика", .Ned = 2});
    b.Stream({.Name = "П,1;\\", .Alias = "П1", .Prep = "P1"});
    b.Place({.Gr = HostileGroup,
             .Pred = "ФИЗ",
             .Num = 1,
             .Prep = "P1",
             .Aud = HostileRoom,
             .Time = {1, 1, 1},
             .Hours = 2,
             .Potok = "П,1;\\",
             .TZ = "Л&"});
    // Time, teacher, room and stream repeat those of the lesson above, which makes the two one
    // joint lesson; change them in both places together.
    b.Place({.Gr = "ИС-11",
             .Pred = "ФИЗ",
             .Num = 1,
             .Prep = "P1",
             .Aud = HostileRoom,
             .Time = {1, 1, 1},
             .Hours = 2,
             .Potok = "П,1;\\",
             .TZ = "Л&"});
    b.Place({.Gr = HostileGroup,
             .Pred = "МАТ",
             .Num = 1,
             .Prep = "P2",
             .Aud = "101",
             .Time = {1, 3, 4}});
    b.Place({.Gr = HostileGroup,
             .Pred = "МАТ",
             .Num = 2,
             .Prep = "P2",
             .Aud = "101",
             .Time = {2, 2, 8}});
}

void BuildTypicalSchedule(TRaspisaniy& ras) {
    TRasBuilder b(ras);
    b.New(true).Grid(2, 6, 8, 8, 48).StartDate(DateFromCivil(2026, 9, 1));
    b.Group("ТП-1").Teacher({.Kod = "P1", .Fam = "Сидоров", .Imya = "Олег"}).Room({.Kod = "201"});
    b.Subject({.Gr = "ТП-1", .Kod = "МАТ", .Name = "Математика", .Ned = 8})
        .Subject({.Gr = "ТП-1", .Kod = "ФИЗ", .Name = "Физика", .Ned = 34});
    b.Place({.Gr = "ТП-1", .Pred = "МАТ", .Num = 1, .Prep = "P1", .Aud = "201", .Time = {1, 2, 3}});
    b.Place({.Gr = "ТП-1", .Pred = "ФИЗ", .Num = 1, .Prep = "P1", .Aud = "201", .Time = {2, 5, 1}});
}

void BuildChangedSchedule(TRaspisaniy& ras, bool withChanges) {
    TRasBuilder b(ras);
    b.New(false).Grid(2, 6, 8, 8, 48).StartDate(DateFromCivil(2026, 9, 1));
    b.Group({.Name = "ИС-11"});
    b.Teacher({.Kod = "P1", .Fam = "Иванов", .Imya = "Иван"})
        .Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Пётр"})
        .Teacher({.Kod = "P3", .Fam = "Сидоров", .Imya = "Олег"});
    b.Room({.Kod = "101"}).Room({.Kod = "202"});
    b.Subject({.Gr = "ИС-11", .Kod = "МАТ", .Name = "Математика", .Ned = 2})
        .Subject({.Gr = "ИС-11", .Kod = "ФИЗ", .Name = "Физика", .Ned = 2});
    const TTimePos times[4] = {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {2, 1, 1}};
    for (int n = 1; n <= 4; ++n)
        b.Place({.Gr = "ИС-11",
                 .Pred = "МАТ",
                 .Num = n,
                 .Prep = "P1",
                 .Aud = "101",
                 .Time = times[n - 1]});
    b.Place(
        {.Gr = "ИС-11", .Pred = "ФИЗ", .Num = 1, .Prep = "P2", .Aud = "202", .Time = {1, 1, 2}});
    if (!withChanges)
        return;
    const int monday = static_cast<int>(DateFromCivil(2026, 8, 31));
    TChanges& c = ras.Constraints.Changes;
    // The absence covers its last day, Wednesday 2 September. The lesson moved to Thursday and the
    // fourth one on 7 September fall after it and stay with P1.
    c.Absences.push_back({Cp("P1"), monday, monday + 2, 0, Cp("болезнь")});
    const auto lesson = [](int num) { return TLessonKey{Cp("ИС-11"), Cp("МАТ"), num, 1}; };
    c.Set(lesson(1), monday, {.Prep = Cp("P3"), .Aud = Cp("202")});
    c.Set(lesson(2), monday + 1, {.Cancelled = true, .Note = Cp("экскурсия")});
    // A change is filed under the planned date, and NewDate and Hour say where the lesson goes:
    // lesson 3 is filed under 2 September and held on 3 September at hour 3.
    c.Set(lesson(3), monday + 2, {.Hour = 3, .NewDate = monday + 3});
}

TTempFolder::TTempFolder() {
    std::random_device rd;
    Path = fs::temp_directory_path() / ("tavrilo-publish-" + std::to_string(rd()));
    fs::create_directories(Path);
}

TTempFolder::~TTempFolder() {
    std::error_code ec;
    // Rights come back before the removal, because a folder left read-only could not be emptied.
    // The error_code overloads keep file errors from throwing out of the destructor.
    fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator enters a subfolder only on its next step, so the rights added in the loop body
    // are in place by then.
    for (const auto& e : fs::recursive_directory_iterator(Path, ec))
        if (e.is_directory(ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Path, ec);
}

std::string SaveTo(TRaspisaniy& ras, const TTempFolder& folder, const std::string& name) {
    ras.FileName = (folder.Path / name).string();
    ras.SaveRas();
    return ras.FileName;
}

void UseSettings(const TTempFolder& folder, const std::vector<std::string>& bellsLines) {
    const fs::path dir = folder.Path / "config";
    fs::create_directories(dir / "tavrilo");
    std::ofstream ini(dir / "tavrilo" / "tavrilo.ini");
    if (!bellsLines.empty()) {
        ini << "[Bells]\n";
        for (const std::string& line : bellsLines)
            ini << line << "\n";
    }
    // Closing flushes the lines to disk before the tool, which runs in this same process, opens
    // the file.
    ini.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dir));
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string StemOf(const fs::path& site, const std::string& prefix) {
    // FilesIn sorts the names, so with several matches the first in byte order wins. The size test
    // keeps the unsigned subtraction from wrapping on names shorter than the ending.
    for (const std::string& name : FilesIn(site))
        if (name.rfind(prefix, 0) == 0 && name.size() > 5 &&
            name.compare(name.size() - 5, 5, ".html") == 0)
            return name.substr(0, name.size() - 5);
    ADD_FAILURE() << "no page " << prefix << " in " << site;
    return "";
}

std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    // Single quotes cannot hold a single quote, so it closes the string, adds an escaped one and
    // opens the string again: a'b becomes 'a'\''b'.
    for (const char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string RunProgram(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0)
        out.append(buf.data(), n);
    const int rc = pclose(pipe);
    // A program ended by a signal gives -1. When popen fails, *status keeps the caller's value, so
    // callers set it to -1 beforehand.
    if (status != nullptr)
        *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

std::string ChromiumCommand(const fs::path& profileDir, int width, int height) {
    // Without --allow-file-access-from-files, a page opened from disk could not read the document
    // of another file in its frame, which the browser probe does.
    std::string cmd = "chromium --headless --disable-gpu --no-first-run "
                      "--disable-background-networking --disable-component-update --disable-sync "
                      "--hide-scrollbars --allow-file-access-from-files --user-data-dir=" +
                      ShellQuote(profileDir.string()) + " --window-size=" + std::to_string(width) +
                      "," + std::to_string(height);
    if (geteuid() == 0)
        cmd += " --no-sandbox";
    return cmd;
}
