// The weights of the lessons and the plan of an optimization run.
//
// A lesson's weight is (M div K) * Num, where M is the largest lesson number
// and K the number of subgroup-1 lessons of its subject: a subject of M
// lessons takes rounds 1..M, one of M / 2 lessons every second round, and so
// on. A subject without subgroup-1 lessons gets weight 1.

#include "engine/OptimPlan.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

namespace {

// The first lesson with z's group and subject (those of subject s), number
// num and subgroup pg, or 0: the front of its key's bucket in the series of
// the subject, whose lessons all have that key; a key outside the series is
// looked for in the store.
int FirstOfKey(const TRaspisaniy& ras, const TZanIndex::TSubjectLessons& s, const TZanRec& z,
               int num, int pg) {
    if (pg >= 0 && pg <= MaxSubgroups && num >= 1 && num <= TZanIndex::MaxSeriesNum) {
        const std::vector<const TZanIndex::TPositions*>& byNum = s.ByNum[pg];
        const size_t n = static_cast<size_t>(num);
        const TZanIndex::TPositions* bucket = n < byNum.size() ? byNum[n] : nullptr;
        return bucket && !bucket->empty() ? bucket->front() : 0;
    }
    TZanRec key = z;
    key.Num = num;
    key.Pg = pg;
    return std::max(ras.Zan.Find(key), 0);
}

// A series (group, subject, subgroup) by the store's subject id and the
// subgroup.
uint64_t SeriesKey(int subject, int pg) {
    return static_cast<uint64_t>(static_cast<uint32_t>(subject)) << 32 | static_cast<uint32_t>(pg);
}

bool IsBadLesson(const TZanRec& z) {
    return z.Gr.Empty() || z.Pred.Empty() || z.Num > MaxUpRows;
}

// Removes the lessons that cannot be optimized, the way DelZan removes each
// of them (a group lesson takes its possible rooms along), in one pass.
void DeleteBadLessons(TRaspisaniy& ras) {
    std::vector<TZanRec> bad;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (IsBadLesson(ras.Zan[k]))
            bad.push_back(ras.Zan[k]);
    if (bad.empty())
        return;
    for (const TZanRec& z : bad)
        if (z.Pg <= 1 && z.Potok.Empty())
            ras.DelPosAudOfZan(z);
    ras.Zan.RemoveIf(IsBadLesson);
}

int Weight(int m, int k, int num) {
    if (k <= 0)
        return 1;
    const int64_t w = static_cast<int64_t>(m / k) * num;
    return static_cast<int>(std::clamp<int64_t>(w, INT_MIN, INT_MAX));
}

// Weighs the lessons at the given positions (list order) and fills the plan.
TOptimPlan Plan(TRaspisaniy& ras, const std::vector<int>& lessons) {
    TOptimPlan plan;
    for (int k : lessons)
        plan.M = std::max(plan.M, ras.Zan[k].Num);

    // The lessons of a run are every lesson of their subjects (all lessons,
    // or every lesson of one group), so the store's indexes answer for them:
    // the first lesson of a key in list order, and the count of a subject's
    // subgroup-1 lessons.
    const TZanIndex& index = ras.Zan.Index();
    const size_t n = static_cast<size_t>(ras.ZanCount()) + 1;
    plan.Self.assign(n, 0);
    plan.Prev.assign(n, 0);
    plan.Glue.assign(n, 0);
    plan.SeriesOf.assign(n, -1);
    std::unordered_map<uint64_t, int> series;
    for (int k : lessons) {
        const TZanRec& z = ras.Zan[k];
        const TZanIndex::TSubjectLessons& subject = index.SubjectOf(k);
        const int kOf = subject.Pg1;
        const int mark = Weight(plan.M, kOf, z.Num);
        ras.Zan.SetMark(k, mark);
        plan.Self[k] = FirstOfKey(ras, subject, z, z.Num, z.Pg);
        // The lowest number has no predecessor (and Num - 1 would overflow).
        plan.Prev[k] = z.Num > INT_MIN ? FirstOfKey(ras, subject, z, z.Num - 1, z.Pg) : 0;
        plan.Glue[k] = FirstOfKey(ras, subject, z, z.Num, 1);
        if (mark >= 1 && mark <= plan.M)
            plan.Order.emplace_back(mark, k);
        auto [s, fresh] = series.try_emplace(SeriesKey(index.IdsOf(k).Subject, z.Pg),
                                             static_cast<int>(plan.Series.size()));
        if (fresh)
            plan.Series.emplace_back(static_cast<size_t>(kOf) + 1, 0);
        plan.SeriesOf[k] = s->second;
        std::vector<int>& byNum = plan.Series[static_cast<size_t>(s->second)];
        if (z.Num >= 1 && z.Num < static_cast<int>(byNum.size()) && byNum[z.Num] == 0)
            byNum[static_cast<size_t>(z.Num)] = k;
    }
    // Lessons are listed in list order, so a stable sort by round keeps it.
    std::stable_sort(plan.Order.begin(), plan.Order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // The copies of a stream lesson are the store's bucket of its stream and
    // number, every lesson with both in list order; each bucket is one list.
    plan.CopiesOf.assign(n, -1);
    std::unordered_map<const TZanIndex::TPositions*, int> copies;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (z.Potok.Empty())
            continue;
        const TZanIndex::TPositions& stream = index.OfPotok(z.Potok, z.Num);
        auto [c, fresh] = copies.try_emplace(&stream, static_cast<int>(plan.Copies.size()));
        if (fresh)
            plan.Copies.push_back(stream);
        plan.CopiesOf[static_cast<size_t>(k)] = c->second;
    }
    return plan;
}

} // namespace

TOptimPlan PlanGroupRun(TRaspisaniy& ras, std::string_view gr) {
    DeleteBadLessons(ras);
    const TStr<7> g(gr);
    std::vector<int> lessons;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (ras.Zan[k].Gr == g)
            lessons.push_back(k);
    return Plan(ras, lessons);
}

TOptimPlan PlanGlobalRun(TRaspisaniy& ras) {
    std::vector<int> lessons(static_cast<size_t>(ras.ZanCount()));
    for (int k = 1; k <= ras.ZanCount(); ++k)
        lessons[static_cast<size_t>(k - 1)] = k;
    return Plan(ras, lessons);
}
