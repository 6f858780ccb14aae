// The published calendar feeds read back by python3-icalendar: how many
// events, when, how they repeat, and that every text survives its escaping.

#include "PublishFixture.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "support/CliRun.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

// Publishes small schedules with the command-line tool and checks the calendar feeds it writes.
// Publish saves a schedule, runs the tool and returns the site folder; ReadFeed then has a Python
// script parse one feed and turns the tab-separated output into a TFeed. Its events are ordered by
// start, so the tests address them by index once they have asserted how many there are. The
// settings must be in place before the tool runs, and a test that compares two publications gives
// each a folder of its own.
struct TEvent {
    std::string Uid, Start, End, Offset, Zone;
    int Interval = 0, Count = 0;
    std::string Summary, Location, Description;
    std::string Status, Exdates, Sequence;
};

// Zones gets one entry per ZONE line of the script, so comparing it with a one-element list also
// proves that the feed names no second zone.
struct TFeed {
    std::vector<std::string> Zones;
    std::vector<TEvent> Events; // by start
};

// An empty field between two tabs is kept as an empty string, but one after the last tab is
// dropped: "a\t\tb" gives three parts, "a\t" only one. ReadFeed therefore treats the last fields
// of an event as optional.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, '\t');)
        parts.push_back(part);
    return parts;
}

// A failed script only marks the test as failed; the caller still gets whatever was read, possibly
// an empty feed. Assert the number of events before indexing into them.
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
        // The fields after EVENT fill TEvent by position, p[1] into Uid up to p[13] into Sequence,
        // so the members of TEvent must keep the order in which the script prints them. Lines of
        // another shape are skipped, and a repeat field that is not a number makes std::stoi
        // throw.
        const std::vector<std::string> p = Split(line);
        if (p.size() == 2 && p[0] == "ZONE")
            feed.Zones.push_back(p[1]);
        else if (p.size() >= 10 && p[0] == "EVENT")
            feed.Events.push_back({p[1], p[2], p[3], p[4], p[5], std::stoi(p[6]), std::stoi(p[7]),
                                   p[8], p[9], p.size() > 10 ? p[10] : "",
                                   p.size() > 11 ? p[11] : "", p.size() > 12 ? p[12] : "",
                                   p.size() > 13 ? p[13] : ""});
    }
    // Starts look like 2026-09-01T10:15, with fixed widths and the largest unit first, so
    // comparing them as text orders them by time. Events with equal starts may come out in either
    // order.
    std::sort(feed.Events.begin(), feed.Events.end(),
              [](const TEvent& a, const TEvent& b) { return a.Start < b.Start; });
    return feed;
}

// Publishes the schedule with the bells lines into TMP/site.
fs::path Publish(TRaspisaniy& ras, const TTempFolder& tmp, const std::vector<std::string>& bells,
                 const std::vector<std::string>& extra = {}) {
    // The bells lines are settings rather than arguments, so they have to be written before
    // RunTool starts the tool.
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
    // StemOf completes the prefix to the name of the published file, so the test need not know the
    // rest of it.
    const TFeed feed = ReadFeed(site / (StemOf(site, "group-i-") + ".ics"));
    EXPECT_EQ(feed.Zones, std::vector<std::string>{"Etc/UTC"});
    ASSERT_EQ(feed.Events.size(), 3U);
    // The period starts on Monday 31.08.2026, and a place is (week, day, hour). With no Hour lines
    // the built-in bells apply: the lesson runs from the start of hour 1, 08:30, to the end of
    // hour 2, 10:05, as one event and not two.
    const TEvent& physics = feed.Events[0]; // (1,1,1), two hours
    EXPECT_EQ(physics.Start, "2026-08-31T08:30");
    EXPECT_EQ(physics.End, "2026-08-31T10:05");
    EXPECT_EQ(physics.Zone, "Etc/UTC");
    EXPECT_EQ(physics.Count, 1);
    // The schedule file keeps a name on one line: the line break is a blank.
    EXPECT_EQ(physics.Summary, "Физика <i>&amp; \"химия\" вторая строка (Лекция <лек>)");
    // Comma and semicolon separate values in iCalendar text, so they come back in one piece only
    // if the feed escaped them.
    EXPECT_EQ(physics.Location, "<b>& (Зал \"А\"; 1,2)");
    EXPECT_NE(physics.Description.find("Преподаватель: O'Brien <script> А. Ю."), std::string::npos)
        << physics.Description;
    // The stream's name ends in a backslash, the escape character itself, right after a comma and
    // a semicolon.
    EXPECT_NE(physics.Description.find("Поток: П,1;\\"), std::string::npos) << physics.Description;
    EXPECT_EQ(feed.Events[1].Start, "2026-09-02T11:05"); // (1,3,4)
    EXPECT_EQ(feed.Events[1].End, "2026-09-02T11:50");
    // Week 2, day 2 is 31.08 plus 7 plus 1 days, which is 08.09.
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
    // The lesson is stored for two groups; an event for each would make this 2. The room's feed
    // below has to merge them in the same way.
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
    // The subject's weeks divided by the length of the cycle give the count, 8 / 2 = 4, and the
    // interval is the cycle in weeks.
    const TEvent& maths = feed.Events[0]; // (1,2,3): 8 weeks, 4 cycles of 2
    EXPECT_EQ(maths.Start, "2026-09-01T10:15");
    EXPECT_EQ(maths.End, "2026-09-01T11:00");
    // The offset shows that 10:15 is local time in the zone of the settings, not UTC.
    EXPECT_EQ(maths.Offset, "+0300");
    EXPECT_EQ(maths.Interval, 2);
    EXPECT_EQ(maths.Count, 4);
    const TEvent& physics = feed.Events[1]; // (2,5,1): 34 weeks, 17 cycles
    // Week 2, day 5 is 31.08 plus 7 plus 4 days, so a lesson of the second week starts its series
    // there and not in the first week.
    EXPECT_EQ(physics.Start, "2026-09-11T08:30");
    EXPECT_EQ(physics.Interval, 2);
    EXPECT_EQ(physics.Count, 17);
}

