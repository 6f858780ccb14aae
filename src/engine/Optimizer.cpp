// The entry points of the optimizer: clearing, one group, all groups in turn,
// and the global run. Progress and the busy cursor go through the host; the
// grid is rebuilt and the progress bar removed also when a run fails.

#include "engine/Optimizer.h"

#include "model/Cp1251.h"
#include "model/RasEdit.h"

#include "engine/Occupancy.h"
#include "engine/OptimSearch.h"
#include "engine/PosAudIndex.h"

#include <string>

namespace {

// Runs its action when the scope is left, also by an error.
template <class F> class TOnExit {
public:
    explicit TOnExit(F f) : Action(std::move(f)) {}
    ~TOnExit() { Action(); }
    TOnExit(const TOnExit&) = delete;
    TOnExit& operator=(const TOnExit&) = delete;

private:
    F Action;
};

void ClearLesson(TRaspisaniy& ras, int k) {
    TZanRec z = ras.Zan[k];
    if (z.Fix && z.Time.Defined())
        return;
    if (z.Time == UndefinedTime && z.Aud.Empty() && !z.Fix) {
        ras.Zan.SetMark(k, 0);
        return;
    }
    z.Time = UndefinedTime;
    z.Aud.Clear();
    z.Mark = 0;
    z.Fix = false;
    ras.Zan.Set(k, z);
}

// The rounds 1..M; the lessons of each round in list order. The host's bar
// advances once per round, before (global run) or after (group run) it.
template <class Step> void RunRounds(TOptimRun& run, Step step, bool stepFirst) {
    const auto& order = run.Plan.Order;
    size_t next = 0;
    for (int i = 1; i <= run.Plan.M; ++i) {
        if (stepFirst)
            step();
        for (; next < order.size() && order[next].first == i; ++next)
            TreatLesson(run, order[next].second);
        if (!stepFirst)
            step();
    }
}

} // namespace

void ClearRasGr(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit edit(ras, "очистка расписания группы " + U8(gr), RcLessons);
    const TStr<7> g(gr);
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (ras.Zan[k].Gr == g)
            ClearLesson(ras, k);
}

void ClearRasAll(TRaspisaniy& ras) {
    TRasEdit edit(ras, "очистка расписания", RcLessons);
    for (int k = 1; k <= ras.ZanCount(); ++k)
        ClearLesson(ras, k);
}

int OptimRasGr(TRaspisaniy& ras, std::string_view gr, const TOptimOptions& opt) {
    TRasEdit edit(ras, "оптимизация группы " + U8(gr), RcLessons);
    TRaspHost& host = ras.GetHost();
    TBusyGuard busy(host);
    TOnExit rebuild([&] { ras.RebuildGrid(); });
    const std::string group(CutKey<7>(gr));

    ClearRasGr(ras, group);
    const TOptimPlan plan = PlanGroupRun(ras, group);
    // The plan's deletions are done: the possible-room list stays as it is now
    // until the run ends.
    const TPosAudScope rooms(ras);
    host.ProgressStart(plan.M);
    {
        TOnExit finish([&] { host.ProgressFinish(); });
        TOptimRun run{ras, opt, plan};
        RunRounds(
            run, [&] { host.ProgressStep(); }, false);
    }
    return GrStat(ras, group).Ready;
}

void OptimRasAll(TRaspisaniy& ras, const TOptimOptions& opt) {
    TRasEdit edit(ras, "последовательная оптимизация всех групп", RcLessons);
    TRaspHost& host = ras.GetHost();
    TBusyGuard busy(host);
    TOnExit rebuild([&] { ras.RebuildGrid(); });
    host.ProgressStart(ras.GrCount);
    TOnExit finish([&] { host.ProgressFinish(); });
    for (int g = 1; g <= ras.GrCount; ++g) {
        OptimRasGr(ras, ras.Gr[g].Name.Str(), opt);
        host.ProgressStep();
    }
}

void OptimRasGlobal(TRaspisaniy& ras, const TOptimOptions& opt) {
    TRasEdit edit(ras, "глобальная оптимизация", RcLessons);
    TRaspHost& host = ras.GetHost();
    TBusyGuard busy(host);
    TOnExit rebuild([&] { ras.RebuildGrid(); });

    ClearRasAll(ras);
    const TOptimPlan plan = PlanGlobalRun(ras);
    if (plan.M <= 0)
        return;
    const TPosAudScope rooms(ras);
    host.ProgressStart(plan.M);
    TOnExit finish([&] { host.ProgressFinish(); });
    TOptimRun run{ras, opt, plan};
    RunRounds(
        run, [&] { host.ProgressStep(); }, true);
}
