// Publishing a full-capacity schedule (50 groups, 200 teachers, 100 rooms,
// 40 weeks, every lesson placed) as a web site with calendar feeds, against
// writing the same number of files of the same sizes, in the same run:
// "safe" writes them as the publication does (SaveFileSafely: a temporary
// file, fsync, rename), "plain" with std::ofstream. The counters give the
// publication's time over each baseline's.

#include "Generator.h"
#include "model/Raspisaniy.h"
#include "model/SafeFile.h"
#include "publish/Publish.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace fs = std::filesystem;

namespace {

const fs::path Site = "/tmp/tavrilo_bench_publish";
const fs::path Copies = "/tmp/tavrilo_bench_publish_copies";

TRaspisaniy& Full() {
    static std::unique_ptr<TRaspisaniy> ras = [] {
        auto r = std::make_unique<TRaspisaniy>();
        TGenOptions o = FullInstance();
        o.PlacedShare = 100;
        GenerateInstitution(*r, o);
        return r;
    }();
    return *ras;
}

// Bells for every hour a day of the grid can have: 24 hours of 40 minutes
// from 06:00 with 5-minute breaks.
TBells ManyBells() {
    TBells b;
    b.TimeZone = "Europe/Moscow";
    for (int h = 0; h < 24; ++h)
        b.Hours.push_back({6 * 60 + h * 45, 6 * 60 + h * 45 + 40});
    return b;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_PublishFullSchedule(benchmark::State& st) {
    const TRaspisaniy& ras = Full();
    TPublishRequest request;
    request.Folder = Site.string();
    request.Site.Title = "Колледж";
    request.Site.Bells = ManyBells();
    request.StampUtc = 1790000000;
    request.Version = "bench";
    double publishTime = 0, safeTime = 0, plainTime = 0;
    TPublishResult r;
    uintmax_t bytes = 0;
    for (auto _ : st) {
        fs::remove_all(Site);
        fs::remove_all(Copies);
        auto t0 = std::chrono::steady_clock::now();
        r = PublishSite(ras, request);
        publishTime += Seconds(t0);

        // The same files' contents, read beforehand so that only writing is timed.
        std::vector<std::pair<std::string, std::string>> files;
        bytes = 0;
        for (const std::string& name : r.Files) {
            std::ifstream in(Site / name, std::ios::binary);
            files.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), {}));
            bytes += files.back().second.size();
        }
        fs::create_directories(Copies);
        t0 = std::chrono::steady_clock::now();
        for (const auto& [name, text] : files)
            SaveFileSafely((Copies / name).string(), text);
        safeTime += Seconds(t0);
        fs::remove_all(Copies);
        fs::create_directories(Copies);
        t0 = std::chrono::steady_clock::now();
        for (const auto& [name, text] : files)
            std::ofstream(Copies / name, std::ios::binary) << text;
        plainTime += Seconds(t0);
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["files"] = static_cast<double>(r.Files.size());
    st.counters["events"] = r.Events;
    st.counters["mb"] = static_cast<double>(bytes) / 1e6;
    st.counters["publish_s"] = publishTime / n;
    st.counters["safe_write_s"] = safeTime / n;
    st.counters["plain_write_s"] = plainTime / n;
    st.counters["publish_per_safe_write"] = safeTime > 0 ? publishTime / safeTime : 0;
    st.counters["publish_per_plain_write"] = plainTime > 0 ? publishTime / plainTime : 0;
    st.counters["cores"] = std::thread::hardware_concurrency();
    fs::remove_all(Site);
    fs::remove_all(Copies);
}
BENCHMARK(BM_PublishFullSchedule)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
