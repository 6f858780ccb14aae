// The problems list (FindProblems) on a full-capacity schedule (about 100000
// lessons), rebuilt as the problems panel rebuilds it after a move and after
// a global optimization run, against the baseline of the statistics pass
// alone (GrStat, PrepStat and AudStat of every group, teacher and room, which
// the grid's headers compute after every change) in the same run. Beside it,
// the check at every placed lesson's own position, which is most of the list:
// read-only (as the list makes it), and by taking each lesson's unit out of
// the store and putting it back.

#include "Generator.h"

#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "engine/OwnCheck.h"
#include "engine/OwnCheckReadOnly.h"
#include "engine/PosAudIndex.h"
#include "engine/Problems.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The generated schedule, and the same schedule after one global run.
struct TFixture {
    std::unique_ptr<TRaspisaniy> Generated = std::make_unique<TRaspisaniy>();
    std::unique_ptr<TRaspisaniy> Optimized = std::make_unique<TRaspisaniy>();
    TFixture() {
        GenerateInstitution(*Generated, FullInstance());
        GenerateInstitution(*Optimized, FullInstance());
        Optimized->Rng.seed(1);
        OptimRasGlobal(*Optimized);
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

TRaspisaniy& Schedule(benchmark::State& st) {
    TRaspisaniy& r = st.range(0) == 0 ? *Fixture().Generated : *Fixture().Optimized;
    st.SetLabel(st.range(0) == 0 ? "after a move" : "after a global run");
    return r;
}

int StatisticsPass(const TRaspisaniy& r) {
    int errors = 0;
    for (int g = 1; g <= r.GrCount; ++g)
        errors += GrStat(r, r.Gr[static_cast<size_t>(g)].Name).TimeErr;
    for (int p = 1; p <= r.PrepCount; ++p)
        errors += PrepStat(r, r.Prep[static_cast<size_t>(p)].Kod).Errors;
    for (int a = 1; a <= r.AudCount; ++a)
        errors += AudStat(r, r.Aud[static_cast<size_t>(a)].KodAud).Errors;
    return errors;
}

// Moves one placed lesson one hour on (and back on the next iteration), as a
// drag does, before the rebuild.
void MoveOne(TRaspisaniy& r, int iteration) {
    for (int k = 1 + iteration % 97; k <= r.ZanCount(); k += 97) {
        TZanRec z = r.Zan[k];
        if (!z.Time.Defined() || z.Time.Hour < 1)
            continue;
        z.Time.Hour += iteration % 2 == 0 ? 1 : -1;
        if (z.Time.Hour < 1)
            continue;
        r.SetZan(z);
        return;
    }
}

void BM_ProblemsList(benchmark::State& st) {
    TRaspisaniy& r = Schedule(st);
    int i = 0;
    size_t found = 0;
    for (auto _ : st) {
        if (st.range(0) == 0) {
            st.PauseTiming();
            MoveOne(r, i++);
            st.ResumeTiming();
        }
        found = FindProblems(r).size();
        benchmark::DoNotOptimize(found);
    }
    st.counters["lessons"] = r.ZanCount();
    st.counters["problems"] = static_cast<double>(found);
}

void BM_StatisticsPass(benchmark::State& st) {
    TRaspisaniy& r = Schedule(st);
    for (auto _ : st)
        benchmark::DoNotOptimize(StatisticsPass(r));
    st.counters["lessons"] = r.ZanCount();
}

// range(1): 0 read-only, 1 taking the unit out and back; with the index of
// the possible rooms installed, as the list installs it.
void BM_OwnChecks(benchmark::State& st) {
    TRaspisaniy& r = Schedule(st);
    const bool takingOut = st.range(1) == 1;
    st.SetLabel(std::string(takingOut ? "taking out and back, " : "read-only, ") +
                (st.range(0) == 0 ? "after a move" : "after a global run"));
    const TPosAudScope rooms(r);
    for (auto _ : st) {
        int failed = 0;
        for (int k = 1; k <= r.ZanCount(); ++k)
            failed += (takingOut ? OwnPlaceCheck(r, k) : OwnPlaceCheckReadOnly(r, k)) > 0;
        benchmark::DoNotOptimize(failed);
    }
    st.counters["lessons"] = r.ZanCount();
}

} // namespace

BENCHMARK(BM_StatisticsPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProblemsList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnChecks)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
