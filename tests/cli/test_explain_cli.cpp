// tavrilo-cli explain: the lower bound and every reason with its figures,
// per reason and per lesson, as text and as JSON.

#include "Cli.h"

#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/JsonRead.h"
#include "support/RasBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ExplainCli : public ::testing::Test {
protected:
    // Six lessons of three groups that can be held only in room 101, whose
    // one day of four hours gives four room-hours; a seventh lesson of group
    // Г of five hours, longer than the day.
    void SetUp() override {
        TRaspisaniy ras;
        TRasBuilder b(ras);
        b.Grid(1, 1, 4, 4, 4);
        b.Room({.Kod = "101"}).Room({.Kod = "102"});
        int t = 0;
        for (const char* g : {"А", "Б", "В"}) {
            b.Group(g);
            for (int i = 1; i <= 2; ++i) {
                const std::string pred = "С" + std::to_string(i);
                b.Append({.Gr = g, .Pred = pred, .Prep = "P" + std::to_string(++t)});
                b.PosAud(g, pred, 1, {"101"});
            }
        }
        b.Append({.Gr = "Г", .Pred = "Д", .Prep = "P9", .Hours = 5});
        ras.FileName = File;
        ras.SaveRas();
    }
    TTempDir Dir;
    std::string File = Dir.File("in.rsp");
};

} // namespace

TEST_F(ExplainCli, JsonGivesTheBoundEveryReasonAndEveryLesson) {
    const TCliRun r = RunTool({"explain", File, "--json"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    const TJson j = TJson::Parse(r.Out);
    // Two hours of the six room-bound lessons and the five of the long one.
    EXPECT_EQ(j["lower_bound_unplaced_hours"].Int(), 7);
    EXPECT_EQ(j["unplaced_hours"].Int(), 11);
    EXPECT_EQ(j["noroom"].Int(), 0);
    const TJson& reasons = j["reasons"];
    ASSERT_EQ(reasons.Items.size(), 2U);
    int rooms = -1, grid = -1;
    for (size_t i = 0; i < reasons.Items.size(); ++i) {
        const TJson& x = reasons[i];
        for (const char* key : {"kind", "objects", "needed", "available", "lessons", "text"})
            EXPECT_TRUE(x.Has(key)) << key;
        if (x["kind"].Str() == "rooms")
            rooms = static_cast<int>(i);
        if (x["kind"].Str() == "grid")
            grid = static_cast<int>(i);
    }
    ASSERT_GE(rooms, 0);
    ASSERT_GE(grid, 0);
    const TJson& room = reasons[static_cast<size_t>(rooms)];
    EXPECT_EQ(room["objects"][0].Str(), "101");
    EXPECT_EQ(room["needed"].Int(), 6);
    EXPECT_EQ(room["available"].Int(), 4);
    EXPECT_EQ(room["lessons"].Items.size(), 6U);
    EXPECT_NE(room["text"].Str().find("Аудитории 101"), std::string::npos);
    const TJson& lessons = j["lessons"];
    ASSERT_EQ(lessons.Items.size(), 7U);
    for (const TJson& l : lessons.Items) {
        EXPECT_EQ(l["state"].Str(), "unplaced");
        ASSERT_EQ(l["reasons"].Items.size(), 1U);
        const int expected = l["group"].Str() == "Г" ? grid : rooms;
        EXPECT_EQ(l["reasons"][0].Int(), expected) << l["group"].Str();
    }
}

TEST_F(ExplainCli, TextNamesTheBoundAndTheReasons) {
    const TCliRun r = RunTool({"explain", File});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    EXPECT_NE(r.Out.find("Нижняя граница: не менее 7 часов не разместить при этих данных"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("Аудитории 101: занятиям, которые можно провести только в них, нужно 6 "
                         "ауд.-ч."),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("не размещено: причины"), std::string::npos) << r.Out;
}

TEST_F(ExplainCli, AFileThatCannotBeReadIsAnError) {
    const TCliRun r = RunTool({"explain", Dir.File("missing.rsp")});
    EXPECT_EQ(r.Code, ExitError);
    EXPECT_FALSE(r.Err.empty());
}
