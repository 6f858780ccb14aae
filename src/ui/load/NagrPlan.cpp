/*
 * Computes the figures of the load planning dialog in one refresh and builds cell texts on
 * request. Refresh indexes the teachers by code, then walks the main and the additional list,
 * noting each lesson's subject row in RowOf and adding up hours. SortIntoCells turns RowOf into
 * list positions per cell, and Cell reads the lessons through them. Positions are kept, not
 * copies, so a changed list needs a new Refresh.
 */
#include "ui/load/NagrPlan.h"

#include "load/CheckedMath.h"
#include "load/NagrLookup.h"
#include "load/PredNagr.h"
#include "load/StreamView.h"
#include "model/Raspisaniy.h"

#include <algorithm>

namespace {

int LargestNum(const TZanList& list) {
    int n = 0;
    for (int k = 1; k <= list.Count(); ++k)
        n = std::max(n, list[k].Num);
    return n;
}

} // namespace

int TNagrPlan::PrepIndex(const TStr<14>& kod) const {
    const auto it = Preps.find(TextKey(kod));
    return it == Preps.end() ? -1 : it->second;
}

int TNagrPlan::PrepHours(int p, int t) const {
    return PrepLoad[static_cast<size_t>(p - 1) * static_cast<size_t>(Ras.TZCount) +
                    static_cast<size_t>(t - 1)];
}

// Hours times the subject's weeks over the schedule's weeks, in whole numbers: 3 hours with Ned 9
// and NedCount 18 give 27 / 18 = 1. A lesson without a subject record keeps its own hours, and max
// prevents a division by zero.
int TNagrPlan::PlanHours(const TZanRec& z, int r) const {
    if (!Ras.Typical || r < 1)
        return z.Hours;
    return CheckedMul(z.Hours, Ras.Pred[r].Ned) / std::max(1, Ras.NedCount);
}

// SortIntoCells measures with this and Cell shows it, so widths and texts agree. On the main page
// a stream mark takes the place of the subgroup; otherwise a subgroup from 2 up goes in front. A
// main lesson whose teacher is not in the list gets an empty name, not "?".
std::string TNagrPlan::Piece(const TZanRec& z, bool main) const {
    std::string teacher = "?";
    const TStr<14> prep = CountedTeacher(Ras, z);
    if (!prep.Empty()) {
        if (main) {
            const int p = PrepIndex(prep);
            teacher = p < 0 ? std::string() : Ras.Prep[p].Alias.Str();
        } else {
            teacher = prep.Str();
        }
    }
    if (main && !z.Potok.Empty())
        return z.Potok.Str() + "-" + teacher + ", ";
    if (z.Pg < 2)
        return teacher + ", ";
    return std::to_string(z.Pg) + "-" + teacher + ", ";
}

// A counting sort: count per cell, running sums, then placing. Counts of 2, 0 and 1 make Start 0,
// 2, 2, 3, so the third cell's lesson sits at Lessons[2].
void TNagrPlan::SortIntoCells(const TZanList& list, bool main, TCells& cells) {
    cells.Nums = LargestNum(list);
    const size_t count = static_cast<size_t>(Ras.PredCount) * static_cast<size_t>(cells.Nums);
    cells.Start.assign(count + 1, 0);
    cells.Chars.assign(static_cast<size_t>(cells.Nums) + 1, 0);
    std::vector<int> chars(count, 0);
    auto cellOf = [&](int k) -> long {
        const int r = RowOf[static_cast<size_t>(k)];
        const int n = list[k].Num;
        if (r < 1 || n < 1)
            return -1;
        return static_cast<long>(r - 1) * cells.Nums + (n - 1);
    };
    for (int k = 1; k <= list.Count(); ++k)
        if (const long c = cellOf(k); c >= 0) {
            ++cells.Start[static_cast<size_t>(c) + 1];
            int& len = chars[static_cast<size_t>(c)];
            len += static_cast<int>(Piece(list[k], main).size());
            int& widest = cells.Chars[static_cast<size_t>(list[k].Num)];
            widest = std::max(widest, len);
        }
    for (size_t c = 1; c <= count; ++c)
        cells.Start[c] += cells.Start[c - 1];
    cells.Lessons.assign(static_cast<size_t>(cells.Start[count]), 0);
    // A copy of the starts moves forward as lessons are placed, since Start itself must stay.
    // Walking the list in order keeps list order inside a cell.
    std::vector<int> next(cells.Start.begin(), cells.Start.end() - 1);
    for (int k = 1; k <= list.Count(); ++k)
        if (const long c = cellOf(k); c >= 0)
            cells.Lessons[static_cast<size_t>(next[static_cast<size_t>(c)]++)] = k;
}

