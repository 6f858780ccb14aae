// The placement check and the runs that lean on it, on a full-capacity
// schedule (about 100000 lessons), each in its present form and in the
// previous one in the same run: the order check walking a subject's lessons
// number by number (WalkSeries) and the optimizer's walk trying every hour of
// a day or week already refused (SkipRefusedDays off). Counters: "x_previous"
// is the present time over the previous one (0.5 = twice as fast), "us_per_lesson"
// the present time per lesson of the schedule, "same" 1 when both forms left
// the same schedule. The undo step of a global run gives its bytes per lesson
// it moved, and how many such steps the default history cap holds.

#include "Generator.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"
#include "engine/Placement.h"
#include "engine/Problems.h"
#include "model/UndoHistory.h"
#include "model/ZanJournal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

double Seconds(const std::function<void()>& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The two forms in turn, the first one changing from iteration to iteration,
// so that neither always meets the caches the other warmed.
std::array<bool, 2> Forms(long long iteration) {
    const bool previousFirst = iteration % 2 == 1;
    return {previousFirst, !previousFirst};
}

void SetForm(TRaspisaniy& ras, TOptimOptions& opt, bool previous) {
    ras.WalkSeries = previous;
    opt.SkipRefusedDays = !previous;
}

bool SameLessons(const TRaspisaniy& a, const TRaspisaniy& b) {
    if (a.ZanCount() != b.ZanCount())
        return false;
    for (int k = 1; k <= a.ZanCount(); ++k)
        if (!SameStoredZan(a.Zan[k], b.Zan[k]))
            return false;
    return true;
}

void Report(benchmark::State& st, double now, double before, int lessons, bool same) {
    st.counters["now_ms"] = now * 1e3;
    st.counters["previous_ms"] = before * 1e3;
    st.counters["x_previous"] = before > 0 ? now / before : 0;
    st.counters["us_per_lesson"] = lessons > 0 ? now * 1e6 / lessons : 0;
    st.counters["lessons"] = lessons;
    st.counters["same"] = same ? 1 : 0;
}

// A schedule generated and placed by a global run, for the check, the
// improvement pass and the problems list.
TRaspisaniy& Placed() {
    static std::unique_ptr<TRaspisaniy> ras = [] {
        auto r = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*r, FullInstance());
        r->SetUndoEnabled(false);
        OptimRasGlobal(*r);
        return r;
    }();
    return *ras;
}

void BM_CheckPlace(benchmark::State& st) {
    TRaspisaniy& r = Placed();
    std::mt19937 rng(4);
    std::vector<std::pair<int, TTimePos>> probes;
    for (int i = 0; i < 20000; ++i)
        probes.push_back(
            {1 + static_cast<int>(rng() % r.ZanCount()),
             TTimePos{1 + static_cast<int>(rng() % r.NedCount), 1 + static_cast<int>(rng() % 6),
                      1 + static_cast<int>(rng() % 8)}});
    double now = 0, before = 0;
    bool same = true;
    long long iteration = 0;
    for (auto _ : st) {
        ++iteration;
        std::vector<int> a, b;
        for (const bool previous : Forms(iteration)) {
            r.WalkSeries = previous;
            std::vector<int>& codes = previous ? b : a;
            (previous ? before : now) += Seconds([&] {
                for (const auto& [k, t] : probes)
                    codes.push_back(CheckPlace(r, r.Zan[k], t));
            });
        }
        r.WalkSeries = false;
        same = same && a == b;
    }
    const double n = static_cast<double>(st.iterations()) * static_cast<double>(probes.size());
    st.counters["now_us_per_check"] = now * 1e6 / n;
    st.counters["previous_us_per_check"] = before * 1e6 / n;
    st.counters["x_previous"] = before > 0 ? now / before : 0;
    st.counters["same"] = same ? 1 : 0;
}

enum TRun { Global, All, Group };

void Optimize(TRaspisaniy& ras, TRun run, const TOptimOptions& opt) {
    switch (run) {
    case Global:
        return OptimRasGlobal(ras, opt);
    case All:
        return OptimRasAll(ras, opt);
    case Group:
        OptimRasGr(ras, ras.Gr[1].Name, opt);
        return;
    }
}

