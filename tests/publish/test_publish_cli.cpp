// tavrilo-cli publish: what it writes, what it refuses, and that a second
// publication keeps the events' identities.

#include "PublishFixture.h"

#include "support/CliRun.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the publish command on saved schedules and checks its exit code, its messages and the files
// it leaves. The refusal tests expect code 2, a Russian message and an untouched target; the
// others read the pages and feeds back as raw text, so that escaping, folding and line ends are
// seen exactly as written. UidsOf collects the event identities of a feed, which lets a test
// compare two publications into the same folder. Settings are written before the tool runs in each
// test.
std::set<std::string> UidsOf(const std::string& ics) {
    std::set<std::string> uids;
    // The CR LF in front ties the match to the beginning of a line, so a text that merely contains
    // "UID:" is not taken for an identity.
    const std::regex uid("\r\nUID:([^\r]+)\r\n");
    for (auto it = std::sregex_iterator(ics.begin(), ics.end(), uid); it != std::sregex_iterator();
         ++it)
        uids.insert((*it)[1]);
    // A set holds each identity once, so its size is the number of distinct ones: two events
    // sharing a UID would make it too small.
    return uids;
}

// One refused run: Extra is added to the command line, Bells goes into the settings, and Message
// is a part of the expected error text. Name becomes part of the test's name, for which googletest
// accepts only letters, digits and underscores.
struct TBadCase {
    const char* Name;
    std::vector<std::string> Extra;
    std::vector<std::string> Bells;
    const char* Message;
};

class PublishRefusal : public testing::TestWithParam<TBadCase> {};

TEST_P(PublishRefusal, ExitsWithRussianMessageAndWritesNothing) {
    const TBadCase& c = GetParam();
    TTempFolder tmp;
    UseSettings(tmp, c.Bells);
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const std::string file = SaveTo(ras, tmp, "s.rsp");
    const fs::path out = tmp.Path / "site";
    std::vector<std::string> args = {"publish", file, "-o", out.string()};
    args.insert(args.end(), c.Extra.begin(), c.Extra.end());
    const TCliRun r = RunTool(args);
    EXPECT_EQ(r.Code, 2) << r.Err;
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    // The input has to be checked before the output folder is created, so a refused run leaves not
    // even an empty folder.
    EXPECT_FALSE(fs::exists(out));
}

// The schedule covers 31.08 to 13.09.2026, so the first two dates miss it by one day. In
// ToBeforeFrom both dates lie inside the period, which leaves their order as the only error;
// 2026-02-30 has the right form but is no day. The bells cases give only one or two hours, and a
// wrong line among them must be reported even though later hours are absent too. BellsTooFew shows
// that giving Hour1 does not fill the other hours from the built-in bells.
INSTANTIATE_TEST_SUITE_P(
    Input, PublishRefusal,
    testing::Values(
        TBadCase{"FromBeforePeriod", {"--from", "2026-08-30"}, {}, "вне периода расписания"},
        TBadCase{"ToAfterPeriod", {"--to", "2026-09-14"}, {}, "вне периода расписания"},
        TBadCase{"ToBeforeFrom", {"--from", "2026-09-10", "--to", "2026-09-05"}, {}, "раньше"},
        TBadCase{"NotADate", {"--from", "2026-02-30"}, {}, "не дата вида ГГГГ-ММ-ДД"},
        TBadCase{"BellsOverlap",
                 {},
                 {"Hour1=08:30-09:15", "Hour2=09:10-09:55"},
                 "2-й час начинается (09:10) раньше, чем кончается 1-й час (09:15)"},
        TBadCase{"BellsBackwards", {}, {"Hour1=09:15-08:30"}, "1-й час кончается (08:30)"},
        TBadCase{"BellsMalformed", {}, {"Hour1=8.30-9.15"}, "не в виде ЧЧ:ММ-ЧЧ:ММ"},
        TBadCase{"BellsTooFew", {}, {"Hour1=08:30-09:15"}, "нет времени для 2-го часа"},
        TBadCase{"UnknownZone", {}, {"TimeZone=Mars/Olympus"}, "Неизвестный часовой пояс"}),
    [](const testing::TestParamInfo<TBadCase>& info) { return std::string(info.param.Name); });

