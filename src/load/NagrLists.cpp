/*
 * Collects distinct rows for the load lists by walking the counted lessons and keeping the first
 * lesson of each key. The row functions share WalkCounted, which fixes the order, and differ in
 * their filter, key and text. The plain mode finds duplicates by scanning the finished rows, the
 * fast mode by a hash set, and both must give the same rows in the same order. ZanListText has its
 * own loop, since it lists main lessons one by one without merging them.
 */
#include "load/NagrLists.h"

#include "load/NagrLookup.h"
#include "load/StreamView.h"
#include "load/TextKeys.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

#include <unordered_set>

namespace {

// "(pg)" for a further subgroup, then "(stream)" for a stream lesson.
std::string SubgroupAndStream(const TZanRec& z) {
    // Subgroup 2 in stream "A" gives "(2)(A)"; subgroup 1 without a stream gives an empty string.
    std::string s;
    if (z.Pg > 1)
        s += "(" + std::to_string(z.Pg) + ")";
    if (!z.Potok.Empty())
        s += "(" + z.Potok.Str() + ")";
    return s;
}

// Calls take(z) for every counted lesson (Mark < 1) of the main list, then of
// the additional list, for which want(z) holds; z as the load sees it.
template <class Want, class Take>
void WalkCounted(const TRaspisaniy& ras, const TStreamView& streams, Want want, Take take) {
    TZanRec scratch;
    // Main lessons come first, which decides the order of the rows. The additional list is walked
    // whether or not the schedule is typical, unlike in the load tables.
    for (const bool main : {true, false})
        for (int k = 1; k <= (main ? ras.ZanCount() : ras.DopZanCount()); ++k) {
            if (!(main ? streams.CountedZan(k) : streams.CountedDopZan(k)))
                continue;
            const TZanRec& z = main ? streams.Zan(k, scratch) : streams.DopZan(k, scratch);
            if (want(z))
                take(z);
        }
}

// Whether a row for (pred, gr, pg) is already in the parallel lists: the
// literal scan of the rows built so far (grs may be null: no group column).
bool HasRowPlain(const TStrings& preds, const TStrings* grs, const TStrings& pgs,
                 const TZanRec& z) {
    // The lists hold subgroups as text, so the number is converted once before the scan.
    const std::string pg = std::to_string(z.Pg);
    for (size_t i = 0; i < preds.size(); ++i)
        if (preds[i] == z.Pred.View() && (!grs || (*grs)[i] == z.Gr.View()) && pgs[i] == pg)
            return true;
    return false;
}

} // namespace

// The output lists are parallel: a row adds one element to each of them or to none, so one index
// reads them all. The prep argument must not view a string inside these lists, because they are
// cleared before it is copied.
void PredListPrep(const TRaspisaniy& ras, std::string_view prep, TStrings& preds, TStrings& grs,
                  TStrings& pgs, TStrings& texts, bool plain) {
    preds.clear();
    grs.clear();
    pgs.clear();
    texts.clear();
    const TStreamView streams(ras, plain);
    TNagrLookup look(ras, plain);
    const TStr<14> p(prep);
    std::unordered_set<TPredGrPgKey, TPackedHash> rows;
    // An empty code selects every lesson, including those without a teacher.
    auto want = [&](const TZanRec& z) { return z.Prep == p || p.Empty(); };
    WalkCounted(ras, streams, want, [&](const TZanRec& z) {
        const bool isNew = plain ? !HasRowPlain(preds, &grs, pgs, z)
                                 : rows.insert(PredGrPgKey(z.Pred, z.Gr, z.Pg)).second;
        if (!isNew)
            return;
        preds.push_back(z.Pred.Str());
        grs.push_back(z.Gr.Str());
        pgs.push_back(std::to_string(z.Pg));
        // The key leaves out the stream, so the text shows the stream of the row's first lesson;
        // later lessons with the same key do not alter it.
        texts.push_back(look.PredAlias(z.Gr, z.Pred) + "," + z.Gr.Str() + SubgroupAndStream(z));
    });
}

void PredListGr(const TRaspisaniy& ras, std::string_view gr, TStrings& preds, TStrings& pgs,
                TStrings& texts, bool plain) {
    preds.clear();
    pgs.clear();
    texts.clear();
    const TStreamView streams(ras, plain);
    TNagrLookup look(ras, plain);
    const TStr<7> g(gr);
    std::unordered_set<TPredGrPgKey, TPackedHash> rows;
    auto want = [&](const TZanRec& z) { return z.Gr == g; };
    WalkCounted(ras, streams, want, [&](const TZanRec& z) {
        // The group is fixed by the filter, so the scan gets no group column and the hash key
        // below an empty group. The two forms therefore compare subject and subgroup alone.
        const bool isNew = plain ? !HasRowPlain(preds, nullptr, pgs, z)
                                 : rows.insert(PredGrPgKey(z.Pred, TStr<7>(), z.Pg)).second;
        if (!isNew)
            return;
        preds.push_back(z.Pred.Str());
        pgs.push_back(std::to_string(z.Pg));
        texts.push_back(look.PredAlias(z.Gr, z.Pred) + "," + SubgroupAndStream(z));
    });
}

void PrepListPred(const TRaspisaniy& ras, std::string_view kod, std::string_view gr, int pg,
                  TStrings& names, TStrings& preps, bool plain) {
    names.clear();
    preps.clear();
    const TStreamView streams(ras, plain);
    TNagrLookup look(ras, plain);
    const TStr<14> s(kod);
    const TStr<7> g(gr);
    // Converted once, before the walk, and used for lessons with an empty teacher code.
    const std::string noPrep = Cp(NoPrepText);
    std::unordered_set<TTextKey<14>, TPackedHash> seen;
    auto want = [&](const TZanRec& z) { return z.Pred == s && z.Gr == g && z.Pg == pg; };
    // The empty code is a key like any other, so all lessons without a teacher share one row.
    // Teachers are told apart by code, and two with the same display name keep separate rows.
    WalkCounted(ras, streams, want, [&](const TZanRec& z) {
        bool isNew;
        if (plain) {
            isNew = true;
            for (const std::string& c : preps)
                if (c == z.Prep.View())
                    isNew = false;
        } else {
            // insert reports whether the code was new, which makes the test and the record of it
            // one step.
            isNew = seen.insert(TextKey(z.Prep)).second;
        }
        if (!isNew)
            return;
        preps.push_back(z.Prep.Str());
        names.push_back(z.Prep.Empty() ? noPrep : look.PrepFIO(z.Prep));
    });
}

void ZanListText(const TRaspisaniy& ras, std::string_view gr, std::string_view kod, int pg,
                 TStrings& lines, bool plain) {
    lines.clear();
    const TStreamView streams(ras, plain);
    TNagrLookup look(ras, plain);
    const TStr<7> g(gr);
    const TStr<14> s(kod);
    const std::string at = Cp(" время:");
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        TZanRec scratch;
        const TZanRec& z = streams.Zan(k, scratch);
        // The teacher is not part of the test, and neither is the placement: unplaced lessons are
        // listed too.
        if (!streams.CountedZan(k) || !(z.Gr == g && z.Pg == pg && z.Pred == s))
            continue;
        // Lesson 3 at week 2, day 5, hour 1 reads "3-", the teacher's name, " время:" and "2,5,1".
        lines.push_back(std::to_string(z.Num) + "-" + look.PrepFIO(z.Prep) + at +
                        std::to_string(z.Time.Ned) + "," + std::to_string(z.Time.Day) + "," +
                        std::to_string(z.Time.Hour));
    }
}
