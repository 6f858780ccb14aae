// The global and the sequential optimization: on a medium institution with the
// indexed queries against the plain scans in the same run, and on the full
// capacity of the model with the indexed queries only. Counters: placement
// checks, the share of lessons placed, and the share of stream lessons that end
// at one time in all their groups (with and without releasing stream copies).

#include "Generator.h"

#include "engine/Optimizer.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

enum TRun { Global = 0, All = 1 };

int ConsistentStreamShare(const TRaspisaniy& ras) {
    std::map<std::pair<std::string, int>, std::pair<TTimePos, bool>> seen;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (z.Potok.Empty())
            continue;
        auto [it, fresh] = seen.try_emplace({z.Potok.Str(), z.Num}, z.Time, true);
        if (!fresh && !(it->second.first == z.Time))
            it->second.second = false;
    }
    int same = 0;
    for (const auto& [key, v] : seen)
        same += v.second ? 1 : 0;
    return seen.empty() ? 100 : same * 100 / static_cast<int>(seen.size());
}

void Optimize(benchmark::State& st, bool full, TRun run, bool plain, bool release) {
    auto ras = std::make_unique<TRaspisaniy>();
    TOptimStats stats;
    for (auto _ : st) {
        st.PauseTiming();
        GenerateInstitution(*ras, full ? FullInstance() : MediumInstance());
        ras->PlainScan = plain;
        ras->Rng.seed(1);
        stats = TOptimStats{};
        TOptimOptions opt;
        opt.Stats = &stats;
        opt.ReleaseStreamCopies = release;
        st.ResumeTiming();
        if (run == Global)
            OptimRasGlobal(*ras, opt);
        else
            OptimRasAll(*ras, opt);
    }
    int placed = 0;
    for (int k = 1; k <= ras->ZanCount(); ++k)
        placed += ras->Zan[k].Time.Defined() ? 1 : 0;
    st.counters["lessons"] = ras->ZanCount();
    st.counters["checks"] = static_cast<double>(stats.Checks);
    st.counters["tries"] = static_cast<double>(stats.Tries);
    st.counters["placed_pct"] = 100.0 * placed / std::max(1, ras->ZanCount());
    st.counters["lenient"] = stats.Lenient;
    st.counters["streams_consistent_pct"] = ConsistentStreamShare(*ras);
}

void BM_MediumGlobalIndexed(benchmark::State& st) {
    Optimize(st, false, Global, false, true);
}
void BM_MediumGlobalPlain(benchmark::State& st) {
    Optimize(st, false, Global, true, true);
}
void BM_MediumAllIndexed(benchmark::State& st) {
    Optimize(st, false, All, false, true);
}
void BM_MediumAllPlain(benchmark::State& st) {
    Optimize(st, false, All, true, true);
}
// The sequential run without releasing stream copies, for the consistency share.
void BM_MediumAllNoRelease(benchmark::State& st) {
    Optimize(st, false, All, false, false);
}
void BM_FullGlobalIndexed(benchmark::State& st) {
    Optimize(st, true, Global, false, true);
}
void BM_FullAllIndexed(benchmark::State& st) {
    Optimize(st, true, All, false, true);
}
void BM_FullAllNoRelease(benchmark::State& st) {
    Optimize(st, true, All, false, false);
}

} // namespace

BENCHMARK(BM_MediumGlobalIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MediumGlobalPlain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MediumAllIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MediumAllPlain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MediumAllNoRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullGlobalIndexed)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_FullAllIndexed)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_FullAllNoRelease)->Unit(benchmark::kSecond)->Iterations(1);
