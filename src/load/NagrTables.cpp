/*
 * Builds the load tables, one row per lesson type with row 0 for the totals. NagrAll splits the
 * hours by whether the lesson's teacher is known. The teacher and group tables share
 * PrepOrGroupTables, which tests every lesson against a list of TCounts and splits the main hours
 * by History and by date. Hours are first gathered in Osn and Dop, and FinishTable then derives
 * the sums, so it must run once, after the last lesson.
 */
#include "load/NagrTables.h"

#include "load/CheckedMath.h"
#include "load/NagrLookup.h"
#include "load/StreamView.h"
#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

#include <algorithm>
#include <vector>

namespace {

// Sum := Osn + Dop in every triplet of every type, added up in element 0.
void FinishTable(TNagrTable& t) {
    for (size_t i = 1; i < t.size(); ++i) {
        // The two arrays name the same members in the same order, so that index k pairs a figure
        // with its total. A new triplet must be added to both.
        TNagrTriplet* row[] = {&t[i].Vsego, &t[i].Raspr, &t[i].Ost,
                               &t[i].Prov,  &t[i].Plan,  &t[i].NeProv};
        TNagrTriplet* total[] = {&t[0].Vsego, &t[0].Raspr, &t[0].Ost,
                                 &t[0].Prov,  &t[0].Plan,  &t[0].NeProv};
        for (size_t k = 0; k < std::size(row); ++k) {
            // Osn 30 and Dop 6 give Sum 36, which is also added to row 0. The total's own Osn and
            // Dop are not filled here.
            row[k]->Sum = CheckedAdd(row[k]->Osn, row[k]->Dop);
            AddTo(total[k]->Sum, row[k]->Sum);
        }
    }
}

// Which lessons a teacher or group table counts (besides Mark < 1).
struct TCounts {
    bool ByGroup = false; // NagrGr: group G; else NagrPrep: teacher P
    bool AllPrep = false; // P is the literal for every teacher
    TStr<14> Prep;
    TStr<7> Gr;
    TStr<14> Pred;
    int Pg = 0;

    // An empty Pred widens the selection: a group table then takes the whole group, a teacher
    // table all lessons of the teacher, whatever Gr and Pg say. The literal for every teacher
    // drops only the teacher test and still needs subject, group and subgroup to match.
    bool operator()(const TZanRec& z) const {
        const bool subject = z.Pred == Pred && z.Pg == Pg;
        if (ByGroup)
            return z.Gr == Gr && (subject || Pred.Empty());
        if (z.Prep == Prep && ((subject && z.Gr == Gr) || Pred.Empty()))
            return true;
        return AllPrep && subject && z.Gr == Gr;
    }
};

// The tables of several selections of lessons, read in one pass: the stream
// view, the lookups and each lesson's type and hours are made once for all.
std::vector<TNagrTable> PrepOrGroupTables(const TRaspisaniy& ras,
                                          const std::vector<TCounts>& counts, double planDate,
                                          bool plain) {
    const TStreamView streams(ras, plain);
    TNagrLookup look(ras, plain);
    std::vector<TNagrTable> tables(counts.size(), TNagrTable(static_cast<size_t>(ras.TZCount) + 1));
    TZanRec scratch;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = streams.Zan(k, scratch);
        // -1 means not looked up, 0 not counted, 1 and above a type. The lookup waits for the
        // first selection that matches, so lessons nobody asked for cost no search.
        int type = -1; // not looked up yet
        int h = 0;
        bool placed = false;
        for (size_t q = 0; q < counts.size(); ++q) {
            if (!counts[q](z))
                continue;
            if (type < 0) {
                type = std::max(0, look.CountedType(z, streams.CountedZan(k)));
                if (type >= 1) {
                    h = look.TableHours(z);
                    placed = PlacedBefore(ras, z, planDate);
                }
            }
            // The type depends on the lesson alone, so no later selection could count it either.
            if (type < 1)
                break;
            TNagrRec& r = tables[q][static_cast<size_t>(type)];
            AddTo(r.Vsego.Osn, h);
            // Each main lesson lands in exactly one of Prov and NeProv, so together they add up to
            // Vsego.Osn. Plan is independent of that split.
            AddTo(z.History ? r.Prov.Osn : r.NeProv.Osn, h);
            if (placed)
                AddTo(r.Plan.Osn, h);
        }
    }
    // In a through schedule the additional lessons are left out and every Dop stays zero.
    if (ras.Typical)
        for (int k = 1; k <= ras.DopZanCount(); ++k) {
            const TZanRec& z = streams.DopZan(k, scratch);
            int type = -1;
            for (size_t q = 0; q < counts.size(); ++q) {
                if (!counts[q](z))
                    continue;
                if (type < 0)
                    type = std::max(0, look.CountedType(z, streams.CountedDopZan(k)));
                if (type < 1)
                    break;
                // Additional hours enter Vsego only, unmultiplied by weeks; the other triplets
                // describe main lessons.
                AddTo(tables[q][static_cast<size_t>(type)].Vsego.Dop, z.Hours);
            }
        }
    for (TNagrTable& t : tables)
        FinishTable(t);
    return tables;
}

