// The improvement pass after a global optimization: on the planted medium
// institutions (seeds 1..6; a complete schedule exists, the greedy run leaves
// hours unplaced), on the tight medium institutions (several seeds), on tight
// ones with a little more load than fits (seeds 1..3), on tight ones whose
// five teachers are nearly always busy (seeds 3..6), and on the full capacity
// of the model. Counters: unplaced lesson hours and lessons without a usable
// room before and after the pass, its seconds and work units, and its time
// against the global run's in the same iteration (improve_vs_global).

#include "BenchClock.h"
#include "Generator.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

enum TKind { Tight = 0, Overfull = 1, TeacherBound = 2, Full = 3, Planted = 4 };

TGenOptions Instance(TKind kind, uint32_t seed) {
    if (kind == Full)
        return FullInstance(seed);
    if (kind == Planted)
        return PlantedMediumInstance(seed);
    if (kind == Overfull)
        return OverfullMediumInstance(seed);
    TGenOptions o = TightMediumInstance(seed);
    if (kind == TeacherBound)
        o.Teachers = 5; // every teacher about 96% busy
    return o;
}

void Improve(benchmark::State& st, TKind kind) {
    const auto seed = static_cast<uint32_t>(st.range(0));
    auto ras = std::make_unique<TRaspisaniy>();
    TImproveResult r;
    double global = 0;
    for (auto _ : st) {
        st.PauseTiming();
        GenerateInstitution(*ras, Instance(kind, seed));
        const auto t = std::chrono::steady_clock::now();
        OptimRasGlobal(*ras);
        global = SecondsSince(t);
        st.ResumeTiming();
        TImproveOptions opt;
        opt.Seconds = 10;
        r = ImproveRas(*ras, opt);
    }
    st.counters["lessons"] = r.Before.Lessons;
    st.counters["unplaced_hours_before"] = r.Before.UnplacedHours;
    st.counters["unplaced_hours_after"] = r.After.UnplacedHours;
    st.counters["noroom_before"] = r.Before.NoAud;
    st.counters["noroom_after"] = r.After.NoAud;
    st.counters["placed_hours_pct"] =
        r.Before.UnplacedHours > 0
            ? 100.0 * (r.Before.UnplacedHours - r.After.UnplacedHours) / r.Before.UnplacedHours
            : 100.0;
    st.counters["seconds"] = r.Seconds;
    st.counters["work"] = static_cast<double>(r.Work);
    st.counters["improve_vs_global"] = global > 0 ? r.Seconds / global : 0;
}

void BM_ImproveTight(benchmark::State& st) {
    Improve(st, Tight);
}
void BM_ImproveOverfull(benchmark::State& st) {
    Improve(st, Overfull);
}
void BM_ImproveTeacherBound(benchmark::State& st) {
    Improve(st, TeacherBound);
}
void BM_ImprovePlanted(benchmark::State& st) {
    Improve(st, Planted);
}
void BM_ImproveFull(benchmark::State& st) {
    Improve(st, Full);
}

} // namespace

BENCHMARK(BM_ImprovePlanted)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImproveTight)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImproveOverfull)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImproveTeacherBound)->DenseRange(3, 6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImproveFull)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
