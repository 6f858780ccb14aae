// The entry points of the optimizer: clearing, one group, all groups in turn,
// and the global run. Progress and the busy cursor go through the host; the
// grid is rebuilt and the progress bar removed also when a run fails.

#include "engine/Optimizer.h"

#include "model/Cp1251.h"
#include "model/RasEdit.h"

#include "engine/Occupancy.h"
#include "engine/OptimSearch.h"
#include "engine/PosAudIndex.h"

#include <algorithm>
#include <string>
#include <vector>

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

// Whether lesson k is released, and then, as released, in z.
bool Released(const TRaspisaniy& ras, int k, TZanRec& z) {
    z = ras.Zan[k];
    if (z.Fix && z.Time.Defined())
        return false;
    if (z.Time == UndefinedTime && z.Aud.Empty() && !z.Fix)
        return false;
    z.Time = UndefinedTime;
    z.Aud.Clear();
    z.Mark = 0;
    z.Fix = false;
    return true;
}

void ClearLesson(TRaspisaniy& ras, int k) {
    TZanRec z;
    if (Released(ras, k, z))
        ras.Zan.Set(k, z);
    else if (!(z.Fix && z.Time.Defined()))
        ras.Zan.SetMark(k, 0);
}

// The host's progress bar has one step per round, but never more than this
// many: a lesson numbered in the millions would otherwise make millions of
// rounds, nearly all of them empty, each with its own step.
constexpr long long MaxProgressSteps = 10000;

long long ProgressSteps(int m) {
    return std::min<long long>(std::max(m, 0), MaxProgressSteps);
}

// The rounds 1..M; the lessons of each round in list order. The host's bar
// advances once per round, before (global run) or after (group run) it; with
// more rounds than steps, by the share of rounds done. Rounds without lessons
// are passed over in one go, so the run costs its lessons, not M.
// Before each lesson the host may ask to stop: the run ends there, between two
// lessons, each lesson treated so far in place and the others released.
template <class Step> void RunRounds(TOptimRun& run, Step step, bool stepFirst) {
    TRaspHost& host = run.Ras.GetHost();
    const auto& order = run.Plan.Order;
    const long long m = run.Plan.M;
    const long long steps = ProgressSteps(run.Plan.M);
    long long done = 0;
    // Steps due once the rounds up to and including `round` are done.
    auto stepTo = [&](long long round) {
        for (const long long due = m > 0 ? round * steps / m : 0; done < due; ++done)
            step();
    };
    size_t next = 0;
    while (next < order.size()) {
        const long long i = order[next].first;
        stepTo(i - 1);
        if (stepFirst)
            stepTo(i);
        for (; next < order.size() && order[next].first == i; ++next) {
            if (host.StopRequested())
                return;
            TreatLesson(run, order[next].second);
        }
        if (!stepFirst)
            stepTo(i);
    }
    stepTo(m);
}

} // namespace

void ClearRasGr(TRaspisaniy& ras, std::string_view gr) {
    TRasEdit edit(ras, "", RcLessons);
    const TStr<7> g(gr);
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (ras.Zan[k].Gr == g)
            ClearLesson(ras, k);
}

// Every lesson released in one batch of the store.
void ClearRasAll(TRaspisaniy& ras) {
    TRasEdit edit(ras, "", RcLessons);
    std::vector<int> ks;
    std::vector<TZanRec> recs;
    TZanRec z;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        if (Released(ras, k, z)) {
            ks.push_back(k);
            recs.push_back(z);
        } else if (!(z.Fix && z.Time.Defined()))
            ras.Zan.SetMark(k, 0);
    }
    ras.Zan.SetMany(ks, recs);
}

int OptimRasGr(TRaspisaniy& ras, std::string_view gr, const TOptimOptions& opt) {
    TRasEdit edit(ras, "", RcLessons);
    TRaspHost& host = ras.GetHost();
    TBusyGuard busy(host);
    TOnExit rebuild([&] { ras.RebuildGrid(); });
    const std::string group(CutKey<7>(gr));

    ClearRasGr(ras, group);
    const TOptimPlan plan = PlanGroupRun(ras, group);
    // The plan's deletions are done: the possible-room list stays as it is now
    // until the run ends.
    const TPosAudScope rooms(ras);
    host.ProgressStart(static_cast<int>(ProgressSteps(plan.M)));
    {
        TOnExit finish([&] { host.ProgressFinish(); });
        TOptimRun run{ras, opt, plan};
        RunRounds(
            run, [&] { host.ProgressStep(); }, false);
    }
    return GrStat(ras, group).Ready;
}

void OptimRasAll(TRaspisaniy& ras, const TOptimOptions& opt) {
    TRasEdit edit(ras, "", RcLessons);
    TRaspHost& host = ras.GetHost();
    TBusyGuard busy(host);
    TOnExit rebuild([&] { ras.RebuildGrid(); });
    host.ProgressStart(ras.GrCount);
    TOnExit finish([&] { host.ProgressFinish(); });
    for (int g = 1; g <= ras.GrCount; ++g) {
        // A stopped run leaves the later groups as they were: their lessons
        // are not even released.
        if (host.StopRequested())
            break;
        OptimRasGr(ras, ras.Gr[g].Name.Str(), opt);
        host.ProgressStep();
    }
}

void OptimRasGlobal(TRaspisaniy& ras, const TOptimOptions& opt) {
    TRasEdit edit(ras, "", RcLessons);
    TRaspHost& host = ras.GetHost();
    TBusyGuard busy(host);
    TOnExit rebuild([&] { ras.RebuildGrid(); });

    ClearRasAll(ras);
    const TOptimPlan plan = PlanGlobalRun(ras);
    if (plan.M <= 0)
        return;
    const TPosAudScope rooms(ras);
    host.ProgressStart(static_cast<int>(ProgressSteps(plan.M)));
    TOnExit finish([&] { host.ProgressFinish(); });
    TOptimRun run{ras, opt, plan};
    RunRounds(
        run, [&] { host.ProgressStep(); }, true);
}
