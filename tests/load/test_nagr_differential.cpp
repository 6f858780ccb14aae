// The hashed computations against the literal ones on generated institutions,
// through and typical, with streams, subgroups and additional lessons, and
// with the disorder that real files hold: stream lessons carrying another
// teacher, unknown streams, types and teachers, additional stream lessons.

#include "Generator.h"
#include "load/Nagr.h"
#include "load/NagrByPrep.h"
#include "load/NagrLists.h"
#include "load/NagrTables.h"
#include "model/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The same disorder in every copy of an instance.
void Disorder(TRaspisaniy& r) {
    for (int k = 1; k <= r.ZanCount(); ++k) {
        TZanRec z = r.Zan[k];
        if (!z.Potok.Empty() && k % 5 == 0)
            z.Prep = r.Prep[1 + k % r.PrepCount].Kod;
        if (!z.Potok.Empty() && k % 13 == 0)
            z.Potok = Cp("Нет");
        if (z.Potok.Empty() && k % 17 == 0 && r.PotokCount > 0)
            z.Potok = r.Potok[1].Name; // joins a stream by lesson number
        if (k % 29 == 0)
            z.TZ = "Xyz";
        if (k % 31 == 0)
            z.Prep = Cp("Ноль");
        if (k % 37 == 0)
            z.Prep.Clear();
        z.History = k % 3 == 0;
        r.Zan.Set(k, z);
        if (!z.Potok.Empty() && k % 4 == 0 && !r.DopZan.Full())
            r.DopZan.Append(z);
    }
    r.NagrDate = r.Ned[(r.NedCount + 1) / 2].Days[3].Date;
    // A second record with the key of the first subject: lookups take the first.
    if (r.PredCount < MaxPred) {
        r.Pred[r.PredCount + 1] = r.Pred[1];
        r.Pred[++r.PredCount].Ned += 5;
    }
}

std::unique_ptr<TRaspisaniy> Make(const TGenOptions& o) {
    auto r = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*r, o);
    Disorder(*r);
    return r;
}

void ExpectSameLessons(const TZanList& a, const TZanList& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (int k = 1; k <= a.Count(); ++k) {
        ASSERT_EQ(a[k].Mark, b[k].Mark) << "lesson " << k;
        ASSERT_EQ(a[k].Prep, b[k].Prep) << "lesson " << k;
    }
}

struct TSubjectRows {
    TStrings Preds, Grs, Pgs, Texts;
};

TSubjectRows ListPrep(TRaspisaniy& r, const std::string& prep, bool plain) {
    TSubjectRows s;
    PredListPrep(r, prep, s.Preds, s.Grs, s.Pgs, s.Texts, plain);
    return s;
}

class NagrDifferential : public ::testing::TestWithParam<int> {
protected:
    TGenOptions Options() const {
        switch (GetParam()) {
        case 0:
            return TinyInstance(3);
        case 1:
            return MediumInstance(5);
        case 2: {
            TGenOptions o = TinyInstance(7);
            o.Typical = true;
            o.Weeks = 2;
            o.AdditionalLessons = 20;
            return o;
        }
        default: {
            TGenOptions o = MediumInstance(11);
            o.Typical = true;
            o.Weeks = 4;
            o.AdditionalLessons = 300;
            o.SubgroupShare = 40;
            o.PlacedShare = 50;
            return o;
        }
        }
    }
};

