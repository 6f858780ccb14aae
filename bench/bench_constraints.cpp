// The planner's constraints: the placement check, the global run and the
// improvement pass on a planted institution with a fifth of every teacher's
// and room's cells unavailable (and the other planted constraints), against
// the same schedule without constraints, in the same iteration. Counters:
// each part's time with constraints against without (*_vs_plain, aim: within
// 1.3; the global run's also per placement attempt, as it makes more of them
// where cells are closed), and the share of lesson hours the global run and the improvement pass
// place with the constraints (a complete timetable keeping them exists).

#include "BenchClock.h"
#include "Generator.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"
#include "engine/Placement.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// Every lesson checked at every cell of the first two weeks; the sum of the
// codes keeps the work from being dropped.
double CheckAll(const TRaspisaniy& ras, long long& sum) {
    const auto t = std::chrono::steady_clock::now();
    for (int k = 1; k <= ras.ZanCount(); ++k)
        for (int w = 1; w <= std::min(ras.NedCount, 2); ++w)
            for (int d = 1; d <= 7; ++d)
                for (int h = 1; h <= ras.Ned[w].Days[d].WH; ++h)
                    sum += CheckPlace(ras, ras.Zan[k], TTimePos{w, d, h});
    return SecondsSince(t);
}

// The share of the lessons' hours (subgroup 1) that are placed.
double PlacedShare(const TRaspisaniy& ras) {
    long long all = 0, placed = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (z.Pg != 1)
            continue;
        all += z.Hours;
        placed += z.Time.Defined() ? z.Hours : 0;
    }
    return all > 0 ? static_cast<double>(placed) / static_cast<double>(all) : 0;
}

struct TRun {
    double Check = 0, Global = 0, Improve = 0, AfterGlobal = 0, AfterImprove = 0;
    long long Tries = 0; // the global run's placement attempts
};

TRun RunOnce(TRaspisaniy& ras, const TGenOptions& g, bool constrained, long long& sum) {
    GenerateInstitution(ras, g);
    if (!constrained)
        ras.Constraints = TConstraints{};
    TRun r;
    r.Check = CheckAll(ras, sum);
    auto t = std::chrono::steady_clock::now();
    TOptimStats stats;
    TOptimOptions optim;
    optim.Stats = &stats;
    OptimRasGlobal(ras, optim);
    r.Global = SecondsSince(t);
    r.Tries = stats.Tries;
    r.AfterGlobal = PlacedShare(ras);
    TImproveOptions opt;
    opt.Work = 3'000'000; // the same work with and without, on every machine
    t = std::chrono::steady_clock::now();
    ImproveRas(ras, opt);
    r.Improve = SecondsSince(t);
    r.AfterImprove = PlacedShare(ras);
    return r;
}

void Constraints(benchmark::State& st) {
    const TGenOptions g = PlantedConstrainedInstance(static_cast<uint32_t>(st.range(0)));
    auto ras = std::make_unique<TRaspisaniy>();
    TRun plain, with;
    long long sum = 0;
    for (auto _ : st) {
        plain = RunOnce(*ras, g, false, sum);
        with = RunOnce(*ras, g, true, sum);
    }
    benchmark::DoNotOptimize(sum);
    st.counters["check_vs_plain"] = with.Check / plain.Check;
    st.counters["global_vs_plain"] = with.Global / plain.Global;
    // The global run walks further where cells are closed: its time per
    // attempt is the cost of the check itself.
    st.counters["global_tries_vs_plain"] =
        static_cast<double>(with.Tries) / static_cast<double>(std::max(plain.Tries, 1LL));
    st.counters["global_per_try_vs_plain"] =
        (with.Global / static_cast<double>(std::max(with.Tries, 1LL))) /
        (plain.Global / static_cast<double>(std::max(plain.Tries, 1LL)));
    st.counters["improve_vs_plain"] = with.Improve / plain.Improve;
    st.counters["placed_after_global"] = with.AfterGlobal;
    st.counters["placed_after_improve"] = with.AfterImprove;
    st.counters["plain_placed_after_global"] = plain.AfterGlobal;
    st.counters["plain_placed_after_improve"] = plain.AfterImprove;
}

} // namespace

BENCHMARK(Constraints)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);
