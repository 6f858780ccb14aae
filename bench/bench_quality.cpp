// The quality of the timetable the improvement pass leaves after a global
// optimization: on the planted medium institutions (seeds 1..4; a complete
// timetable exists), on the compact planted ones (seeds 1..4; a complete
// timetable without group gaps exists), on tight medium ones (seeds 1..2) and
// on the full capacity of the model, the pass with limits of 1, 10 and 30 seconds.
// Counters, each against the global run's figure in the same iteration:
// unplaced lesson hours, lessons without a room, group gap hours and teacher
// gap hours (*_global and *_after), the group and teacher gaps left as a
// percentage of the global run's (group_gaps_left_pct, teacher_gaps_left_pct)
// and the pass's seconds against the global run's (improve_vs_global).

#include "BenchClock.h"
#include "Generator.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"
#include "engine/Quality.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

enum TKind { Planted = 0, Compact = 1, Tight = 2, Full = 3 };

TGenOptions Instance(TKind kind, uint32_t seed) {
    if (kind == Full)
        return FullInstance(seed);
    if (kind == Planted)
        return PlantedMediumInstance(seed);
    if (kind == Compact)
        return PlantedCompactInstance(seed);
    return TightMediumInstance(seed);
}

double Pct(int after, int before) {
    return before > 0 ? 100.0 * after / before : 0;
}

void Quality(benchmark::State& st, TKind kind) {
    const auto seed = static_cast<uint32_t>(st.range(0));
    const auto seconds = static_cast<double>(st.range(1));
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
        opt.Seconds = seconds;
        r = ImproveRas(*ras, opt);
    }
    st.counters["unplaced_hours_global"] = r.Before.UnplacedHours;
    st.counters["unplaced_hours_after"] = r.After.UnplacedHours;
    st.counters["noroom_global"] = r.Before.NoAud;
    st.counters["noroom_after"] = r.After.NoAud;
    st.counters["group_gaps_global"] = r.QualityBefore.GroupGapHours;
    st.counters["group_gaps_after"] = r.QualityAfter.GroupGapHours;
    st.counters["teacher_gaps_global"] = r.QualityBefore.TeacherGapHours;
    st.counters["teacher_gaps_after"] = r.QualityAfter.TeacherGapHours;
    st.counters["group_gaps_left_pct"] =
        Pct(r.QualityAfter.GroupGapHours, r.QualityBefore.GroupGapHours);
    st.counters["teacher_gaps_left_pct"] =
        Pct(r.QualityAfter.TeacherGapHours, r.QualityBefore.TeacherGapHours);
    st.counters["seconds"] = r.Seconds;
    st.counters["stop"] = static_cast<double>(r.Stop);
    st.counters["improve_vs_global"] = global > 0 ? r.Seconds / global : 0;
}

void BM_QualityPlanted(benchmark::State& st) {
    Quality(st, Planted);
}
void BM_QualityCompact(benchmark::State& st) {
    Quality(st, Compact);
}
void BM_QualityTight(benchmark::State& st) {
    Quality(st, Tight);
}
void BM_QualityFull(benchmark::State& st) {
    Quality(st, Full);
}

} // namespace

BENCHMARK(BM_QualityPlanted)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 10, 30}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_QualityCompact)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 10, 30}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_QualityTight)
    ->ArgsProduct({{1, 2}, {1, 10, 30}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_QualityFull)->ArgsProduct({{1}, {1, 10, 30}})->Unit(benchmark::kSecond)->Iterations(1);