TEST_P(NagrDifferential, FastEqualsPlain) {
    const TGenOptions o = Options();
    auto fast = Make(o);
    auto plain = Make(o);
    TRaspisaniy& f = *fast;
    TRaspisaniy& p = *plain;
    ASSERT_GT(f.PotokCount, 0);

    PotokPrepRefresh(f, false);
    PotokPrepRefresh(p, true);
    ExpectSameLessons(f.Zan, p.Zan);
    ExpectSameLessons(f.DopZan, p.DopZan);

    EXPECT_EQ(NagrAll(f, false), NagrAll(p, true));

    const std::vector<TPredNagr> summaries = PredNagrAll(f);
    ASSERT_EQ(summaries.size(), size_t(f.PredCount + 1));
    for (int r = 1; r <= f.PredCount; ++r)
        ASSERT_EQ(summaries[r], PredNagr(p, p.Pred[r].Gr, p.Pred[r].Kod)) << "subject " << r;

    // Every teacher: its table, its subject rows and each row's table.
    for (int i = 0; i <= f.PrepCount; ++i) {
        const std::string kod = i == 0 ? "" : f.Prep[i].Kod.Str();
        const TSubjectRows a = ListPrep(f, kod, false);
        const TSubjectRows b = ListPrep(p, kod, true);
        ASSERT_EQ(a.Preds, b.Preds) << i;
        ASSERT_EQ(a.Grs, b.Grs) << i;
        ASSERT_EQ(a.Pgs, b.Pgs) << i;
        ASSERT_EQ(a.Texts, b.Texts) << i;
        EXPECT_EQ(NagrPrep(f, kod, "", "", 0, false), NagrPrep(p, kod, "", "", 0, true));
        for (size_t row = 0; row < a.Preds.size() && row < 6; ++row) {
            const int pg = std::stoi(a.Pgs[row]);
            const std::string who = i == 0 ? Cp(AllPrepText) : kod;
            EXPECT_EQ(NagrPrep(f, who, a.Grs[row], a.Preds[row], pg, false),
                      NagrPrep(p, who, a.Grs[row], a.Preds[row], pg, true));
        }
    }

    // Every group: its table, its subject rows with their tables, teachers
    // and lesson lines.
    for (int g = 1; g <= f.GrCount; ++g) {
        const std::string gr = f.Gr[g].Name.Str();
        TSubjectRows a, b;
        PredListGr(f, gr, a.Preds, a.Pgs, a.Texts, false);
        PredListGr(p, gr, b.Preds, b.Pgs, b.Texts, true);
        ASSERT_EQ(a.Preds, b.Preds) << g;
        ASSERT_EQ(a.Pgs, b.Pgs) << g;
        ASSERT_EQ(a.Texts, b.Texts) << g;
        EXPECT_EQ(NagrGr(f, gr, "", 0, false), NagrGr(p, gr, "", 0, true));
        for (size_t row = 0; row < a.Preds.size(); ++row) {
            const int pg = std::stoi(a.Pgs[row]);
            EXPECT_EQ(NagrGr(f, gr, a.Preds[row], pg, false),
                      NagrGr(p, gr, a.Preds[row], pg, true));
            TStrings na, ca, nb, cb;
            PrepListPred(f, a.Preds[row], gr, pg, na, ca, false);
            PrepListPred(p, a.Preds[row], gr, pg, nb, cb, true);
            EXPECT_EQ(na, nb);
            EXPECT_EQ(ca, cb);
            ZanListText(f, gr, a.Preds[row], pg, na, false);
            ZanListText(p, gr, a.Preds[row], pg, nb, true);
            EXPECT_EQ(na, nb);
        }
    }
    ExpectSameLessons(f.Zan, p.Zan);
}

// The load of every teacher in one pass is NagrPrep of each teacher, and the
// lessons without an existing teacher are NagrAll's remainder.
TEST_P(NagrDifferential, AllTeachersAtOnceEqualEachTeachersTable) {
    auto r = Make(Options());
    const std::vector<TNagrTable> all = NagrPrepAll(*r);
    ASSERT_EQ(all.size(), static_cast<size_t>(r->PrepCount) + 1);
    for (int p = 1; p <= r->PrepCount; ++p) {
        const TNagrTable one = NagrPrep(*r, r->Prep[p].Kod.View(), "", "", 0);
        for (size_t t = 0; t < one.size(); ++t)
            ASSERT_EQ(all[static_cast<size_t>(p)][t].Vsego, one[t].Vsego) << p << " " << t;
    }
    const TNagrTable total = NagrAll(*r);
    for (size_t t = 0; t < total.size(); ++t)
        EXPECT_EQ(all[0][t].Vsego.Sum, total[t].Ost.Sum) << t;
    EXPECT_GT(all[0][0].Vsego.Sum, 0); // the disorder leaves lessons without a teacher
}

// The tables of many queries read at once are NagrPrep of each: a teacher's
// subject rows and total, and a subject's rows of its teachers and of all.
TEST_P(NagrDifferential, ManyQueriesAtOnceEqualEachQuerysTable) {
    auto r = Make(Options());
    std::vector<TNagrQuery> queries;
    for (int p = 1; p <= std::min(r->PrepCount, 6); ++p) {
        const std::string kod = r->Prep[p].Kod.Str();
        TStrings preds, grs, pgs, texts;
        PredListPrep(*r, kod, preds, grs, pgs, texts);
        for (size_t i = 0; i < preds.size(); ++i) {
            queries.push_back({kod, grs[i], preds[i], std::stoi(pgs[i])});
            queries.push_back({Cp(AllPrepText), grs[i], preds[i], std::stoi(pgs[i])});
        }
        queries.push_back({kod, "", "", 0});
    }
    ASSERT_GT(queries.size(), 6u);
    const std::vector<TNagrTable> many = NagrPrepMany(*r, queries);
    ASSERT_EQ(many.size(), queries.size());
    for (size_t q = 0; q < queries.size(); ++q) {
        const TNagrQuery& k = queries[q];
        EXPECT_EQ(many[q], NagrPrep(*r, k.Prep, k.Gr, k.Kod, k.Pg)) << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Instances, NagrDifferential, ::testing::Range(0, 4));

} // namespace
