// Exporting a full-capacity schedule (50 groups, 40 weeks, 100000 lessons) to
// a workbook: the timetable of every group for every week, one sheet per
// group, and the load of every teacher. "Cells" builds the same cell texts
// and merged runs without writing (the baseline); "Workbook" builds and
// writes the .xlsx file. The write-to-cells ratio is reported in the same run.

#include "Generator.h"
#include "export/LoadSheets.h"
#include "export/TimetableSheets.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>

namespace {

const std::string XlsxPath = "/tmp/tavrilo_bench_export.xlsx";

TRaspisaniy& Full() {
    static std::unique_ptr<TRaspisaniy> ras = [] {
        auto r = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*r, FullInstance());
        return r;
    }();
    return *ras;
}

std::vector<int> EveryGroup(const TRaspisaniy& ras) {
    std::vector<int> groups(static_cast<size_t>(ras.GrCount));
    std::iota(groups.begin(), groups.end(), 1);
    return groups;
}

size_t BuildEveryCell(const TRaspisaniy& ras) {
    size_t cells = 0;
    for (int g : EveryGroup(ras))
        for (int w : ExportWeeks(ras, 0)) {
            const TWeekBlock b = BuildWeekBlock(ras, 1, g, w);
            cells += b.Texts.size();
        }
    return cells;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Times the baseline and the export in each iteration and reports both, and
// their ratio, as counters.
void BM_ExportEveryGroupEveryWeek(benchmark::State& st) {
    TRaspisaniy& ras = Full();
    double cellsTime = 0, exportTime = 0;
    size_t cells = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        cells = BuildEveryCell(ras);
        cellsTime += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        ExportTimetable(ras, 1, EveryGroup(ras), 0, NowDateTime(), XlsxPath);
        exportTime += Seconds(t0);
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["cells_s"] = cellsTime / n;
    st.counters["workbook_s"] = exportTime / n;
    st.counters["workbook_per_cells"] = cellsTime > 0 ? exportTime / cellsTime : 0;
    st.counters["cells"] = static_cast<double>(cells);
    st.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(XlsxPath)) / 1e6;
    std::remove(XlsxPath.c_str());
}
BENCHMARK(BM_ExportEveryGroupEveryWeek)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The load of every teacher.
void BM_ExportTeachersLoad(benchmark::State& st) {
    TRaspisaniy& ras = Full();
    for (auto _ : st)
        benchmark::DoNotOptimize(ExportNagrAllPrep(ras, NowDateTime(), XlsxPath));
    std::remove(XlsxPath.c_str());
}
BENCHMARK(BM_ExportTeachersLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
