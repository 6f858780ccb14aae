// Printing a full-capacity schedule (50 groups, 40 weeks, 100000 lessons):
// the timetable of every group for every week into one PDF file, as the
// "Расписание всех групп" command (strips of seven groups) and as one-group
// timetables of every group. "Layout" lays the pages out into drawn items
// (the cell queries and texts); "Render" draws laid-out pages into a PDF
// file; "Pdf" does both, as the command line does. The render-to-layout
// ratio is reported in the same run.

#include "Generator.h"
#include "model/DateTime.h"
#include "reports/ReportRender.h"
#include "reports/ReportRuns.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

const QString PdfPath = QStringLiteral("/tmp/tavrilo_bench_reports.pdf");

struct TFixture {
    std::unique_ptr<QGuiApplication> App;
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TFixture() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_reports";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QGuiApplication>(argc, argv);
        GenerateInstitution(*Ras, FullInstance());
    }
    TReportContext Context() {
        return TReportContext{*Ras, TPassport{"Город", "Колледж"}, NowDateTime()};
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

// Every group for every week: strips of seven, or one group at a time.
TReportDocument LayoutAll(TFixture& f, bool strips) {
    const TReportContext ctx = f.Context();
    if (strips)
        return RunRasAll(ctx, {1, true, f.Ras->GrCount, 0});
    TReportDocument doc;
    for (int g = 1; g <= f.Ras->GrCount; ++g) {
        TReportDocument one = RunRasOne(ctx, {1, false, g, 0});
        doc.Orientation = one.Orientation;
        for (TReportPage& p : one.Pages)
            doc.Pages.push_back(std::move(p));
    }
    return doc;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Times the two halves separately in each iteration and reports both, and
// their ratio, as counters.
void BM_PrintEveryGroupEveryWeek(benchmark::State& st) {
    auto& f = Fixture();
    const bool strips = st.range(0) == 1;
    double layout = 0, render = 0;
    size_t pages = 0, items = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        const TReportDocument doc = LayoutAll(f, strips);
        layout += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        WriteReportPdf(doc, PdfPath);
        render += Seconds(t0);
        pages = doc.Pages.size();
        items = 0;
        for (const TReportPage& p : doc.Pages)
            items += p.Items.size();
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["layout_s"] = layout / n;
    st.counters["render_s"] = render / n;
    st.counters["render_per_layout"] = layout > 0 ? render / layout : 0;
    st.counters["pages"] = static_cast<double>(pages);
    st.counters["items"] = static_cast<double>(items);
    st.SetLabel(strips ? "all groups in strips of seven" : "one group at a time");
    std::remove(PdfPath.toStdString().c_str());
}
BENCHMARK(BM_PrintEveryGroupEveryWeek)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// Laying out alone, repeated: the cell queries and texts of every page.
void BM_LayoutEveryGroupEveryWeek(benchmark::State& st) {
    auto& f = Fixture();
    for (auto _ : st)
        benchmark::DoNotOptimize(LayoutAll(f, st.range(0) == 1).Pages.size());
}
BENCHMARK(BM_LayoutEveryGroupEveryWeek)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
