// Painting one full viewport (1600 x 1000) of the full-capacity schedule with
// details on, in the groups, teachers and rooms views: the indexed occupancy
// queries against the plain scans of the whole lesson list, in the same run.
// "Lists" builds the cells' draw lists only (the document queries); "Frame"
// also renders them with QPainter into an image; "ScrollStep" paints the one
// row that a step of scrolling brings into view; "FrameColoured" is "Frame"
// with the lesson cells coloured by subject, against "Frame" as its baseline.

#include "Generator.h"
#include "view/CellPainter.h"
#include "view/RaspGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ViewW = 1600, ViewH = 1000;

struct TFixture {
    std::unique_ptr<QApplication> App;
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    std::unique_ptr<TRaspGrid> Grid;
    TFixture() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_view";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QApplication>(argc, argv);
        GenerateInstitution(*Ras, FullInstance());
        Ras->ShowDetails = true;
        Grid = std::make_unique<TRaspGrid>(*Ras);
        Grid->resize(ViewW, ViewH);
    }
    // The view mode and scan under test, scrolled to the middle of the period.
    void Prepare(int mode, bool plain) {
        Ras->PlainScan = plain;
        Grid->SetViewMode(mode);
        Grid->SetTopRow(Grid->RowCount() / 2);
        Grid->SetLeftCol(1);
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

// The cells the viewport shows: every column and row that starts inside it.
template <class Fn> void ForVisibleCells(const TRaspGrid& g, Fn fn) {
    const TGridLayout& l = g.Layout();
    std::vector<int> cols{0}, rows{0};
    for (int c = g.LeftCol(), x = 81; c < g.ColCount() && x < ViewW; x += l.ColWidth(c) + 1, ++c)
        cols.push_back(c);
    for (int r = g.TopRow(), y = 40; r < g.RowCount() && y < ViewH; y += l.RowHeight(r) + 1, ++r)
        rows.push_back(r);
    for (int r : rows)
        for (int c : cols)
            fn(c, r);
}

void BM_Lists(benchmark::State& st) {
    TFixture& f = Fixture();
    f.Prepare(static_cast<int>(st.range(0)), st.range(1) != 0);
    size_t items = 0;
    int cells = 0;
    for (auto _ : st) {
        items = 0;
        cells = 0;
        TPaintStats stats;
        ForVisibleCells(*f.Grid, [&](int c, int r) {
            const TDrawList l =
                PaintCell(*f.Ras, c, r, f.Grid->RowToTime(r), {0, 0, 75, 39}, &stats);
            items += l.size();
            ++cells;
        });
        benchmark::DoNotOptimize(items);
    }
    st.counters["cells"] = cells;
    st.counters["items"] = static_cast<double>(items);
    f.Ras->PlainScan = false;
}

void BM_Frame(benchmark::State& st) {
    TFixture& f = Fixture();
    f.Prepare(static_cast<int>(st.range(0)), st.range(1) != 0);
    QImage img(ViewW, ViewH, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter p(&img);
        f.Grid->PaintGrid(p, img.size());
    }
    f.Ras->PlainScan = false;
}

// A frame with the colour coding by subject on: each lesson cell's colour is
// worked out from its subject's code as it is painted.
void BM_FrameColoured(benchmark::State& st) {
    TFixture& f = Fixture();
    f.Prepare(static_cast<int>(st.range(0)), false);
    f.Grid->SetColouring(TCellColouring::BySubject);
    QImage img(ViewW, ViewH, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter p(&img);
        f.Grid->PaintGrid(p, img.size());
    }
    f.Grid->SetColouring(TCellColouring::None);
}

// One step of scrolling down: the rows already on screen are moved, only the
// row coming into view at the bottom is painted.
void BM_ScrollStep(benchmark::State& st) {
    TFixture& f = Fixture();
    f.Prepare(static_cast<int>(st.range(0)), st.range(1) != 0);
    QImage img(ViewW, ViewH, QImage::Format_RGB32);
    const QRect bottomRow(0, ViewH - HourRowHeight - 1, ViewW, HourRowHeight + 1);
    for (auto _ : st) {
        QPainter p(&img);
        f.Grid->PaintGrid(p, img.size(), bottomRow);
    }
    f.Ras->PlainScan = false;
}

// Args: view mode (0 groups, 1 teachers, 2 rooms), plain scan (0 indexed, 1 plain).
void Modes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "plain"})->Unit(benchmark::kMillisecond);
    for (int mode = 0; mode < 3; ++mode)
        b->Args({mode, 0});
}
void PlainModes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "plain"})->Unit(benchmark::kMillisecond)->Iterations(1);
    for (int mode = 0; mode < 3; ++mode)
        b->Args({mode, 1});
}

BENCHMARK(BM_Lists)->Apply(Modes);
BENCHMARK(BM_Frame)->Apply(Modes);
BENCHMARK(BM_FrameColoured)->Apply(Modes);
BENCHMARK(BM_ScrollStep)->Apply(Modes);
// The plain scans make a frame with details take seconds: one pass of the draw
// lists is enough for the baseline (rendering costs the same either way).
BENCHMARK(BM_Lists)->Apply(PlainModes);
BENCHMARK(BM_ScrollStep)->Apply(PlainModes);

} // namespace