std::string TNagrPlan::Cell(const TZanList& list, const TCells& cells, bool main, int r,
                            int n) const {
    // The size check refuses an index built for a different subject count, which would no longer
    // match the rows.
    if (r < 1 || r > Ras.PredCount || n < 1 || n > cells.Nums ||
        cells.Start.size() != static_cast<size_t>(Ras.PredCount) * cells.Nums + 1)
        return {};
    const size_t c = static_cast<size_t>(r - 1) * cells.Nums + (n - 1);
    std::string text;
    for (int i = cells.Start[c]; i < cells.Start[c + 1]; ++i) {
        const int k = cells.Lessons[static_cast<size_t>(i)];
        // A lesson removed since the refresh is simply not shown.
        if (k <= list.Count())
            text += Piece(list[k], main);
    }
    return text;
}

std::string TNagrPlan::OsnCell(int r, int n) const {
    return Cell(Ras.Zan, Osn, true, r, n);
}

std::string TNagrPlan::DopCell(int r, int n) const {
    return Cell(Ras.DopZan, Dop, false, r, n);
}

void TNagrPlan::Refresh() {
    const TStreamView streams(Ras);
    Summaries = PredNagrAll(Ras);
    Preps.clear();
    for (int i = 1; i <= Ras.PrepCount; ++i)
        Preps.emplace(TextKey(Ras.Prep[i].Kod), i);
    TNagrLookup look(Ras, false);
    const size_t types = static_cast<size_t>(std::max(0, Ras.TZCount));
    PrepLoad.assign(static_cast<size_t>(Ras.PrepCount) * types, 0);
    PrepSums.assign(static_cast<size_t>(Ras.PrepCount) + 1, 0);
    OsnAll = OsnRaspr = DopAll = DopRaspr = PrepAll = 0;
    auto addLoad = [&](const TZanRec& z, int h) {
        const int p = PrepIndex(z.Prep);
        const int t = look.TypeIndex(z.TZ);
        if (p >= 1 && t >= 1)
            AddTo(PrepLoad[(static_cast<size_t>(p) - 1) * types + (static_cast<size_t>(t) - 1)], h);
    };

    RowOf.assign(static_cast<size_t>(Ras.ZanCount()) + 1, -1);
    for (int k = 1; k <= Ras.ZanCount(); ++k) {
        TZanRec scratch;
        const TZanRec& z = streams.Zan(k, scratch);
        const int r = look.PredIndex(z.Gr, z.Pred);
        // Set for uncounted lessons too: they appear in their cells though they add no hours.
        RowOf[static_cast<size_t>(k)] = r;
        const int h = PlanHours(z, r);
        if (streams.CountedZan(k)) {
            AddTo(OsnAll, h);
            if (!z.Prep.Empty())
                AddTo(OsnRaspr, h);
            addLoad(z, h);
        }
    }
    SortIntoCells(Ras.Zan, true, Osn);

    // RowOf serves both lists in turn, so this must follow the sort of the main one. A row left at
    // -1 keeps its lesson out of the cells.
    RowOf.assign(static_cast<size_t>(Ras.DopZanCount()) + 1, -1);
    if (Ras.Typical) {
        for (int k = 1; k <= Ras.DopZanCount(); ++k) {
            TZanRec scratch;
            const TZanRec& z = streams.DopZan(k, scratch);
            RowOf[static_cast<size_t>(k)] = look.PredIndex(z.Gr, z.Pred);
            AddTo(DopAll, z.Hours);
            if (!z.Prep.Empty())
                AddTo(DopRaspr, z.Hours);
            // Additional lessons count whatever their stream mark.
            addLoad(z, z.Hours);
        }
    }
    // In a through schedule the additional lessons are not shown.
    SortIntoCells(Ras.DopZan, false, Dop);
    RowOf.clear();

    // Summed from PrepLoad, so a lesson whose teacher or type is not found counts in OsnRaspr or
    // DopRaspr but not in PrepAll.
    for (int p = 1; p <= Ras.PrepCount; ++p) {
        int sum = 0;
        for (int t = 1; t <= Ras.TZCount; ++t)
            AddTo(sum, PrepHours(p, t));
        PrepSums[static_cast<size_t>(p)] = sum;
        AddTo(PrepAll, sum);
    }
}