TEST(Feeds, ThePeriodAskedForCutsTheRepetitions) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildTypicalSchedule(ras);
    // Neither bound is a lesson day: 14.09 is a Monday and 31.10 a Saturday. The series must start
    // at its next real occurrence, not at the bound, and keep its two-week rhythm.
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
    // Mathematics is in hour 3 and Physics in hour 1. These lessons last 40 minutes against the
    // built-in 45, so the end at 11:20 shows that both ends of a bells line are used.
    EXPECT_EQ(feed.Events[0].Start, "2026-09-01T10:40");
    EXPECT_EQ(feed.Events[0].End, "2026-09-01T11:20");
    EXPECT_EQ(feed.Events[1].Start, "2026-09-11T09:00");
}

// ---- day-to-day changes -------------------------------------------------------

const std::vector<std::string> ChangeBells = {"Hour1=08:00-08:45", "Hour2=09:00-09:45",
                                              "Hour3=10:00-10:45", "TimeZone=Etc/UTC"};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The same schedule is published twice, as planned and with its changes. Both runs finish before
// either feed is read, so they need separate folders, or the second would replace the first.
TEST(Feeds, AGroupsChangedLessonsShowOnTheirDatesAsChangedUnderTheirOwnIdentities) {
    TTempFolder planned, changed;
    TRaspisaniy a, b;
    BuildChangedSchedule(a, false);
    BuildChangedSchedule(b);
    const fs::path before = Publish(a, planned, ChangeBells);
    const fs::path after = Publish(b, changed, ChangeBells);
    const TFeed old = ReadFeed(before / (StemOf(before, "group-is-11-") + ".ics"));
    const TFeed feed = ReadFeed(after / (StemOf(after, "group-is-11-") + ".ics"));
    ASSERT_EQ(old.Events.size(), 5U);
    // Still five: a cancelled lesson stays as a marked event and a moved one is not doubled.
    ASSERT_EQ(feed.Events.size(), 5U);
    // By start: the substitute's lesson, Физика, the cancelled one, the moved
    // one at its new date and hour, and the unchanged one.
    const TEvent& sub = feed.Events[0];
    EXPECT_EQ(sub.Start, "2026-08-31T08:00");
    EXPECT_EQ(sub.Summary, "Замена: Математика (Обычное занятие)");
    EXPECT_EQ(sub.Location, "202");
    EXPECT_TRUE(Has(sub.Description,
                    "Изменение: Замена преподавателя: Сидоров О. вместо Иванов И.; "
                    "Аудитория 202 вместо 101"))
        << sub.Description;
    EXPECT_TRUE(Has(sub.Description, "Преподаватель: Сидоров О.")) << sub.Description;
    // A changed event carries a revision number, by which a calendar program knows it from the
    // copy it already has; the unchanged Физика below has none.
    EXPECT_EQ(sub.Sequence, "1");
    EXPECT_EQ(sub.Status, "");
    EXPECT_EQ(feed.Events[1].Summary, "Физика (Обычное занятие)");
    EXPECT_EQ(feed.Events[1].Sequence, "");
    const TEvent& off = feed.Events[2];
    EXPECT_EQ(off.Start, "2026-09-01T08:00");
    EXPECT_EQ(off.Status, "CANCELLED");
    EXPECT_EQ(off.Summary, "Отменено: Математика (Обычное занятие)");
    EXPECT_TRUE(Has(off.Description, "Изменение: Занятие отменено; экскурсия")) << off.Description;
    const TEvent& moved = feed.Events[3];
    // Moved from 02.09, hour 1, to 03.09, hour 3, so both the date and the bell times must follow.
    EXPECT_EQ(moved.Start, "2026-09-03T10:00");
    EXPECT_EQ(moved.End, "2026-09-03T10:45");
    EXPECT_TRUE(Has(moved.Description, "Перенесено с 02.09.2026, 1 ч")) << moved.Description;
    EXPECT_EQ(feed.Events[4].Start, "2026-09-07T08:00");
    EXPECT_EQ(feed.Events[4].Summary, "Математика (Обычное занятие)");
    // Each lesson keeps the identity it was published under, so that a
    // subscribed calendar changes its event instead of adding one.
    std::vector<std::string> oldUids, uids;
    for (const TEvent& e : old.Events)
        oldUids.push_back(e.Uid);
    for (const TEvent& e : feed.Events)
        uids.push_back(e.Uid);
    // Sorting leaves only the identities to compare, whatever order the lessons take after the
    // changes.
    std::sort(oldUids.begin(), oldUids.end());
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(uids, oldUids);
}

