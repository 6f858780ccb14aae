// tavrilo-cli optimize: runs the optimization on a file, writes the result and
// reports the counts and the readiness of every group.

#include "Cli.h"
#include "Generator.h"

#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "model/Cp1251.h"
#include "support/CliRun.h"
#include "support/JsonRead.h"
#include "support/LoadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Each test gets its own folder with a freshly generated In, while Out does not exist until the
// tool writes it. The tests run the tool on In, then repeat the work with a direct engine call on
// another copy of In and compare the two results lesson by lesson.
class OptimizeCli : public ::testing::Test {
protected:
    void SetUp() override {
        auto ras = std::make_unique<TRaspisaniy>();
        TGenOptions o = TinyInstance(4);
        o.SubgroupShare = 40;
        GenerateInstitution(*ras, o);
        ras->FileName = In;
        ras->SaveRas();
    }
    // Dir must be declared before In and Out, whose initialisers ask it for their paths.
    TTempDir Dir;
    std::string In = Dir.File("in.rsp"), Out = Dir.File("out.rsp");
};

TEST_F(OptimizeCli, GlobalRunWritesTheSameDocumentAsTheEngine) {
    const TCliRun r = RunTool({"optimize", In, "-o", Out, "--global"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    // The run wrote to Out, so In still holds the starting state and the engine begins from the
    // same document as the tool did.
    auto expected = LoadFile(In);
    OptimRasGlobal(*expected);
    auto written = LoadFile(Out);
    // A fatal check, because the loop below uses one index for both lesson lists; they count from
    // 1.
    ASSERT_EQ(written->ZanCount(), expected->ZanCount());
    int placed = 0;
    for (int k = 1; k <= expected->ZanCount(); ++k) {
        EXPECT_EQ(written->Zan[k].Time, expected->Zan[k].Time) << k;
        placed += expected->Zan[k].Time.Defined() ? 1 : 0;
    }
    // The line end closes the number, so an expected 12 cannot match a printed 123.
    EXPECT_NE(r.Out.find("Размещено: " + std::to_string(placed) + "\n"), std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("Не размещено: " + std::to_string(expected->ZanCount() - placed)),
              std::string::npos);
    EXPECT_NE(r.Out.find("Из них без свободной аудитории: "), std::string::npos);
    for (int g = 1; g <= expected->GrCount; ++g) {
        // The percentage is computed from the document the engine optimised here, not from the
        // file the tool wrote.
        const std::string line = "  " + U8(expected->Gr[g].Name) + ": " +
                                 std::to_string(GrStat(*expected, expected->Gr[g].Name).Ready) +
                                 "%";
        EXPECT_NE(r.Out.find(line), std::string::npos) << line << "\n" << r.Out;
    }
}

TEST_F(OptimizeCli, PlainScansGluingAndOneGroup) {
    ASSERT_EQ(RunTool({"optimize", In, "-o", Out, "--all", "--no-glue"}).Code, ExitOk);
    const std::string plainOut = Dir.File("plain.rsp");
    ASSERT_EQ(RunTool({"optimize", In, "-o", plainOut, "--all", "--no-glue", "--plain"}).Code,
              ExitOk);
    // Three results must agree: the tool's usual scan, its --plain scan, and the engine called
    // directly. Thus --plain may change how the search goes but not where a lesson ends up.
    auto a = LoadFile(Out), b = LoadFile(plainOut);
    auto expected = LoadFile(In);
    // The engine's counterpart of --no-glue; it has to be set before the run to affect the
    // placement.
    expected->PlusPgAuto = false;
    OptimRasAll(*expected);
    for (int k = 1; k <= a->ZanCount(); ++k) {
        EXPECT_EQ(a->Zan[k].Time, b->Zan[k].Time) << k;
        EXPECT_EQ(a->Zan[k].Time, expected->Zan[k].Time) << k;
    }

    auto in = LoadFile(In);
    // The name is read from the file because the groups are generated; U8 gives it in the encoding
    // of the command line.
    const std::string group = U8(in->Gr[2].Name);
    ASSERT_EQ(RunTool({"optimize", In, "-o", Out, "--group", group}).Code, ExitOk);
    auto one = LoadFile(Out);
    // The document that supplied the name is still unoptimised at this point, so it can serve as
    // the expected result.
    OptimRasGr(*in, in->Gr[2].Name);
    for (int k = 1; k <= one->ZanCount(); ++k)
        EXPECT_EQ(one->Zan[k].Time, in->Zan[k].Time) << k;
}

TEST_F(OptimizeCli, BadArgumentsAreRefused) {
    // Three ways to be incomplete or contradictory: no choice of what to optimise, two choices at
    // once, and no output file.
    EXPECT_EQ(RunTool({"optimize", In, "-o", Out}).Code, ExitError);
    EXPECT_EQ(RunTool({"optimize", In, "-o", Out, "--all", "--global"}).Code, ExitError);
    EXPECT_EQ(RunTool({"optimize", In, "--all"}).Code, ExitError);
    const TCliRun r = RunTool({"optimize", In, "-o", Out, "--group", "НЕТ-99"});
    EXPECT_EQ(r.Code, ExitError);
    EXPECT_NE(r.Err.find("НЕТ-99"), std::string::npos);
}

TEST_F(OptimizeCli, JsonReportsTheCountsAndEveryGroupsReadiness) {
    const TCliRun r = RunTool({"optimize", In, "-o", Out, "--all", "--json"});
    ASSERT_EQ(r.Code, ExitOk) << r.Err;
    const TJson j = TJson::Parse(r.Out); // stdout is the JSON object alone
    auto expected = LoadFile(In);
    TOptimStats stats;
    TOptimOptions opt;
    // The engine fills stats through this pointer during the run, so stats must outlive the call.
    opt.Stats = &stats;
    OptimRasAll(*expected, opt);
    int placed = 0;
    for (int k = 1; k <= expected->ZanCount(); ++k)
        placed += expected->Zan[k].Time.Defined() ? 1 : 0;
    EXPECT_EQ(j["total"].Int(), expected->ZanCount());
    EXPECT_EQ(j["placed"].Int(), placed);
    EXPECT_EQ(j["unplaced"].Int(), expected->ZanCount() - placed);
    EXPECT_EQ(j["lenient"].Int(), stats.Lenient);
    EXPECT_EQ(j["tries"].Number, static_cast<double>(stats.Tries));
    // Without this the comparison of Tries above would also hold if both sides had counted
    // nothing.
    EXPECT_GT(stats.Tries, 0);
    EXPECT_EQ(j["file"].Str(), Out);
    ASSERT_EQ(j["groups"].Items.size(), static_cast<size_t>(expected->GrCount));
    for (int g = 1; g <= expected->GrCount; ++g) {
        const TGrStat s = GrStat(*expected, expected->Gr[g].Name);
        // Groups count from 1 in the document and from 0 in the JSON array: group 1 is item 0. The
        // size check above keeps this index in range.
        const TJson& jg = j["groups"][g - 1];
        EXPECT_EQ(jg["name"].Str(), U8(expected->Gr[g].Name));
        EXPECT_EQ(jg["ready"].Int(), s.Ready);
        EXPECT_EQ(jg["total"].Int(), s.Total);
        EXPECT_EQ(jg["timeErr"].Int(), s.TimeErr);
        EXPECT_EQ(jg["audErr"].Int(), s.AudErr);
        EXPECT_EQ(jg["prepErr"].Int(), s.PrepErr);
    }
    EXPECT_TRUE(std::filesystem::exists(Out));
}

TEST_F(OptimizeCli, MisspelledOptionRunsNothing) {
    // One letter short of --no-glue. If the tool passed over the unknown word, it would run with
    // gluing left on and write a result the user did not ask for.
    const TCliRun r = RunTool({"optimize", In, "-o", Out, "--all", "--no-glu"});
    EXPECT_EQ(r.Code, ExitError);
    EXPECT_NE(r.Err.find("Неизвестный параметр: --no-glu"), std::string::npos) << r.Err;
    EXPECT_FALSE(std::filesystem::exists(Out));
}

} // namespace
