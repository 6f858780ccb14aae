// The sequential optimization of a full-capacity schedule run from the main
// window (offscreen, shown, through its menu command) against the same run
// with the command line's silent host, measured in the same process. The
// counter "ratio" is the window's time over the command line's. Both glue
// subgroup lessons (the document's default, and the window's switch checked).

#include "Generator.h"

#include "engine/Optimizer.h"
#include "ui/main/Ras1.h"

#include "ui/main/FenmarUnit.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_window";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    // The window's settings go to a folder of the run, not to the user's.
    static QTemporaryDir settings;
    QSettings::setPath(SettingsFormat(), QSettings::UserScope, settings.path());
    return app;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The command line's run: the document with its default host.
double CommandLineRun() {
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, FullInstance());
    ras->Rng.seed(1);
    const auto t0 = std::chrono::steady_clock::now();
    OptimRasAll(*ras);
    return Seconds(std::chrono::steady_clock::now() - t0);
}

// The window's run: the menu command of a shown main window.
double WindowRun() {
    App();
    TfRas win;
    win.FirstActivate = false;
    GenerateInstitution(win.R1(), FullInstance());
    win.R1().Rng.seed(1);
    // Subgroup lessons glued as the command line does by default.
    win.Action("mPlusPgAuto")->setChecked(true);
    win.resize(1000, 700);
    win.show();
    win.setAll();
    QApplication::processEvents();
    const auto t0 = std::chrono::steady_clock::now();
    win.Action("mOptimRasAll")->trigger();
    const double s = Seconds(std::chrono::steady_clock::now() - t0);
    win.hide();
    return s;
}

// Each side three times, the fastest run of each counted: the machine is
// shared, and a single run of either may be slowed by others.
void BM_FullSequentialWindowVsCommandLine(benchmark::State& st) {
    double cli = 0, window = 0;
    for (auto _ : st) {
        cli = window = 1e9;
        for (int i = 0; i < 3; ++i) {
            cli = std::min(cli, CommandLineRun());
            window = std::min(window, WindowRun());
        }
        st.SetIterationTime(window);
    }
    st.counters["cli_s"] = cli;
    st.counters["window_s"] = window;
    st.counters["ratio"] = cli > 0 ? window / cli : 0;
}

} // namespace

BENCHMARK(BM_FullSequentialWindowVsCommandLine)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);
