// The problems panel on a full-capacity schedule (about 100000 lessons, most
// of them with a problem) with the filter "Только текущий столбец" on: what a
// move of the grid's current cell costs against the refresh after an edit,
// which finds every problem again, measured in the same run. A move to
// another group's column re-filters the built list; a move within the column
// does nothing. The counters "column_ratio" and "same_ratio" are those costs
// over the refresh's.

#include "Generator.h"

#include "ui/problems/ProblemsPanel.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_problems_panel";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

template <class Fn> double Seconds(Fn fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Each measure five times, the fastest counted: the machine is shared.
void BM_ProblemsPanelColumnMoveVsRefresh(benchmark::State& st) {
    App();
    auto ras = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*ras, FullInstance());
    const std::string groups[] = {ras->Gr[1].Name.Str(), ras->Gr[2].Name.Str()};
    TProblemsPanel panel(*ras, nullptr);
    panel.show();
    panel.findChild<QCheckBox*>("cbProblemsFilter")->setChecked(true);
    panel.Refresh(0, groups[0]);
    double refresh = 0, column = 0, same = 0;
    int shownGroup = 0;
    for (auto _ : st) {
        refresh = column = same = 1e9;
        for (int i = 0; i < 5; ++i) {
            refresh = std::min(refresh, Seconds([&] { panel.Refresh(0, groups[shownGroup]); }));
            shownGroup = 1 - shownGroup;
            column = std::min(column, Seconds([&] { panel.FollowCurrent(0, groups[shownGroup]); }));
            same = std::min(same, Seconds([&] { panel.FollowCurrent(0, groups[shownGroup]); }));
        }
        st.SetIterationTime(column);
    }
    st.counters["lessons"] = ras->ZanCount();
    st.counters["problems"] = static_cast<double>(panel.Problems().size());
    st.counters["refresh_ms"] = refresh * 1e3;
    st.counters["column_ms"] = column * 1e3;
    st.counters["same_us"] = same * 1e6;
    st.counters["column_ratio"] = refresh > 0 ? column / refresh : 0;
    st.counters["same_ratio"] = refresh > 0 ? same / refresh : 0;
}

} // namespace

BENCHMARK(BM_ProblemsPanelColumnMoveVsRefresh)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
