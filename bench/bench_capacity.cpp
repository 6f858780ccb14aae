// The full capacity of the model (Capacities.h: 500 groups, 53 weeks, 500000
// main lessons) against the full capacity of the former table (50 groups, 40
// weeks, 100000 lessons), both generated once and measured in the same
// iteration: loading and saving the file, the occupancy queries of every
// group's week, the layout of the timetables of every group for every week
// (the "all groups" report) and the cell texts of their export. Each
// benchmark reports the cost per lesson of both and its ratio (capacity over
// former; the aim is at most 1.5), and, where the work follows the grid
// rather than the lessons, the ratio per group-week too.

#include "Generator.h"
#include "engine/Occupancy.h"
#include "export/TimetableSheets.h"
#include "model/DateTime.h"
#include "reports/ReportRuns.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Replaces the loaded schedule without offering to save it.
class TNoSaveHost : public TRaspHost {
public:
    TAnswer AskYesNoCancel(const std::string&) override { return TAnswer::No; }
};

struct TSide {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    std::string Path;
    double Lessons = 0;
    double GroupWeeks = 0;
};

struct TFixture {
    std::unique_ptr<QGuiApplication> App;
    TNoSaveHost Host;
    TSide Former, Capacity;
    TFixture() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_capacity";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QGuiApplication>(argc, argv);
        Make(Former, FullInstance(), "/tmp/tavrilo_bench_former.rsp");
        Make(Capacity, CapacityInstance(), "/tmp/tavrilo_bench_capacity.rsp");
    }
    void Make(TSide& s, const TGenOptions& o, const std::string& path) {
        s.Ras->SetHost(&Host);
        GenerateInstitution(*s.Ras, o);
        s.Path = path;
        s.Ras->FileName = path;
        s.Ras->SaveRas();
        s.Lessons = s.Ras->ZanCount() + s.Ras->DopZanCount();
        s.GroupWeeks = static_cast<double>(s.Ras->GrCount) * s.Ras->NedCount;
    }
    ~TFixture() {
        std::remove(Former.Path.c_str());
        std::remove(Capacity.Path.c_str());
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs op on both sides in every iteration; the iteration's time is that of
// the capacity side, and the counters give both per lesson and the ratios.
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
    const double perFormer = former / n / f.Former.Lessons;
    const double perCapacity = capacity / n / f.Capacity.Lessons;
    st.counters["former_ns_per_lesson"] = perFormer * 1e9;
    st.counters["capacity_ns_per_lesson"] = perCapacity * 1e9;
    st.counters["ratio_per_lesson"] = perCapacity / perFormer;
    st.counters["ratio_per_group_week"] =
        (capacity / f.Capacity.GroupWeeks) / (former / f.Former.GroupWeeks);
}

void BM_CapacityLoad(benchmark::State& st) {
    auto& f = Fixture();
    Compare(st, [&f](TSide& s) {
        auto ras = std::make_unique<TRaspisaniy>();
        ras->SetHost(&f.Host);
        ras->LoadRas(s.Path);
        benchmark::DoNotOptimize(ras->ZanCount());
    });
}

void BM_CapacitySave(benchmark::State& st) {
    Compare(st, [](TSide& s) { s.Ras->SaveRas(); });
}

// Every cell of week 1 of every group, teacher and room, as the grid asks.
void BM_CapacityOccupancy(benchmark::State& st) {
    Compare(st, [](TSide& s) {
        const TRaspisaniy& r = *s.Ras;
        int busy = 0;
        for (int d = 1; d <= 7; ++d)
            for (int h = 1; h <= r.Ned[1].Days[d].WH; ++h) {
                const TTimePos t{1, d, h};
                for (int g = 1; g <= r.GrCount; ++g)
                    busy += GetCellGr(r, r.Gr[g].Name, t).Num;
                for (int p = 1; p <= r.PrepCount; ++p)
                    busy += GetCellPrep(r, r.Prep[p].Kod, t).Count;
                for (int a = 1; a <= r.AudCount; ++a)
                    busy += GetCellAud(r, r.Aud[a].KodAud, t).Count;
            }
        benchmark::DoNotOptimize(busy);
    });
}

// The "all groups" report laid out: every group, every week.
void BM_CapacityReportAllGroups(benchmark::State& st) {
    Compare(st, [](TSide& s) {
        const TReportContext ctx{*s.Ras, TPassport{"Город", "Колледж"}, NowDateTime()};
        benchmark::DoNotOptimize(RunRasAll(ctx, {1, true, s.Ras->GrCount, 0}).Pages.size());
    });
}

// The cell texts of the workbook export: every group, every week.
void BM_CapacityExportAllGroups(benchmark::State& st) {
    Compare(st, [](TSide& s) {
        size_t cells = 0;
        for (int g = 1; g <= s.Ras->GrCount; ++g)
            for (int w : ExportWeeks(*s.Ras, 0))
                cells += BuildWeekBlock(*s.Ras, 1, g, w).Texts.size();
        benchmark::DoNotOptimize(cells);
    });
}

BENCHMARK(BM_CapacityLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_CapacitySave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_CapacityOccupancy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_CapacityReportAllGroups)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_CapacityExportAllGroups)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace
