// The growing 1-based list of the long reference lists: addressed like an
// array, references stable while it grows, lookups through an index that
// answers as a scan does.

#include "model/Cp1251.h"
#include "model/RasData.h"
#include "model/RefList.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using TGroups = TRefList<TGrRec, MaxGr>;

std::string_view NameOf(const TGrRec& g) {
    return g.Name.View();
}

TGroups Numbered(int n) {
    TGroups l;
    for (int i = 1; i <= n; ++i)
        l[static_cast<size_t>(i)].Name = "G" + std::to_string(i);
    return l;
}

TEST(RefList, AnEmptyListHoldsNothingAndReadsEmptyRecords) {
    const TGroups l;
    EXPECT_TRUE(l[MaxGr].Name.Empty());
    EXPECT_EQ(l.Stored(), 0u);
}

TEST(RefList, AnElementCopiedToTheEndWhileTheListGrowsArrivesWhole) {
    TGroups l = Numbered(300);
    for (int n = 300; n < MaxGr; ++n)
        l[static_cast<size_t>(n) + 1] = l[1];
    EXPECT_EQ(l[MaxGr].Name.Str(), "G1");
    EXPECT_EQ(l[300].Name.Str(), "G300");
}

TEST(RefList, FindAnswersAsAScanWhateverChanged) {
    TGroups l = Numbered(200);
    auto find = [&](const char* name) { return l.Find(200, name, NameOf); };
    for (int round = 0; round < 10; ++round) // past the scans, into the index
        EXPECT_EQ(find("G150"), 150);
    l[150].Name = "New";
    EXPECT_EQ(find("G150"), -1);
    EXPECT_EQ(find("New"), 150);
    for (int round = 0; round < 10; ++round)
        EXPECT_EQ(find("G7"), 7);
    TGrRec& held = l[7];
    for (int round = 0; round < 10; ++round)
        EXPECT_EQ(find("G8"), 8); // an index made while the reference is held
    held.Name = "G700";
    EXPECT_EQ(find("G7"), -1);
    EXPECT_EQ(find("G700"), 7);
    EXPECT_EQ(l.Find(6, "G700", NameOf), -1) << "only elements 1..count";
    l[9].Name = "G700";
    EXPECT_EQ(find("G700"), 7) << "the first of two equal keys";
}

TEST(RefList, ACopyFindsInItsOwnElements) {
    TGroups a = Numbered(100);
    for (int round = 0; round < 10; ++round)
        EXPECT_EQ(a.Find(100, "G40", NameOf), 40);
    TGroups b = a;
    b[40].Name = "X";
    EXPECT_EQ(a.Find(100, "G40", NameOf), 40);
    EXPECT_EQ(b.Find(100, "G40", NameOf), -1);
    a = b;
    EXPECT_EQ(a.Find(100, "G40", NameOf), -1);
    EXPECT_EQ(a.Find(100, "X", NameOf), 40);
}

// An undo step's copy holds only what the lists hold, not what they once did.
TEST(RefList, ACompactCopyHoldsOnlyTheUsedElements) {
    TRasData d;
    for (int i = 1; i <= MaxPred; ++i)
        d.Pred[static_cast<size_t>(i)].Kod = std::to_string(i);
    d.PredCount = 10;
    const TRasData copy = CompactCopy(d);
    EXPECT_EQ(copy.Pred.Stored(), 11u);
    EXPECT_EQ(copy.Pred[10].Kod.Str(), "10");
    EXPECT_LT(ContentBytes(copy), ContentBytes(d) / 10);
}

} // namespace
