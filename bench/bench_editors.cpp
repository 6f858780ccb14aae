// The curriculum editor at full capacity: a schedule of about 100000 lessons
// and 200 subjects, one of whose subjects has 800 lesson numbers with two
// possible rooms each. Opening the subject in the dialog (the subject list,
// "Свойства": the tables loaded and shown) and writing it back ("Записать")
// are measured against the core operations they are built on alone
// (ZanToUp with DopToUp, UpToZan with UpDopToZan), in the same run.

#include "BenchUi.h"
#include "Generator.h"
#include "load/PredNagr.h"
#include "model/Cp1251.h"
#include "ui/editors/SetUp.h"
#include "ui/widgets/RasListModel.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TFixture {
    std::unique_ptr<QApplication> App;
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TSilentDialogs Dlg;
    TPredRec Key;
    int Rows = 0;
    TUpTables Up; // the tables the curriculum editor would own

    TFixture() {
        static char name[] = "bench_editors";
        App = MakeApp(name);
        TGenOptions o = LongSubjectOptions();
        GenerateInstitution(*Ras, o);
        // The first subject gets 800 lesson numbers with two possible rooms each.
        Key = Ras->Pred[1];
        MakeLongSubject(*Ras);
        TPosAudRec key;
        key.Owner = Key.Gr.View();
        key.Pred = Key.Kod;
        for (int n = 1; n <= MaxUpRows && Ras->PosAudCount + 2 <= MaxPosAud; ++n) {
            key.Num = n;
            Ras->SetPosAudList(key, {Ras->Aud[1 + n % 50].KodAud, Ras->Aud[51 + n % 50].KodAud});
        }
        Rows = MaxUpRows;
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

void Counters(benchmark::State& state, const TFixture& f) {
    state.counters["lessons"] = f.Ras->ZanCount();
    state.counters["subjects"] = f.Ras->PredCount;
    state.counters["rows"] = f.Rows;
}

// The subject's row in the dialog's list.
int SubjectRow(TfSetUp& d, const TFixture& f) {
    for (int i = 1; i <= d.sgPred->model()->rowCount(); ++i)
        if (d.sgPred->List()->Text(i, 5) == QString::fromStdString(U8(f.Key.Kod.View())))
            return i;
    return 0;
}

// ---- opening -------------------------------------------------------------------------

void BM_OpenCore(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        f.Up.UpZanCount = f.Rows;
        f.Up.UpDopCount = 0;
        f.Ras->ZanToUp(f.Key, f.Up);
        f.Ras->DopToUp(f.Key, f.Up);
        benchmark::DoNotOptimize(f.Up.UpZan[f.Rows].PosAudCount);
    }
    Counters(state, f);
}

// Everything the dialog reads from the core on opening: the subject list's
// summaries and the group's figures as well as the tables.
void BM_OpenCoreWithList(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PredNagrAll(*f.Ras));
        benchmark::DoNotOptimize(f.Ras->GrUpSum(f.Key.Gr));
        f.Up.UpZanCount = f.Rows;
        f.Up.UpDopCount = 0;
        f.Ras->ZanToUp(f.Key, f.Up);
        f.Ras->DopToUp(f.Key, f.Up);
    }
    Counters(state, f);
}

// The dialog created on the group, and the subject opened for editing.
void BM_OpenDialog(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        TfSetUp d(*f.Ras, f.Dlg, nullptr, f.Key.Gr.Str());
        d.sgPred->SelectItem(SubjectRow(d, f));
        d.sbEdit->click();
        if (!d.Editing() || d.sgOsn->model()->rowCount() != f.Rows)
            state.SkipWithError("the subject did not open");
    }
    Counters(state, f);
}

// ---- writing back ----------------------------------------------------------------------

void BM_WriteCore(benchmark::State& state) {
    TFixture& f = Fixture();
    f.Up.UpZanCount = f.Rows;
    f.Ras->ZanToUp(f.Key, f.Up);
    for (auto _ : state) {
        f.Up.UpZanCount = f.Rows;
        f.Up.UpDopCount = 0;
        f.Ras->UpToZan(f.Key, f.Up);
        f.Ras->UpDopToZan(f.Key, f.Up);
    }
    Counters(state, f);
}

// "Записать" in the dialog, with the refresh of the subject list that follows;
// the subject is opened again, untimed, for the next round.
void BM_WriteDialog(benchmark::State& state) {
    TFixture& f = Fixture();
    TfSetUp d(*f.Ras, f.Dlg, nullptr, f.Key.Gr.Str());
    const int row = SubjectRow(d, f);
    for (auto _ : state) {
        state.PauseTiming();
        d.sgPred->SelectItem(row);
        d.sbEdit->click();
        state.ResumeTiming();
        d.sbPost->click();
        if (d.Editing())
            state.SkipWithError("the subject was not written");
    }
    Counters(state, f);
}

} // namespace

BENCHMARK(BM_OpenCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCoreWithList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDialog)->Unit(benchmark::kMillisecond);
