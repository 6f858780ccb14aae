// The check behind a drop hint on a full-capacity schedule (about 100000
// lessons): a lesson of the grid dragged onto other lessons of its column is
// checked as the exchange the drop makes (both cells' lessons, all of them
// left out of the queries), against the baseline of the single lesson's move
// check at the same positions, in the same run. The counter "ratio" is the
// exchange check's time over the baseline's; "swap_us" the time of one hint.

#include "Generator.h"

#include "engine/Moves.h"
#include "engine/Occupancy.h"
#include "engine/OwnCheckReadOnly.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

struct TDrag {
    int Lesson = 0;
    TCellGr From, Onto;
};

// Drags of placed lessons onto other placed lessons of their group.
std::vector<TDrag> Drags(const TRaspisaniy& r, int count) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> any(1, r.ZanCount());
    std::vector<TDrag> drags;
    while (static_cast<int>(drags.size()) < count) {
        const TZanRec& z = r.Zan[any(rng)];
        if (!z.Time.Defined())
            continue;
        for (int tries = 0; tries < 200; ++tries) {
            const TZanRec& o = r.Zan[any(rng)];
            if (!(o.Gr == z.Gr) || !o.Time.Defined() || o.Time == z.Time)
                continue;
            drags.push_back({r.FindZan(z), DropCellGr(r, z.Gr.View(), z.Time),
                             DropCellGr(r, z.Gr.View(), o.Time)});
            break;
        }
    }
    return drags;
}

template <class Fn> double Seconds(Fn fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Each side five times, the fastest counted: the machine is shared.
void BM_SwapHintVsLessonHint(benchmark::State& st) {
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, FullInstance());
    const std::vector<TDrag> drags = Drags(*ras, 2000);
    double swap = 0, lesson = 0;
    for (auto _ : st) {
        swap = lesson = 1e9;
        for (int i = 0; i < 5; ++i) {
            swap = std::min(swap, Seconds([&] {
                                for (const TDrag& d : drags)
                                    benchmark::DoNotOptimize(
                                        MoveCheckReadOnly(*ras, d.From, d.Onto).Code);
                            }));
            lesson = std::min(
                lesson, Seconds([&] {
                    for (const TDrag& d : drags)
                        benchmark::DoNotOptimize(MovedPlaceCheckReadOnly(
                            *ras, d.Lesson, TTimePos{d.Onto.Ned, d.Onto.Day, d.Onto.Hour}));
                }));
        }
        st.SetIterationTime(swap);
    }
    const double n = static_cast<double>(drags.size());
    st.counters["lessons"] = ras->ZanCount();
    st.counters["swap_us"] = swap / n * 1e6;
    st.counters["lesson_us"] = lesson / n * 1e6;
    st.counters["ratio"] = lesson > 0 ? swap / lesson : 0;
}

} // namespace

BENCHMARK(BM_SwapHintVsLessonHint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
