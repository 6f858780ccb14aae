// The published calendar feeds read back by python3-icalendar: how many
// events, when, how they repeat, and that every text survives its escaping.

#include "PublishFixture.h"

#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TEvent {
    std::string Uid, Start, End, Offset, Zone;
    int Interval = 0, Count = 0;
    std::string Summary, Location, Description;
};

struct TFeed {
    std::vector<std::string> Zones;
    std::vector<TEvent> Events; // by start
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, '\t');)
        parts.push_back(part);
    return parts;
}

TFeed ReadFeed(const fs::path& ics) {
    int status = -1;
    const std::string out = RunProgram(
        "/usr/bin/python3 " + ShellQuote(TAVRILO_SOURCE_DIR "/tests/publish/ics_events.py") + " " +
            ShellQuote(ics.string()),
        &status);
    EXPECT_EQ(status, 0) << "python3-icalendar did not read " << ics;
    TFeed feed;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> p = Split(line);
        if (p.size() == 2 && p[0] == "ZONE")
            feed.Zones.push_back(p[1]);
        else if (p.size() >= 10 && p[0] == "EVENT")
            feed.Events.push_back({p[1], p[2], p[3], p[4], p[5], std::stoi(p[6]), std::stoi(p[7]),
                                   p[8], p[9], p.size() > 10 ? p[10] : ""});
    }
    std::sort(feed.Events.begin(), feed.Events.end(),
              [](const TEvent& a, const TEvent& b) { return a.Start < b.Start; });
    return feed;
}

// Publishes the schedule with the bells lines into TMP/site.
fs::path Publish(TRaspisaniy& ras, const TTempFolder& tmp, const std::vector<std::string>& bells,
                 const std::vector<std::string>& extra = {}) {
    UseSettings(tmp, bells);
    const fs::path out = tmp.Path / "site";
    std::vector<std::string> args = {"publish", SaveTo(ras, tmp, "s.rsp"), "-o", out.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const TCliRun r = RunTool(args);
    EXPECT_EQ(r.Code, 0) << r.Err;
    return out;
}

TEST(Feeds, AGroupHasOneEventPerLessonAtItsBellTimesWithItsTextsWhole) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const fs::path site = Publish(ras, tmp, {"TimeZone=Etc/UTC"});
    const TFeed feed = ReadFeed(site / (StemOf(site, "group-i-") + ".ics"));
    EXPECT_EQ(feed.Zones, std::vector<std::string>{"Etc/UTC"});
    ASSERT_EQ(feed.Events.size(), 3U);
    const TEvent& physics = feed.Events[0]; // (1,1,1), two hours
    EXPECT_EQ(physics.Start, "2026-08-31T08:30");
    EXPECT_EQ(physics.End, "2026-08-31T10:05");
    EXPECT_EQ(physics.Zone, "Etc/UTC");
    EXPECT_EQ(physics.Count, 1);
    // The schedule file keeps a name on one line: the line break is a blank.
    EXPECT_EQ(physics.Summary, "Физика <i>&amp; \"химия\" вторая строка (Лекция <лек>)");
    EXPECT_EQ(physics.Location, "<b>& (Зал \"А\"; 1,2)");
    EXPECT_NE(physics.Description.find("Преподаватель: O'Brien <script> А. Ю."), std::string::npos)
        << physics.Description;
    EXPECT_NE(physics.Description.find("Поток: П,1;\\"), std::string::npos) << physics.Description;
    EXPECT_EQ(feed.Events[1].Start, "2026-09-02T11:05"); // (1,3,4)
    EXPECT_EQ(feed.Events[1].End, "2026-09-02T11:50");
    EXPECT_EQ(feed.Events[2].Start, "2026-09-08T14:55"); // (2,2,8)
    EXPECT_EQ(feed.Events[2].End, "2026-09-08T15:40");
    EXPECT_EQ(feed.Events[2].Summary, "Математика (Обычное занятие)");
}

TEST(Feeds, ATeachersStreamLessonIsOneEventNamingEveryGroup) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const fs::path site = Publish(ras, tmp, {});
    const TFeed feed = ReadFeed(site / (StemOf(site, "teacher-p1-") + ".ics"));
    ASSERT_EQ(feed.Events.size(), 1U);
    EXPECT_NE(feed.Events[0].Summary.find(", <И&\">, ИС-11"), std::string::npos)
        << feed.Events[0].Summary;
    const TFeed room = ReadFeed(site / (StemOf(site, "room-b-") + ".ics"));
    EXPECT_EQ(room.Events.size(), 1U);
}

TEST(Feeds, ATypicalScheduleRepeatsEveryCycleForTheSubjectsWeeks) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildTypicalSchedule(ras);
    const fs::path site = Publish(ras, tmp, {"TimeZone=Europe/Moscow"});
    const TFeed feed = ReadFeed(site / (StemOf(site, "group-tp-1-") + ".ics"));
    EXPECT_EQ(feed.Zones, std::vector<std::string>{"Europe/Moscow"});
    ASSERT_EQ(feed.Events.size(), 2U);
    const TEvent& maths = feed.Events[0]; // (1,2,3): 8 weeks, 4 cycles of 2
    EXPECT_EQ(maths.Start, "2026-09-01T10:15");
    EXPECT_EQ(maths.End, "2026-09-01T11:00");
    EXPECT_EQ(maths.Offset, "+0300");
    EXPECT_EQ(maths.Interval, 2);
    EXPECT_EQ(maths.Count, 4);
    const TEvent& physics = feed.Events[1]; // (2,5,1): 34 weeks, 17 cycles
    EXPECT_EQ(physics.Start, "2026-09-11T08:30");
    EXPECT_EQ(physics.Interval, 2);
    EXPECT_EQ(physics.Count, 17);
}

TEST(Feeds, ThePeriodAskedForCutsTheRepetitions) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildTypicalSchedule(ras);
    const fs::path site = Publish(ras, tmp, {}, {"--from", "2026-09-14", "--to", "2026-10-31"});
    const TFeed feed = ReadFeed(site / (StemOf(site, "group-tp-1-") + ".ics"));
    ASSERT_EQ(feed.Events.size(), 2U);
    // Mathematics on 1.09, 15.09, 29.09, 13.10: the last three.
    EXPECT_EQ(feed.Events[0].Start, "2026-09-15T10:15");
    EXPECT_EQ(feed.Events[0].Count, 3);
    // Physics on 11.09, 25.09, 9.10, 23.10, 6.11, ...: 25.09 to 23.10.
    EXPECT_EQ(feed.Events[1].Start, "2026-09-25T08:30");
    EXPECT_EQ(feed.Events[1].Count, 3);
}

TEST(Feeds, TheBellsOfTheSettingsGiveTheTimes) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildTypicalSchedule(ras);
    const fs::path site =
        Publish(ras, tmp, {"Hour1=09:00-09:40", "Hour2=09:50-10:30", "Hour3=10:40-11:20"});
    const TFeed feed = ReadFeed(site / (StemOf(site, "room-201-") + ".ics"));
    ASSERT_EQ(feed.Events.size(), 2U);
    EXPECT_EQ(feed.Events[0].Start, "2026-09-01T10:40");
    EXPECT_EQ(feed.Events[0].End, "2026-09-01T11:20");
    EXPECT_EQ(feed.Events[1].Start, "2026-09-11T09:00");
}

} // namespace
