// Load and save of a full-capacity schedule against the I/O floor: reading and
// writing the same bytes plainly, in the same run.

#include "Generator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

// The constructor saves the generated schedule first and then reads that file back, so Bytes holds
// exactly what SaveRas wrote. Its size is the byte count behind every throughput figure here.
struct TFixture {
    std::string Path = "/tmp/tavrilo_bench_full.rsp";
    std::string Bytes;
    TFixture() {
        auto ras = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*ras, FullInstance());
        ras->FileName = Path;
        ras->SaveRas();
        std::ifstream in(Path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        Bytes = ss.str();
    }
};

// Built on the first call and then shared. Each benchmark calls this before its loop, so
// generating and saving the schedule is never timed.
TFixture& Fixture() {
    static TFixture f;
    return f;
}

void BM_FloorRead(benchmark::State& st) {
    auto& f = Fixture();
    for (auto _ : st) {
        std::ifstream in(f.Path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        benchmark::DoNotOptimize(ss.str().size());
    }
    // Total bytes over all iterations: 10 passes over a 5,000,000-byte file report 50,000,000,
    // which the library divides by the elapsed time.
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.Bytes.size()));
}

// Replaces the loaded schedule without offering to save it.
class TNoSaveHost : public TRaspHost {
public:
    TAnswer AskYesNoCancel(const std::string&) override { return TAnswer::No; }
};

void BM_LoadRas(benchmark::State& st) {
    auto& f = Fixture();
    auto ras = std::make_unique<TRaspisaniy>();
    TNoSaveHost host;
    ras->SetHost(&host);
    // The same document is loaded repeatedly, so from the second pass on the time includes
    // replacing a full schedule.
    for (auto _ : st)
        ras->LoadRas(f.Path);
    st.counters["lessons"] = ras->ZanCount();
    // The heap a loaded full-capacity document holds, its lesson indexes included.
    const size_t before = mallinfo2().uordblks;
    {
        // A second document, loaded while the first is still alive, so the heap growth since
        // "before" is its own. It must be read before this scope frees it.
        auto fresh = std::make_unique<TRaspisaniy>();
        fresh->SetHost(&host);
        fresh->LoadRas(f.Path);
        st.counters["doc_MiB"] = static_cast<double>(mallinfo2().uordblks - before) / 1048576.0;
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.Bytes.size()));
}

void BM_FloorWrite(benchmark::State& st) {
    auto& f = Fixture();
    const std::string out = "/tmp/tavrilo_bench_floor.rsp";
    for (auto _ : st) {
        FILE* fp = std::fopen(out.c_str(), "wb");
        std::fwrite(f.Bytes.data(), 1, f.Bytes.size(), fp);
        // Closing flushes the stdio buffer, so it belongs inside the timed loop.
        std::fclose(fp);
    }
    std::remove(out.c_str());
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.Bytes.size()));
}

void BM_SaveRas(benchmark::State& st) {
    auto& f = Fixture();
    auto ras = std::make_unique<TRaspisaniy>();
    ras->LoadRas(f.Path);
    // Redirected after the load, so the saves leave the fixture's file untouched for the reading
    // benchmarks.
    ras->FileName = "/tmp/tavrilo_bench_save.rsp";
    for (auto _ : st)
        ras->SaveRas();
    std::remove(ras->FileName.c_str());
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.Bytes.size()));
}

BENCHMARK(BM_FloorRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRas)->Unit(benchmark::kMillisecond);

} // namespace
