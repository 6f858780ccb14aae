// The teaching-load computations on a full-capacity institution (100000 main
// and 10000 additional lessons, 50 groups, 200 teachers): the hashed versions
// against the literal ones (plain) in the same run.

#include "Generator.h"
#include "load/Nagr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// One full-capacity schedule for the whole run. Its stream lessons carry
// scattered teachers and additional copies, so that the refresh has work to do.
TRaspisaniy& Full() {
    static std::unique_ptr<TRaspisaniy> ras = [] {
        auto r = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*r, FullInstance());
        r->NagrDate = r->Ned[20].Days[1].Date;
        return r;
    }();
    return *ras;
}

// Before each measured refresh the stream lessons lose their teachers, so
// that every run also stores changed lessons.
void ScatterStreamTeachers(TRaspisaniy& r) {
    for (int k = 1; k <= r.ZanCount(); ++k)
        if (!r.Zan[k].Potok.Empty() && k % 3 == 0) {
            TZanRec z = r.Zan[k];
            z.Prep.Clear();
            r.Zan.Set(k, z);
        }
}

void BM_PotokPrepRefresh(benchmark::State& st) {
    TRaspisaniy& r = Full();
    const bool plain = st.range(0) != 0;
    for (auto _ : st) {
        st.PauseTiming();
        ScatterStreamTeachers(r);
        st.ResumeTiming();
        PotokPrepRefresh(r, plain);
    }
    int streamLessons = 0;
    for (int k = 1; k <= r.ZanCount(); ++k)
        streamLessons += !r.Zan[k].Potok.Empty();
    st.counters["lessons"] = r.ZanCount() + r.DopZanCount();
    st.counters["stream_lessons"] = streamLessons;
}

void BM_NagrAll(benchmark::State& st) {
    TRaspisaniy& r = Full();
    const bool plain = st.range(0) != 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(NagrAll(r, plain));
}

// NagrPrep (every lesson of the teacher) for the first st.range(1) teachers;
// items are teachers, so items per second compare the two versions.
void BM_NagrPrepTeachers(benchmark::State& st) {
    TRaspisaniy& r = Full();
    const bool plain = st.range(0) != 0;
    const int n = std::min<int>(static_cast<int>(st.range(1)), r.PrepCount);
    for (auto _ : st)
        for (int i = 1; i <= n; ++i)
            benchmark::DoNotOptimize(NagrPrep(r, r.Prep[i].Kod.View(), "", "", 0, plain));
    st.SetItemsProcessed(st.iterations() * n);
}

// PredListPrep for every lesson (empty teacher code): the most rows.
void BM_PredListPrepAll(benchmark::State& st) {
    TRaspisaniy& r = Full();
    const bool plain = st.range(0) != 0;
    TStrings preds, grs, pgs, texts;
    for (auto _ : st)
        PredListPrep(r, "", preds, grs, pgs, texts, plain);
    st.counters["rows"] = static_cast<double>(preds.size());
}

// The summaries of every subject: one pass (PredNagrAll) against one
// PredNagr call per subject, as the load planning dialog would make them.
void BM_PredNagrSubjects(benchmark::State& st) {
    TRaspisaniy& r = Full();
    const bool plain = st.range(0) != 0;
    for (auto _ : st) {
        if (!plain) {
            benchmark::DoNotOptimize(PredNagrAll(r));
            continue;
        }
        for (int p = 1; p <= r.PredCount; ++p)
            benchmark::DoNotOptimize(PredNagr(r, r.Pred[p].Gr, r.Pred[p].Kod));
    }
    st.counters["subjects"] = r.PredCount;
}

// Arguments: plain (0 hashed, 1 literal).
BENCHMARK(BM_PotokPrepRefresh)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NagrAll)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NagrPrepTeachers)
    ->ArgNames({"plain", "teachers"})
    ->Args({0, 200})
    ->Args({1, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PredNagrSubjects)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PredListPrepAll)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
