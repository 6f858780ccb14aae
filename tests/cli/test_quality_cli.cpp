// tavrilo-cli quality and the quality figures of improve --json: the keys
// the planner's scripts read, counted as the engine counts them.

#include "Cli.h"
#include "Generator.h"

#include "engine/Optimizer.h"
#include "engine/Quality.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/JsonRead.h"
#include "support/LoadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The fixture gives the tests a saved schedule to measure at In; Out is just a path, and it names
// a file once a test lets improve write there.
class QualityCli : public ::testing::Test {
protected:
    void SetUp() override {
        auto ras = std::make_unique<TRaspisaniy>();
        // The preset comes first and the fields below override it, so assigning the preset later
        // would undo them.
        TGenOptions o = PlantedCompactInstance(4);
        o.Groups = 5;
        o.Weeks = 2;
        o.Teachers = 4;
        o.Rooms = 4;
        o.SubjectsPerGroup = 5;
        GenerateInstitution(*ras, o);
        // Optimising comes before saving, since the tool reads the schedule from the file and not
        // from this object.
        OptimRasGlobal(*ras);
        ras->FileName = In;
        ras->SaveRas();
    }
    // Dir is declared before In and Out because their initialisers call Dir.File, and members are
    // initialised in order of declaration.
    TTempDir Dir;
    std::string In = Dir.File("in.rsp"), Out = Dir.File("out.rsp");
};

} // namespace

TEST_F(QualityCli, JsonHasTheTotalsAndEveryGroupAndTeacher) {
    const TCliRun r = RunTool({"quality", In, "--json"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    const TJson j = TJson::Parse(r.Out);
    auto ras = LoadFile(In);
    const TQuality q = MeasureQuality(*ras);
    // Without gaps the sums below would compare zeros, so the test stops here if the generated
    // schedule has none.
    ASSERT_GT(q.Totals.GroupGapHours, 0);
    EXPECT_EQ(j["group_gap_hours"].Int(), q.Totals.GroupGapHours);
    EXPECT_EQ(j["teacher_gap_hours"].Int(), q.Totals.TeacherGapHours);
    EXPECT_EQ(j["groups_with_gaps"].Int(), q.GroupsWithGaps);
    EXPECT_EQ(j["teachers_with_gaps"].Int(), q.TeachersWithGaps);
    EXPECT_EQ(j["same_subject_twice"].Int(), q.Totals.SameSubjectTwice);
    // The sizes are compared with the full counts, so a group or teacher without gaps must be
    // listed too.
    ASSERT_EQ(j["groups"].Items.size(), static_cast<size_t>(ras->GrCount));
    ASSERT_EQ(j["teachers"].Items.size(), static_cast<size_t>(ras->PrepCount));
    // The figures must add up on two levels: days of 1 and 2 gap hours require 3 for their group,
    // and the groups together give the total.
    int sum = 0;
    for (const TJson& g : j["groups"].Items) {
        int days = 0;
        for (const TJson& d : g["days"].Items) {
            EXPECT_GE(d["week"].Int(), 1);
            days += d["gap_hours"].Int();
        }
        EXPECT_EQ(days, g["gap_hours"].Int()) << g["name"].Str();
        sum += g["gap_hours"].Int();
    }
    EXPECT_EQ(sum, q.Totals.GroupGapHours);
    EXPECT_FALSE(j["teachers"].Items.front()["kod"].Str().empty());
}

TEST_F(QualityCli, TextAndTheAllowedTeacherGaps) {
    const TCliRun r = RunTool({"quality", In});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    EXPECT_NE(r.Out.find("Окна групп, часов: "), std::string::npos) << r.Out;
    const TJson all = TJson::Parse(RunTool({"quality", In, "--json"}).Out);
    const TJson some = TJson::Parse(RunTool({"quality", In, "--json", "--teacher-gaps", "1"}).Out);
    // An allowance leaves the plain gap figure alone and may lower just the part above it.
    EXPECT_EQ(some["teacher_gap_hours"].Int(), all["teacher_gap_hours"].Int());
    EXPECT_LE(some["teacher_gap_hours_over_allowed"].Int(),
              all["teacher_gap_hours_over_allowed"].Int());
    EXPECT_EQ(RunTool({"quality", In, "--order", "gaps"}).Code, ExitError);
    EXPECT_EQ(RunTool({"quality"}).Code, ExitError);
}

TEST_F(QualityCli, ImproveJsonGivesTheMeasuresBeforeAndAfterAndWhyItStopped) {
    const TCliRun r = RunTool({"improve", In, "-o", Out, "--work", "500000", "--json"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    const TJson j = TJson::Parse(r.Out);
    // The figures improve reports are checked against separate quality runs on its input and its
    // output.
    const TJson before = TJson::Parse(RunTool({"quality", In, "--json"}).Out);
    const TJson after = TJson::Parse(RunTool({"quality", Out, "--json"}).Out);
    for (const char* key : {"group_gap_hours", "teacher_gap_hours", "same_subject_twice"}) {
        EXPECT_EQ(j[std::string(key) + "_before"].Int(), before[key].Int()) << key;
        EXPECT_EQ(j[std::string(key) + "_after"].Int(), after[key].Int()) << key;
    }
    // This must fall strictly, while unplaced hours and lessons without a room may stay equal but
    // not rise.
    EXPECT_LT(j["group_gap_hours_after"].Int(), j["group_gap_hours_before"].Int());
    EXPECT_LE(j["unplaced_hours_after"].Int(), j["unplaced_hours_before"].Int());
    EXPECT_LE(j["noroom_after"].Int(), j["noroom_before"].Int());
    const std::string stopped = j["stopped"].Str();
    EXPECT_TRUE(stopped == "limit" || stopped == "done" || stopped == "stalled") << stopped;
    // The work may overrun its limit by up to 100000 units: 600000 passes, 600001 fails.
    EXPECT_EQ(j["work"].Int() <= 500000 + 100000, true);
    EXPECT_FALSE(j["timed_out"].Bool);
}
