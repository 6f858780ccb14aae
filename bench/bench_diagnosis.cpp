// The diagnosis (engine/Diagnosis.h) beside the improvement pass, and its
// time against a global run.
//
// BM_BoundVsImprove*: on the tight, over-full (more lessons than the weeks
// hold, fewer rooms) and planted generated institutions, after a global run
// and the improvement pass: the lower bound of the hours no timetable places
// with a free room, beside what the pass leaves (unplaced hours, lessons
// without a usable room and their hours, and the hours of every lesson not
// placed cleanly, which the bound bounds: those also count placed lessons
// whose check fails, such as the second subgroups the greedy run glues to
// the first); gap_hours, the unplaced hours and those without a room less
// the bound, is how much a better search could at most still gain there.
// BM_DiagnosisFull: the diagnosis of the full capacity of the model (100000
// lessons) after a global run, with its time against that run's in the same
// iteration (diagnosis_vs_global).

#include "BenchClock.h"
#include "Generator.h"

#include "engine/Diagnosis.h"
#include "engine/Improve.h"
#include "engine/Optimizer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

enum TKind { Tight = 0, Overfull = 1, Planted = 2 };

TGenOptions Instance(TKind kind, uint32_t seed) {
    if (kind == Planted)
        return PlantedMediumInstance(seed);
    if (kind == Overfull)
        return OverfullMediumInstance(seed);
    return TightMediumInstance(seed);
}

void BoundVsImprove(benchmark::State& st, TKind kind) {
    const auto seed = static_cast<uint32_t>(st.range(0));
    auto ras = std::make_unique<TRaspisaniy>();
    TImproveResult r;
    TDiagnosis d;
    for (auto _ : st) {
        st.PauseTiming();
        GenerateInstitution(*ras, Instance(kind, seed));
        OptimRasGlobal(*ras);
        TImproveOptions opt;
        opt.Seconds = 5;
        r = ImproveRas(*ras, opt);
        st.ResumeTiming();
        d = Diagnose(*ras);
    }
    st.counters["lessons"] = r.After.Lessons;
    st.counters["bound_hours"] = d.LowerBound;
    st.counters["unplaced_hours_before"] = r.Before.UnplacedHours;
    st.counters["unplaced_hours_after"] = r.After.UnplacedHours;
    st.counters["noroom_after"] = r.After.NoAud;
    st.counters["noroom_hours_after"] = d.NoAudHours;
    st.counters["not_clean_hours_after"] = d.NotCleanHours;
    st.counters["gap_hours"] = d.UnplacedHours + d.NoAudHours - d.LowerBound;
}

void BM_BoundVsImproveTight(benchmark::State& st) {
    BoundVsImprove(st, Tight);
}
void BM_BoundVsImproveOverfull(benchmark::State& st) {
    BoundVsImprove(st, Overfull);
}
void BM_BoundVsImprovePlanted(benchmark::State& st) {
    BoundVsImprove(st, Planted);
}

void BM_DiagnosisFull(benchmark::State& st) {
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, FullInstance(1));
    double global = 0, diagnosis = 0;
    TDiagnosis d;
    for (auto _ : st) {
        st.PauseTiming();
        GenerateInstitution(*ras, FullInstance(1));
        auto t = std::chrono::steady_clock::now();
        OptimRasGlobal(*ras);
        global = SecondsSince(t);
        st.ResumeTiming();
        t = std::chrono::steady_clock::now();
        d = Diagnose(*ras);
        diagnosis = SecondsSince(t);
    }
    st.counters["lessons"] = ras->ZanCount();
    st.counters["bound_hours"] = d.LowerBound;
    st.counters["not_clean_hours"] = d.NotCleanHours;
    st.counters["reasons"] = static_cast<double>(d.Reasons.size());
    st.counters["diagnosis_s"] = diagnosis;
    st.counters["global_s"] = global;
    st.counters["diagnosis_vs_global"] = global > 0 ? diagnosis / global : 0;
}

} // namespace

BENCHMARK(BM_BoundVsImprovePlanted)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoundVsImproveTight)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoundVsImproveOverfull)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DiagnosisFull)->Unit(benchmark::kSecond)->Iterations(1);