TCounts PrepCounts(std::string_view prep, std::string_view gr, std::string_view kod, int pg) {
    TCounts c;
    c.Prep = prep;
    // The literal is converted to the document's code page and cut to the same field type before
    // the comparison, as the argument was.
    c.AllPrep = c.Prep == TStr<14>(Cp(AllPrepText));
    c.Gr = gr;
    c.Pred = kod;
    c.Pg = pg;
    return c;
}

TNagrTable PrepOrGroupTable(const TRaspisaniy& ras, const TCounts& counts, double planDate,
                            bool plain) {
    return std::move(PrepOrGroupTables(ras, {counts}, planDate, plain).front());
}

} // namespace

// Fills Vsego, Raspr and Ost; the date and History figures stay zero in this table.
TNagrTable NagrAll(const TRaspisaniy& ras, bool plain) {
    const TStreamView streams(ras, plain);
    TNagrLookup look(ras, plain);
    TNagrTable t(static_cast<size_t>(ras.TZCount) + 1);
    // Additional lessons add to the same main-lesson members as the main ones.
    auto add = [&](const TZanRec& z, bool main, bool counted) {
        const int type = look.CountedType(z, counted);
        if (type < 1)
            return;
        const int h = look.LessonHours(z, main);
        TNagrRec& r = t[static_cast<size_t>(type)];
        AddTo(r.Vsego.Osn, h);
        // A teacher code missing from the teacher list counts as unassigned, just like an empty
        // one. With 40 hours of which 6 name no known teacher, Raspr gets 34 and Ost 6.
        AddTo(look.PrepExists(z.Prep) ? r.Raspr.Osn : r.Ost.Osn, h);
    };
    TZanRec scratch;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        add(streams.Zan(k, scratch), true, streams.CountedZan(k));
    if (ras.Typical)
        for (int k = 1; k <= ras.DopZanCount(); ++k)
            add(streams.DopZan(k, scratch), false, streams.CountedDopZan(k));
    FinishTable(t);
    return t;
}

TNagrTable NagrPrep(const TRaspisaniy& ras, std::string_view prep, std::string_view gr,
                    std::string_view kod, int pg, bool plain) {
    // The reference date affects only the Plan figures.
    return NagrPrepOn(ras, ras.NagrDate, prep, gr, kod, pg, plain);
}

TNagrTable NagrPrepOn(const TRaspisaniy& ras, double planDate, std::string_view prep,
                      std::string_view gr, std::string_view kod, int pg, bool plain) {
    return PrepOrGroupTable(ras, PrepCounts(prep, gr, kod, pg), planDate, plain);
}

// Returns one table per query, in the order of the queries. Queries may overlap or repeat; a
// lesson is added to each table that selects it.
std::vector<TNagrTable> NagrPrepMany(const TRaspisaniy& ras, const std::vector<TNagrQuery>& queries,
                                     bool plain) {
    std::vector<TCounts> counts;
    counts.reserve(queries.size());
    for (const TNagrQuery& q : queries)
        counts.push_back(PrepCounts(q.Prep, q.Gr, q.Kod, q.Pg));
    return PrepOrGroupTables(ras, counts, ras.NagrDate, plain);
}

TNagrTable NagrGr(const TRaspisaniy& ras, std::string_view gr, std::string_view kod, int pg,
                  bool plain) {
    return NagrGrOn(ras, ras.NagrDate, gr, kod, pg, plain);
}

TNagrTable NagrGrOn(const TRaspisaniy& ras, double planDate, std::string_view gr,
                    std::string_view kod, int pg, bool plain) {
    // Prep and AllPrep keep their defaults, since ByGroup makes the test return before it reads
    // them.
    TCounts c;
    c.ByGroup = true;
    c.Gr = gr;
    c.Pred = kod;
    c.Pg = pg;
    return PrepOrGroupTable(ras, c, planDate, plain);
}