TEST(PublishCli, RefusesAnOutputThatIsAFile) {
    TTempFolder tmp;
    UseSettings(tmp, {});
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const std::string file = SaveTo(ras, tmp, "s.rsp");
    const fs::path out = tmp.Path / "index.html";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool runs.
    std::ofstream(out) << "mine";
    // Both the file itself and a path below it are tried; the second cannot be created because its
    // parent is not a folder.
    for (const fs::path& target : {out, out / "site"}) {
        const TCliRun r = RunTool({"publish", file, "-o", target.string()});
        EXPECT_EQ(r.Code, 2);
        EXPECT_NE(r.Err.find("не папка"), std::string::npos) << r.Err;
    }
    EXPECT_EQ(ReadText(out), "mine");
    // The full listing also catches temporary files left behind; "config" comes from UseSettings.
    EXPECT_EQ(FilesIn(tmp.Path), (std::vector<std::string>{"config", "index.html", "s.rsp"}));
}

TEST(PublishCli, RefusesAFolderThatCannotBeWritten) {
    // Permission bits do not hold root back, so the refusal could not be provoked.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    TTempFolder tmp;
    UseSettings(tmp, {});
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const std::string file = SaveTo(ras, tmp, "s.rsp");
    const fs::path out = tmp.Path / "locked";
    fs::create_directory(out);
    // Without write permission nothing can be created inside, while read and execute still let
    // FilesIn list the folder afterwards.
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
    const TCliRun r = RunTool({"publish", file, "-o", out.string()});
    EXPECT_EQ(r.Code, 2);
    EXPECT_NE(r.Err.find("нельзя записать"), std::string::npos) << r.Err;
    EXPECT_TRUE(FilesIn(out).empty());
}