TEST(Feeds, TheSubstituteGainsTheLessonAndTheAbsentTeacherAndTheOldRoomLoseIt) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildChangedSchedule(ras);
    const fs::path site = Publish(ras, tmp, ChangeBells);
    // Gives the start of each event in order, with the status appended if there is one, so that
    // one comparison covers dates, count and cancellations.
    const auto starts = [&](const std::string& prefix) {
        std::vector<std::string> s;
        for (const TEvent& e : ReadFeed(site / (StemOf(site, prefix) + ".ics")).Events)
            s.push_back(e.Start + (e.Status.empty() ? "" : " " + e.Status));
        return s;
    };
    using V = std::vector<std::string>;
    // The absent teacher keeps the cancelled lesson (marked) and the moved one.
    EXPECT_EQ(starts("teacher-p1-"),
              (V{"2026-09-01T08:00 CANCELLED", "2026-09-03T10:00", "2026-09-07T08:00"}));
    // The substitute gains exactly the lesson of 31.08 at 08:00, which is missing from the lists
    // of P1 and room 101 and shows up in room 202.
    EXPECT_EQ(starts("teacher-p3-"), (V{"2026-08-31T08:00"}));
    EXPECT_EQ(starts("teacher-p2-"), (V{"2026-08-31T09:00"}));
    EXPECT_EQ(starts("room-101-"),
              (V{"2026-09-01T08:00 CANCELLED", "2026-09-03T10:00", "2026-09-07T08:00"}));
    EXPECT_EQ(starts("room-202-"), (V{"2026-08-31T08:00", "2026-08-31T09:00"}));
}

TEST(Feeds, ATypicalLessonsChangedOccurrenceLeavesItsSeriesAndStandsAlone) {
    TTempFolder tmp;
    TRaspisaniy ras;
    BuildTypicalSchedule(ras);
    TRasBuilder(ras).Teacher({.Kod = "P2", .Fam = "Петров", .Imya = "Пётр"});
    // Математика of Tuesday 01.09.2026 (week 1, day 2), its first occurrence.
    const int date = static_cast<int>(DateFromCivil(2026, 9, 1));
    // The change is set for one lesson on one date, so the other occurrences stay with P1. The
    // model keeps its texts in code page 1251, hence Cp around each key.
    ras.Constraints.Changes.Set({Cp("ТП-1"), Cp("МАТ"), 1, 1}, date, {.Prep = Cp("P2")});
    const fs::path site = Publish(ras, tmp, {"TimeZone=Etc/UTC"});
    const TFeed group = ReadFeed(site / (StemOf(site, "group-tp-1-") + ".ics"));
    // The series (4 cycles) without 01.09, the changed occurrence, Физика.
    ASSERT_EQ(group.Events.size(), 3U);
    // The series and the single event start at the same moment, so the sort may put either first;
    // the count of 4 tells them apart.
    const TEvent& series = group.Events[0].Count == 4 ? group.Events[0] : group.Events[1];
    const TEvent& single = group.Events[0].Count == 4 ? group.Events[1] : group.Events[0];
    EXPECT_EQ(series.Start.substr(0, 10), "2026-09-01");
    // The series still starts on 01.09 and counts 4, because an excluded date is part of the count
    // in iCalendar. What remains is 15.09, 29.09 and 13.10.
    EXPECT_EQ(series.Exdates, "2026-09-01");
    EXPECT_EQ(single.Start, series.Start);
    EXPECT_EQ(single.Count, 1);
    EXPECT_EQ(single.Summary, "Замена: Математика (Обычное занятие)");
    // With a shared identity a calendar program could take one of the two for a new version of the
    // other.
    EXPECT_NE(single.Uid, series.Uid);
    const TFeed p1 = ReadFeed(site / (StemOf(site, "teacher-p1-") + ".ics"));
    // The series and Физика; the substituted occurrence must not appear here as a third event.
    ASSERT_EQ(p1.Events.size(), 2U);
    EXPECT_EQ(p1.Events[0].Exdates, "2026-09-01");
    const TFeed p2 = ReadFeed(site / (StemOf(site, "teacher-p2-") + ".ics"));
    ASSERT_EQ(p2.Events.size(), 1U);
    EXPECT_EQ(p2.Events[0].Start, single.Start);
    EXPECT_EQ(p2.Events[0].Count, 1);
}

} // namespace
