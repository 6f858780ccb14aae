// The engine's queries on a full-capacity schedule (50 groups, 200 teachers,
// 100 rooms, 40 weeks, about 100000 lessons): each one through the lesson
// store's indexes (/0) and by the plain scan of the whole list (/1), in the
// same run; the plain scan is the baseline of the ratio.

#include "Generator.h"

#include "engine/Occupancy.h"
#include "engine/Placement.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

struct TFixture {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    std::vector<TTimePos> Cells; // random cells of the grid
    std::vector<int> Lessons;    // random lesson positions
    TFixture() {
        GenerateInstitution(*Ras, FullInstance());
        std::mt19937 rng(4);
        for (int i = 0; i < 4096; ++i) {
            Cells.push_back(TTimePos{1 + static_cast<int>(rng() % Ras->NedCount),
                                     1 + static_cast<int>(rng() % 6),
                                     1 + static_cast<int>(rng() % 8)});
            Lessons.push_back(1 + static_cast<int>(rng() % Ras->ZanCount()));
        }
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

// Sets the scan mode from the benchmark's argument and names it.
TRaspisaniy& Prepare(benchmark::State& st) {
    TRaspisaniy& r = *Fixture().Ras;
    r.PlainScan = st.range(0) != 0;
    st.SetLabel(r.PlainScan ? "plain scan" : "indexed");
    return r;
}

void BM_CheckPlace(benchmark::State& st) {
    TRaspisaniy& r = Prepare(st);
    const auto& f = Fixture();
    size_t i = 0;
    for (auto _ : st) {
        const TZanRec& z = r.Zan[f.Lessons[i % f.Lessons.size()]];
        benchmark::DoNotOptimize(CheckPlace(r, z, f.Cells[i % f.Cells.size()]));
        ++i;
    }
}

void BM_GetCellGr(benchmark::State& st) {
    TRaspisaniy& r = Prepare(st);
    const auto& f = Fixture();
    size_t i = 0;
    for (auto _ : st) {
        const TStr<7>& gr = r.Gr[1 + static_cast<int>(i % r.GrCount)].Name;
        benchmark::DoNotOptimize(GetCellGr(r, gr, f.Cells[i % f.Cells.size()]));
        ++i;
    }
}

void BM_GetCellPrep(benchmark::State& st) {
    TRaspisaniy& r = Prepare(st);
    const auto& f = Fixture();
    size_t i = 0;
    for (auto _ : st) {
        const TStr<14>& p = r.Prep[1 + static_cast<int>(i % r.PrepCount)].Kod;
        benchmark::DoNotOptimize(GetCellPrep(r, p, f.Cells[i % f.Cells.size()]));
        ++i;
    }
}

void BM_GetCellAud(benchmark::State& st) {
    TRaspisaniy& r = Prepare(st);
    const auto& f = Fixture();
    size_t i = 0;
    for (auto _ : st) {
        const TStr<10>& a = r.Aud[1 + static_cast<int>(i % r.AudCount)].KodAud;
        benchmark::DoNotOptimize(GetCellAud(r, a, f.Cells[i % f.Cells.size()]));
        ++i;
    }
}

// The statistics of one group.
void BM_GrStat(benchmark::State& st) {
    TRaspisaniy& r = Prepare(st);
    int g = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(GrStat(r, r.Gr[1 + g].Name));
        g = (g + 1) % r.GrCount;
    }
}

// The statistics of every group, as the grid headers need them after an edit:
// each round first moves one lesson, so the store's clash flags of two
// buckets are stale. (The plain scan of all groups is 50 times its one-group
// figure; it takes about a minute and a half per round, so it is not run.)
void BM_GrStatAllGroupsAfterEdit(benchmark::State& st) {
    TRaspisaniy& r = Prepare(st);
    const auto& f = Fixture();
    size_t i = 0;
    for (auto _ : st) {
        const int k = f.Lessons[i % f.Lessons.size()];
        TZanRec z = r.Zan[k];
        z.Time = f.Cells[(i * 7 + 3) % f.Cells.size()];
        r.Zan.Set(k, z);
        for (int g = 1; g <= r.GrCount; ++g)
            benchmark::DoNotOptimize(GrStat(r, r.Gr[g].Name));
        ++i;
    }
}

// Replacing the whole list (loading a file) rebuilds every index; the first
// statistics afterwards compute every clash flag.
void BM_ReindexAndFirstGrStat(benchmark::State& st) {
    TRaspisaniy& r = Prepare(st);
    std::vector<TZanRec> all;
    for (int k = 1; k <= r.ZanCount(); ++k)
        all.push_back(r.Zan[k]);
    for (auto _ : st) {
        r.Zan.Assign(all);
        benchmark::DoNotOptimize(GrStat(r, r.Gr[1].Name));
    }
}

BENCHMARK(BM_CheckPlace)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetCellGr)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetCellPrep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetCellAud)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrStat)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrStatAllGroupsAfterEdit)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReindexAndFirstGrStat)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
