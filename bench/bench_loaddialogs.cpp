// The load planning dialog at full capacity: about 100000 lessons, 200
// subjects, 200 teachers, one subject with 800 lesson numbers, so that the
// planning grid has 200 rows and 805 columns (160000 lesson cells). Opening
// the dialog (its first paint included) and one refresh after an assignment
// are measured against computing the same figures without any widget: the
// refresh of TNagrPlan alone, and that refresh with the text of every one of
// the 160000 cells built, which is what a grid of widget items would need.

#include "BenchUi.h"
#include "Generator.h"
#include "load/NagrAssign.h"
#include "ui/load/EditNagr.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TFixture {
    std::unique_ptr<QApplication> App;
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TSilentDialogs Dlg;
    TZanRec Key; // one lesson whose teacher the assignments change

    TFixture() {
        static char name[] = "bench_loaddialogs";
        App = MakeApp(name);
        TGenOptions o = LongSubjectOptions();
        o.Typical = true;
        o.AdditionalLessons = 10000;
        GenerateInstitution(*Ras, o);
        // The first subject gets 800 lesson numbers.
        Key = MakeLongSubject(*Ras);
        Key.Num = MaxUpRows / 2;
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

void Counters(benchmark::State& state, const TFixture& f, const TNagrPlan& plan) {
    state.counters["lessons"] = f.Ras->ZanCount() + f.Ras->DopZanCount();
    state.counters["subjects"] = f.Ras->PredCount;
    state.counters["columns"] = plan.OsnNums();
}

// Every cell text of both lesson grids, as an item grid would fill them.
size_t AllCells(const TFixture& f, const TNagrPlan& plan) {
    size_t chars = 0;
    for (int r = 1; r <= f.Ras->PredCount; ++r) {
        for (int n = 1; n <= plan.OsnNums(); ++n)
            chars += plan.OsnCell(r, n).size();
        for (int n = 1; n <= plan.DopNums(); ++n)
            chars += plan.DopCell(r, n).size();
    }
    return chars;
}

// Another teacher for the key lesson each round.
void Assign(TFixture& f, int round) {
    f.Key.Prep = f.Ras->Prep[1 + round % 2].Kod;
    NagrSetZan(*f.Ras, f.Key);
}

// ---- opening -------------------------------------------------------------------------

void BM_OpenFigures(benchmark::State& state) {
    TFixture& f = Fixture();
    TNagrPlan plan(*f.Ras);
    for (auto _ : state) {
        plan.Refresh();
        benchmark::DoNotOptimize(plan.OsnAll);
    }
    Counters(state, f, plan);
}

void BM_OpenFiguresAllCells(benchmark::State& state) {
    TFixture& f = Fixture();
    TNagrPlan plan(*f.Ras);
    for (auto _ : state) {
        plan.Refresh();
        benchmark::DoNotOptimize(AllCells(f, plan));
    }
    Counters(state, f, plan);
}

// The dialog created, shown maximised and painted once.
void BM_OpenDialog(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        TfEditNagr d(*f.Ras, f.Dlg, nullptr);
        d.show();
        benchmark::DoNotOptimize(d.grab());
        if (d.sgOH->model()->columnCount() != 5 + MaxUpRows)
            state.SkipWithError("the grid lacks its columns");
        Counters(state, f, d.Plan());
    }
}

// ---- one refresh after an assignment -----------------------------------------------------

void BM_AssignFigures(benchmark::State& state) {
    TFixture& f = Fixture();
    TNagrPlan plan(*f.Ras);
    int round = 0;
    for (auto _ : state) {
        Assign(f, ++round);
        plan.Refresh();
        benchmark::DoNotOptimize(plan.OsnRaspr);
    }
    Counters(state, f, plan);
}

void BM_AssignFiguresAllCells(benchmark::State& state) {
    TFixture& f = Fixture();
    TNagrPlan plan(*f.Ras);
    int round = 0;
    for (auto _ : state) {
        Assign(f, ++round);
        plan.Refresh();
        benchmark::DoNotOptimize(AllCells(f, plan));
    }
    Counters(state, f, plan);
}

// The assignment, the dialog's refresh and the repaint it causes.
void BM_AssignDialog(benchmark::State& state) {
    TFixture& f = Fixture();
    TfEditNagr d(*f.Ras, f.Dlg, nullptr);
    d.show();
    d.grab();
    int round = 0;
    for (auto _ : state) {
        Assign(f, ++round);
        d.SetHour();
        benchmark::DoNotOptimize(d.grab());
    }
    Counters(state, f, d.Plan());
}

} // namespace

BENCHMARK(BM_OpenFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFiguresAllCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignFiguresAllCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignDialog)->Unit(benchmark::kMillisecond);