TEST(PublishCli, WritesIndexAndAPageAndAFeedPerOwnerKeepingOtherFiles) {
    TTempFolder tmp;
    UseSettings(tmp, {});
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const std::string file = SaveTo(ras, tmp, "s.rsp");
    const fs::path out = tmp.Path / "site";
    fs::create_directory(out);
    std::ofstream(out / "notes.txt") << "kept";
    // This name is built like one of the tool's own pages, yet it belongs to no owner in the
    // schedule; publishing must leave it alone as well.
    std::ofstream(out / "group-old-00000000.html") << "kept too";
    const TCliRun r = RunTool({"publish", file, "-o", out.string(), "--title", "Колледж <&>"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The index is not counted: 2 groups, 2 teachers and 2 rooms make 6.
    EXPECT_NE(r.Out.find("Опубликовано страниц: 6"), std::string::npos) << r.Out;
    const std::vector<std::string> files = FilesIn(out);
    // index, notes, the old page, and 2 groups + 2 teachers + 2 rooms, page and feed each
    EXPECT_EQ(files.size(), 3U + 12U);
    EXPECT_EQ(ReadText(out / "notes.txt"), "kept");
    EXPECT_EQ(ReadText(out / "group-old-00000000.html"), "kept too");
    // Names in the schedule hold Cyrillic letters, quotes and angle brackets; none of these may
    // get into a file name, which also serves as a link.
    for (const std::string& name : files)
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._"),
                  std::string::npos)
            << name;
    const std::string index = ReadText(out / "index.html");
    EXPECT_NE(index.find("<h1>Колледж &lt;&amp;&gt;</h1>"), std::string::npos);
    EXPECT_NE(index.find("Период: 31.08.2026 – 13.09.2026"), std::string::npos);
    EXPECT_EQ(index.find("http"), std::string::npos) << "nothing from outside";
}

TEST(PublishCli, SchedulesTextsNeverReachTheMarkupUnescaped) {
    TTempFolder tmp;
    UseSettings(tmp, {});
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const fs::path out = tmp.Path / "site";
    ASSERT_EQ(RunTool({"publish", SaveTo(ras, tmp, "s.rsp"), "-o", out.string()}).Code, 0);
    for (const std::string& name : FilesIn(out)) {
        // Feeds are skipped because characters such as < and & stand there as they are; only
        // markup needs them escaped.
        if (name.find(".html") == std::string::npos)
            continue;
        const std::string html = ReadText(out / name);
        for (const std::string& raw : {HostileTeacher, std::string("<b>&"), std::string("<i>"),
                                       HostileGroup, std::string("<лек>")})
            EXPECT_EQ(html.find(raw), std::string::npos) << name << " holds " << raw;
        // The page's own script is the only one.
        EXPECT_EQ(html.find("<script>"), html.rfind("<script>")) << name;
    }
    // The checks above would also pass if the names were missing altogether, so here the escaped
    // forms must be present.
    const std::string group = ReadText(out / (StemOf(out, "group-i-") + ".html"));
    EXPECT_NE(group.find("Группа &lt;И&amp;&quot;&gt;"), std::string::npos);
    EXPECT_NE(group.find("O&#39;Brien &lt;script&gt; А. Ю."), std::string::npos);
}

TEST(PublishCli, ASecondPublicationKeepsTheUidsOfLessonsThatMoved) {
    TTempFolder tmp;
    UseSettings(tmp, {});
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const fs::path out = tmp.Path / "site";
    ASSERT_EQ(RunTool({"publish", SaveTo(ras, tmp, "s.rsp"), "-o", out.string()}).Code, 0);
    // The path is worked out once and read again after the second run, so the test also relies on
    // the group keeping its file name.
    const fs::path feed = out / (StemOf(out, "group-i-") + ".ics");
    const std::set<std::string> before = UidsOf(ReadText(feed));
    ASSERT_EQ(before.size(), 3U);

    // The mathematics lesson moves and a lesson is added in front of it in
    // the list: the old events keep their identities, one new one appears.
    TRasBuilder b(ras);
    // This is a copy of the stored lesson; the new time takes effect only when SetZan puts it
    // back.
    TZanRec moved = b.Stored(HostileGroup, "МАТ", 1, 1);
    moved.Time = {2, 4, 2};
    ras.SetZan(moved);
    b.Place({.Gr = HostileGroup,
             .Pred = "МАТ",
             .Num = 3,
             .Prep = "P2",
             .Aud = "101",
             .Time = {1, 5, 1}});
    ASSERT_EQ(RunTool({"publish", SaveTo(ras, tmp, "s.rsp"), "-o", out.string()}).Code, 0);
    const std::set<std::string> after = UidsOf(ReadText(feed));
    // Three old identities and one for the added lesson. Together with the loop below this means
    // that exactly one is new.
    EXPECT_EQ(after.size(), 4U);
    for (const std::string& uid : before)
        EXPECT_EQ(after.count(uid), 1U) << uid;
}

TEST(PublishCli, FeedLinesAreFoldedAtSeventyFiveOctetsWithCrLf) {
    TTempFolder tmp;
    UseSettings(tmp, {});
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const fs::path out = tmp.Path / "site";
    ASSERT_EQ(RunTool({"publish", SaveTo(ras, tmp, "s.rsp"), "-o", out.string()}).Code, 0);
    for (const std::string& name : FilesIn(out)) {
        if (name.find(".ics") == std::string::npos)
            continue;
        const std::string ics = ReadText(out / name);
        size_t pos = 0;
        while (pos < ics.size()) {
            const size_t end = ics.find("\r\n", pos);
            // This has to stop the test: with npos, pos = end + 2 would wrap round to 1 and the
            // loop would never finish.
            ASSERT_NE(end, std::string::npos) << name << ": a line without CR LF";
            // The limit counts octets, not letters, and leaves out the CR LF: a Cyrillic letter
            // takes two of the 75.
            EXPECT_LE(end - pos, 75U) << name << ": " << ics.substr(pos, end - pos);
            EXPECT_EQ(ics.substr(pos, end - pos).find('\n'), std::string::npos);
            // A continuation never starts inside a UTF-8 character.
            if (ics[pos] == ' ' && end > pos + 1) {
                // In UTF-8 the second and later bytes of a character have 10 as their top bits.
                // For "ж", D0 B6, the mask gives C0 for the first byte, which may follow a fold,
                // and 80 for the second, which may not.
                EXPECT_NE(static_cast<unsigned char>(ics[pos + 1]) & 0xC0U, 0x80U) << name;
            }
            pos = end + 2;
        }
    }
}

} // namespace