void Run(benchmark::State& st, TRun run) {
    double now = 0, before = 0;
    bool same = true;
    int lessons = 0;
    long long iteration = 0;
    for (auto _ : st) {
        ++iteration;
        std::unique_ptr<TRaspisaniy> ras[2];
        for (const bool previous : Forms(iteration)) {
            auto& r = ras[previous ? 1 : 0];
            r = std::make_unique<TRaspisaniy>();
            GenerateInstitution(*r, FullInstance());
            r->SetUndoEnabled(false);
            TOptimOptions opt;
            SetForm(*r, opt, previous);
            (previous ? before : now) += Seconds([&] { Optimize(*r, run, opt); });
        }
        same = same && SameLessons(*ras[0], *ras[1]);
        lessons = ras[0]->ZanCount();
        if (run == Group) {
            lessons = 0;
            for (int k = 1; k <= ras[0]->ZanCount(); ++k)
                lessons += ras[0]->Zan[k].Gr == ras[0]->Gr[1].Name ? 1 : 0;
        }
    }
    const double n = static_cast<double>(st.iterations());
    Report(st, now / n, before / n, lessons, same);
}

void BM_GlobalRun(benchmark::State& st) {
    Run(st, Global);
}
void BM_AllGroupsRun(benchmark::State& st) {
    Run(st, All);
}
void BM_GroupRun(benchmark::State& st) {
    Run(st, Group);
}

// The improvement pass with a fixed amount of work from the placed schedule.
void BM_ImprovePass(benchmark::State& st) {
    double now = 0, before = 0;
    bool same = true;
    int lessons = 0;
    long long iteration = 0;
    for (auto _ : st) {
        ++iteration;
        std::unique_ptr<TRaspisaniy> ras[2];
        for (const bool previous : Forms(iteration)) {
            auto& r = ras[previous ? 1 : 0];
            r = std::make_unique<TRaspisaniy>();
            GenerateInstitution(*r, FullInstance());
            r->SetUndoEnabled(false);
            OptimRasGlobal(*r);
            r->WalkSeries = previous;
            TImproveOptions opt;
            opt.Work = 2000000;
            (previous ? before : now) += Seconds([&] { ImproveRas(*r, opt); });
        }
        same = same && SameLessons(*ras[0], *ras[1]);
        lessons = ras[0]->ZanCount();
    }
    const double n = static_cast<double>(st.iterations());
    Report(st, now / n, before / n, lessons, same);
}

void BM_ProblemsList(benchmark::State& st) {
    TRaspisaniy& r = Placed();
    double now = 0, before = 0;
    bool same = true;
    long long iteration = 0;
    for (auto _ : st) {
        ++iteration;
        size_t found[2] = {};
        for (const bool previous : Forms(iteration)) {
            r.WalkSeries = previous;
            (previous ? before : now) +=
                Seconds([&] { found[previous ? 1 : 0] = FindProblems(r).size(); });
        }
        r.WalkSeries = false;
        same = same && found[0] == found[1];
    }
    const double n = static_cast<double>(st.iterations());
    Report(st, now / n, before / n, r.ZanCount(), same);
}

// The undo step of a global run: its bytes in the history against the bytes
// the same moves took as whole lesson records before and after (the previous
// form, counted from the lessons the step names).
void BM_GlobalRunUndoStep(benchmark::State& st) {
    auto r = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*r, FullInstance());
    r->UndoHistory().Clear();
    size_t bytes = 0, moved = 0;
    double undo = 0;
    for (auto _ : st) {
        OptimRasGlobal(*r);
        bytes = r->UndoHistory().Bytes();
        std::unique_ptr<TUndoStep> step = r->UndoHistory().TakeUndo();
        moved = step->Zan.LessonCount() / 2;
        r->UndoHistory().PutDone(std::move(step));
        undo = Seconds([&] { r->Undo(); });
        r->UndoHistory().Clear();
    }
    const double whole =
        static_cast<double>(moved) * (2.0 * sizeof(TZanRec) + sizeof(TZanJournal::TEntry));
    st.counters["step_mb"] = static_cast<double>(bytes) / (1 << 20);
    st.counters["bytes_per_moved_lesson"] = moved > 0 ? static_cast<double>(bytes) / moved : 0;
    st.counters["x_whole_records"] = whole > 0 ? static_cast<double>(bytes) / whole : 0;
    st.counters["steps_in_default_cap"] =
        bytes > 0 ? static_cast<double>(TUndoHistory::DefaultMaxBytes) / bytes : 0;
    st.counters["moved"] = static_cast<double>(moved);
    st.counters["undo_ms"] = undo * 1e3;
}

} // namespace

BENCHMARK(BM_CheckPlace)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_GlobalRun)->Unit(benchmark::kSecond)->Iterations(4);
BENCHMARK(BM_AllGroupsRun)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_GroupRun)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_ImprovePass)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_ProblemsList)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_GlobalRunUndoStep)->Unit(benchmark::kSecond)->Iterations(1);
