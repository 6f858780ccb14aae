// The timetable grid at the full capacity of the model (500 groups, 2000
// teachers, 1000 rooms, 53 weeks) against the full capacity of the former
// table (50 groups, 40 weeks), in the same iteration: building the grid for
// a view (what opening the window or switching the view costs) and painting
// one viewport (1600 x 1000) at the smallest zoom, where the most columns
// show, as scrolling paints it (the header statistics kept from the frame
// before) and as the first frame after a change of the document. Counters
// give both times and their ratio (capacity over former).

#include "Generator.h"
#include "view/RaspGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

constexpr int ViewW = 1600, ViewH = 1000;

struct TSide {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    std::unique_ptr<TRaspGrid> Grid;
};

struct TFixture {
    std::unique_ptr<QApplication> App;
    TSide Former, Capacity;
    TFixture() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_view_capacity";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QApplication>(argc, argv);
        Make(Former, FullInstance());
        Make(Capacity, CapacityInstance());
    }
    static void Make(TSide& s, const TGenOptions& o) {
        GenerateInstitution(*s.Ras, o);
        s.Ras->ShowDetails = true;
        s.Grid = std::make_unique<TRaspGrid>(*s.Ras);
        s.Grid->resize(ViewW, ViewH);
        s.Grid->SetZoom(50);
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Compare(benchmark::State& st, const std::function<void(TSide&)>& op) {
    auto& f = Fixture();
    double former = 0, capacity = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        op(f.Former);
        former += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        op(f.Capacity);
        const double c = Seconds(t0);
        capacity += c;
        st.SetIterationTime(c);
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["former_ms"] = former / n * 1e3;
    st.counters["capacity_ms"] = capacity / n * 1e3;
    st.counters["ratio"] = capacity / former;
}

// Building the grid of a view: 0 groups, 1 teachers, 2 rooms.
void BM_CapacityGridBuild(benchmark::State& st) {
    const int mode = static_cast<int>(st.range(0));
    Compare(st, [mode](TSide& s) {
        s.Grid->SetViewMode(mode);
        benchmark::DoNotOptimize(s.Grid->ColCount());
    });
}

// One viewport painted, scrolled to the middle of the period.
void BM_CapacityGridFrame(benchmark::State& st) {
    const int mode = static_cast<int>(st.range(0));
    QImage img(ViewW, ViewH, QImage::Format_RGB32);
    for (TSide* s : {&Fixture().Former, &Fixture().Capacity}) {
        s->Grid->SetViewMode(mode);
        s->Grid->SetTopRow(s->Grid->RowCount() / 2);
    }
    Compare(st, [&img](TSide& s) {
        QPainter p(&img);
        s.Grid->PaintGrid(p, img.size());
    });
}

// The first frame after a change of the document: the grid rebuilt, so that
// the header statistics of every column (the corner's figures) are counted
// again, then one viewport painted.
void BM_CapacityGridFrameAfterChange(benchmark::State& st) {
    const int mode = static_cast<int>(st.range(0));
    QImage img(ViewW, ViewH, QImage::Format_RGB32);
    for (TSide* s : {&Fixture().Former, &Fixture().Capacity}) {
        s->Grid->SetViewMode(mode);
        s->Grid->SetTopRow(s->Grid->RowCount() / 2);
    }
    Compare(st, [&img](TSide& s) {
        s.Grid->RebuildGrid();
        QPainter p(&img);
        s.Grid->PaintGrid(p, img.size());
    });
}

BENCHMARK(BM_CapacityGridBuild)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapacityGridFrame)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapacityGridFrameAfterChange)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
