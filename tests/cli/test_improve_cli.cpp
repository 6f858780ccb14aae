// tavrilo-cli improve and the verification of its output with conflicts --json.

#include "Cli.h"
#include "Generator.h"

#include "engine/Optimizer.h"
#include "model/Raspisaniy.h"
#include "support/CliRun.h"
#include "support/JsonRead.h"
#include "support/LoadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

class ImproveCli : public ::testing::Test {
protected:
    void SetUp() override {
        auto ras = std::make_unique<TRaspisaniy>();
        TGenOptions o = TightMediumInstance(2);
        o.LessonsPerSubject = 23;
        o.Rooms = 11;
        GenerateInstitution(*ras, o);
        OptimRasGlobal(*ras);
        ras->FileName = In;
        ras->SaveRas();
    }
    // The lessons conflicts --json reports with a check code other than 0.
    std::set<std::tuple<std::string, std::string, int, int, int>> Checks(const std::string& f) {
        const TCliRun r = RunTool({"conflicts", f, "--json"});
        EXPECT_NE(r.Code, ExitError) << r.Err;
        const TJson j = TJson::Parse(r.Out);
        std::set<std::tuple<std::string, std::string, int, int, int>> out;
        for (const TJson& c : j["checks"].Items) {
            EXPECT_FALSE(c["text"].Str().empty());
            out.insert({c["group"].Str(), c["subject"].Str(), c["num"].Int(), c["pg"].Int(),
                        c["code"].Int()});
        }
        EXPECT_EQ(j["total"]["checks"].Int(), static_cast<int>(out.size()));
        return out;
    }
    TTempDir Dir;
    std::string In = Dir.File("in.rsp"), Out = Dir.File("out.rsp");
};

TEST_F(ImproveCli, JsonCountsAndAVerificationThatFindsNothingNew) {
    const TCliRun r = RunTool({"improve", In, "-o", Out, "--time", "2", "--json"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    const TJson j = TJson::Parse(r.Out);
    auto in = LoadFile(In);
    EXPECT_EQ(j["lessons"].Int(), in->ZanCount());
    EXPECT_LE(j["unplaced_after"].Int(), j["unplaced_before"].Int());
    EXPECT_LE(j["unplaced_hours_after"].Int(), j["unplaced_hours_before"].Int());
    EXPECT_LT(j["noroom_after"].Int(), j["noroom_before"].Int());
    EXPECT_TRUE(j.Has("seconds"));
    // More lessons than the weeks hold: the bound is above zero, the one
    // explain gives for the result, and never above what the pass leaves.
    const int bound = j["lower_bound_unplaced_hours"].Int();
    EXPECT_GT(bound, 0);
    const TCliRun explain = RunTool({"explain", Out, "--json"});
    ASSERT_EQ(explain.Code, ExitOk) << explain.Err;
    const TJson e = TJson::Parse(explain.Out);
    EXPECT_EQ(e["lower_bound_unplaced_hours"].Int(), bound);
    EXPECT_LE(bound, e["not_clean_hours"].Int());
    auto out = LoadFile(Out);
    int unplaced = 0;
    for (int k = 1; k <= out->ZanCount(); ++k)
        unplaced += out->Zan[k].Time.Defined() ? 0 : 1;
    EXPECT_EQ(unplaced, j["unplaced_after"].Int());

    // Every lesson the verification reports afterwards was reported before
    // (with a code no better), or was unplaced and is now placed without a
    // room (code 1).
    const auto before = Checks(In);
    const auto after = Checks(Out);
    for (const auto& [gr, pred, num, pg, code] : after) {
        bool known = false;
        for (const auto& b : before)
            known =
                known || (std::get<0>(b) == gr && std::get<1>(b) == pred && std::get<2>(b) == num &&
                          std::get<3>(b) == pg && code <= std::get<4>(b));
        EXPECT_TRUE(known || code == 1) << gr << " " << pred << " " << num << " code " << code;
    }
}

// The limit is counted in work, so the same limit does the same work on every
// machine; only a machine too slow to do that work within the limit's seconds
// (a sanitizer build) is stopped by the clock, and then nothing is promised.
TEST_F(ImproveCli, TheSameSeedAndLimitWriteTheSameLessons) {
    const std::string again = Dir.File("again.rsp");
    for (const std::string& out : {Out, again}) {
        const TCliRun r =
            RunTool({"improve", In, "-o", out, "--seed", "5", "--time", "1", "--json"});
        ASSERT_EQ(r.Code, ExitOk) << r.Err;
        if (TJson::Parse(r.Out)["timed_out"].Bool)
            GTEST_SKIP() << "the clock ended the run before its work was done";
    }
    auto a = LoadFile(Out), b = LoadFile(again);
    ASSERT_EQ(a->ZanCount(), b->ZanCount());
    for (int k = 1; k <= a->ZanCount(); ++k) {
        EXPECT_EQ(a->Zan[k].Time, b->Zan[k].Time) << k;
        EXPECT_TRUE(a->Zan[k].Aud == b->Zan[k].Aud) << k;
    }
}

TEST_F(ImproveCli, TextReportAndBadArguments) {
    const TCliRun r = RunTool({"improve", In, "-o", Out, "--time", "1"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    for (const char* line : {"Занятий: ", "Не размещено занятий: ", "Не размещено часов: ",
                             "Без аудитории: ", "Время, с: ", "Записан файл "})
        EXPECT_NE(r.Out.find(line), std::string::npos) << line << "\n" << r.Out;
    EXPECT_EQ(RunTool({"improve", In}).Code, ExitError);
    EXPECT_EQ(RunTool({"improve", In, "-o", Out, "--time", "-1"}).Code, ExitError);
    EXPECT_EQ(RunTool({"improve", In, "-o", Out, "--seed", "x"}).Code, ExitError);
}

// A time limit that is no number of seconds and an empty seed (an unset
// shell variable) are refused before anything runs or is written.
TEST_F(ImproveCli, LimitsThatAreNoNumbersAndAnEmptySeedAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--time", "nan"},
        {"--time", "NaN"},
        {"--time", "-nan"},
        {"--time", "inf"},
        {"--time", "-inf"},
        {"--time", "1e999"},
        {"--time", "-1"},
        {"--time", "-0.5"},
        {"--time", ""},
        {"--seed", ""},
        {"--seed", "-1"},
        {"--seed", "1.5"},
        {"--seed", "99999999999"},
    };
    for (const auto& c : cases) {
        const TCliRun r = RunTool({"improve", In, "-o", Out, c[0], c[1]});
        EXPECT_EQ(r.Code, ExitError) << c[0] << " '" << c[1] << "'";
        EXPECT_NE(r.Err.find("Неверное значение параметра " + c[0]), std::string::npos) << r.Err;
        EXPECT_FALSE(std::filesystem::exists(Out)) << c[0] << " '" << c[1] << "'";
    }
}

} // namespace
