// A whole college in one schedule: lists far beyond the capacities of the
// former table load, optimize, save and load again unchanged.

#include "Generator.h"

#include "../support/SavedImage.h"
#include "../support/ScriptedHost.h"
#include "../support/TempDir.h"

#include "engine/Optimizer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs a generated college through save, load, optimize and load again, with a separate document
// for each stage. The first reload must keep the lesson and subject counts; the optimized copy is
// then compared with its reloaded form through their saved images.
TEST(LargeCollege, GeneratedCollegeOptimizesAndSurvivesSaveAndLoad) {
    TTempDir dir;
    TScriptedHost host;
    auto ras = std::make_unique<TRaspisaniy>();
    ras->SetHost(&host);
    GenerateInstitution(*ras, LargeCollegeInstance(4));
    EXPECT_EQ(ras->GrCount, 150);
    EXPECT_EQ(ras->PrepCount, 400);
    EXPECT_EQ(ras->AudCount, 150);
    EXPECT_EQ(ras->PotokCount, 40);
    EXPECT_EQ(ras->NedCount, 17);
    EXPECT_GT(ras->PredCount, 1900);
    EXPECT_GT(ras->ZanCount(), 30000);

    ras->FileName = dir.File("college.rsp");
    ras->SaveRas();
    auto loaded = std::make_unique<TRaspisaniy>();
    loaded->SetHost(&host);
    loaded->LoadRas(dir.File("college.rsp"));
    ASSERT_EQ(loaded->ZanCount(), ras->ZanCount());
    ASSERT_EQ(loaded->PredCount, ras->PredCount);

    OptimRasGlobal(*loaded);
    int placed = 0;
    for (int k = 1; k <= loaded->ZanCount(); ++k)
        placed += loaded->Zan[k].Time.Defined() ? 1 : 0;
    // The bound is an integer and must be exceeded: with 30001 lessons it is 27000, so at least
    // 27001 have to be placed.
    EXPECT_GT(placed, loaded->ZanCount() * 9 / 10) << "a half-loaded college fits its grid";

    const std::string optimized = SavedImage(*loaded);
    auto again = std::make_unique<TRaspisaniy>();
    again->SetHost(&host);
    // The comparison below passes only if this file already holds the optimized timetable.
    again->LoadRas(loaded->FileName);
    EXPECT_EQ(FirstDifference(SavedImage(*again), optimized), "");
    EXPECT_EQ(again->GrCount, 150);
    EXPECT_EQ(again->PotokCount, 40);
}

} // namespace
