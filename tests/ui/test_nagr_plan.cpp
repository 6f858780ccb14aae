// The figures of the load planning dialog against the literal walk over the
// lessons, one cell text appended after another, on generated institutions
// with streams, subgroups, additional lessons and lessons whose teacher, type
// or subject is unknown.

#include "Generator.h"
#include "load/Nagr.h"
#include "model/Cp1251.h"
#include "ui/load/NagrPlan.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Osn and Dop are keyed by subject index and lesson number. A pair missing from a map stands for
// an empty cell or zero hours.
struct TLiteral {
    std::map<std::pair<int, int>, std::string> Osn, Dop;
    std::map<std::pair<int, int>, int> Load; // (teacher, type)
    int OsnAll = 0, OsnRaspr = 0, DopAll = 0, DopRaspr = 0;
};

int FindPred(const TRaspisaniy& r, const TZanRec& z) {
    TPredRec key;
    key.Gr = z.Gr;
    key.Kod = z.Pred;
    return r.FindPred(key);
}

TLiteral Walk(TRaspisaniy& r) {
    PotokPrepRefresh(r, true);
    TLiteral w;
    for (int k = 1; k <= r.ZanCount(); ++k) {
        const TZanRec& z = r.Zan[k];
        const int p = FindPred(r, z);
        // Multiplying comes before the integer division: 2 hours, Ned 17 and NedCount 2 give 34 /
        // 2 = 17, where dividing first would give 16. An unknown subject has no Ned to scale by,
        // so its hours are taken as they are.
        const int h = r.Typical && p >= 1 ? z.Hours * r.Pred[p].Ned / r.NedCount : z.Hours;
        // A lesson with Mark of 1 or more adds no hours but still puts its text in the cell.
        if (z.Mark < 1)
            w.OsnAll += h;
        std::string t = "?";
        if (!z.Prep.Empty()) {
            t = r.PrepAlias(z.Prep);
            // Any non-empty teacher counts as assigned here, even one missing from the teacher
            // table; Load below leaves such hours out.
            if (z.Mark < 1)
                w.OsnRaspr += h;
        }
        // A stream takes precedence over a subgroup, and subgroups are shown from 2 on. With t =
        // "AB", stream S gives "S-AB, ", subgroup 1 gives "AB, " and subgroup 3 gives "3-AB, ".
        // The trailing comma and space stay.
        std::string piece = !z.Potok.Empty() ? z.Potok.Str() + "-" + t + ", "
                            : z.Pg < 2       ? t + ", "
                                             : std::to_string(z.Pg) + "-" + t + ", ";
        if (p >= 1)
            w.Osn[{p, z.Num}] += piece;
        const int prep = r.FindPrep(z.Prep), type = r.FindTypeZan(z.TZ);
        if (z.Mark < 1 && prep >= 1 && type >= 1)
            w.Load[{prep, type}] += h;
    }
    if (r.Typical)
        for (int k = 1; k <= r.DopZanCount(); ++k) {
            const TZanRec& z = r.DopZan[k];
            const int p = FindPred(r, z);
            // Additional lessons count their hours unscaled, show the stored teacher key instead
            // of the alias, and add to the same Load as the main lessons.
            w.DopAll += z.Hours;
            std::string t = "?";
            if (!z.Prep.Empty()) {
                t = z.Prep.Str();
                w.DopRaspr += z.Hours;
            }
            if (p >= 1)
                w.Dop[{p, z.Num}] += z.Pg < 2 ? t + ", " : std::to_string(z.Pg) + "-" + t + ", ";
            const int prep = r.FindPrep(z.Prep), type = r.FindTypeZan(z.TZ);
            if (prep >= 1 && type >= 1)
                w.Load[{prep, type}] += z.Hours;
        }
    return w;
}

std::unique_ptr<TRaspisaniy> Instance(bool typical) {
    TGenOptions o = MediumInstance(typical ? 9 : 4);
    o.Typical = typical;
    o.Weeks = typical ? 2 : 8;
    o.AdditionalLessons = 200;
    o.SubgroupShare = 40;
    auto r = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*r, o);
    // The step of 23 is odd, so k alternates between odd and even: lesson 1 gets an unknown
    // teacher, 24 no teacher and an unknown type, 70 no teacher and an unknown subject.
    for (int k = 1; k <= r->ZanCount(); k += 23) {
        TZanRec z = r->Zan[k];
        z.Prep = k % 2 ? Cp("Никто") : TStr<14>();
        if (k % 3 == 0)
            z.TZ = "Xyz";
        if (k % 5 == 0)
            z.Pred = Cp("Без плана");
        r->Zan.Set(k, z);
    }
    return r;
}

} // namespace

class NagrPlanTest : public ::testing::TestWithParam<bool> {};

TEST_P(NagrPlanTest, CellsLoadAndSumsEqualTheLiteralWalk) {
    auto r = Instance(GetParam());
    TNagrPlan plan(*r);
    plan.Refresh();
    const TLiteral w = Walk(*r);
    EXPECT_EQ(plan.OsnAll, w.OsnAll);
    EXPECT_EQ(plan.OsnRaspr, w.OsnRaspr);
    EXPECT_EQ(plan.DopAll, w.DopAll);
    EXPECT_EQ(plan.DopRaspr, w.DopRaspr);
    int widest = 0;
    for (int p = 1; p <= r->PredCount; ++p) {
        EXPECT_EQ(plan.Summary(p), PredNagr(*r, r->Pred[p].Gr.View(), r->Pred[p].Kod.View()));
        for (int n = 1; n <= plan.OsnNums(); ++n) {
            const auto it = w.Osn.find({p, n});
            const std::string want = it == w.Osn.end() ? "" : it->second;
            ASSERT_EQ(plan.OsnCell(p, n), want) << p << " " << n;
            // A column's width need only cover its cells here; comparing the two maxima after the
            // loop keeps the widest from being overstated.
            EXPECT_GE(plan.OsnChars(n), static_cast<int>(want.size()));
            widest = std::max(widest, static_cast<int>(want.size()));
        }
        for (int n = 1; n <= plan.DopNums(); ++n) {
            const auto it = w.Dop.find({p, n});
            ASSERT_EQ(plan.DopCell(p, n), it == w.Dop.end() ? "" : it->second) << p << " " << n;
        }
    }
    int widestColumn = 0;
    for (int n = 1; n <= plan.OsnNums(); ++n)
        widestColumn = std::max(widestColumn, plan.OsnChars(n));
    EXPECT_EQ(widestColumn, widest);
    int all = 0;
    for (int p = 1; p <= r->PrepCount; ++p) {
        int sum = 0;
        for (int t = 1; t <= r->TZCount; ++t) {
            const auto it = w.Load.find({p, t});
            EXPECT_EQ(plan.PrepHours(p, t), it == w.Load.end() ? 0 : it->second) << p << " " << t;
            sum += plan.PrepHours(p, t);
        }
        EXPECT_EQ(plan.PrepTotal(p), sum);
        all += sum;
    }
    EXPECT_EQ(plan.PrepAll, all);
    // Guards against an instance without any load, where zeros would simply agree with zeros.
    EXPECT_GT(all, 0);
    // Out of range asks give empty cells.
    EXPECT_EQ(plan.OsnCell(0, 1), "");
    EXPECT_EQ(plan.OsnCell(1, plan.OsnNums() + 1), "");
}

INSTANTIATE_TEST_SUITE_P(ThroughAndTypical, NagrPlanTest, ::testing::Bool());
