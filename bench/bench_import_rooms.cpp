// Gathering the rooms of the institution database into the rooms editor's
// buffer, against the floor of one plain pass over the same rows (each row's
// texts copied), in the same run. The gathering must grow with the rows as
// the floor does: N rows of the rooms table, named anew (every row a room
// until the capacity ends the gathering) or over and over (a table whose
// rows repeat a hundred rooms).

#include "dbase/ImportAud.h"
#include "model/ERasError.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<TDbRoom> Rows(int n, int distinct) {
    std::vector<TDbRoom> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TDbRoom& r = rows[static_cast<size_t>(i)];
        r.NoStored = " " + std::to_string(100 + i % distinct) + " ";
        r.No = r.NoStored;
        r.Name = "Лекционная";
        r.V = 30;
    }
    return rows;
}

void BM_FloorPass(benchmark::State& st) {
    const std::vector<TDbRoom> rows = Rows(static_cast<int>(st.range(0)), 100);
    for (auto _ : st) {
        size_t total = 0;
        for (const TDbRoom& r : rows) {
            TAudRec a;
            a.KodAud = r.No.View();
            a.Name = r.Name.View();
            total += a.KodAud.Length();
        }
        benchmark::DoNotOptimize(total);
    }
    st.SetComplexityN(st.range(0));
}

// A hundred rooms, each repeated: every row is looked at, the buffer stays small.
void BM_GatherRepeatedRooms(benchmark::State& st) {
    const std::vector<TDbRoom> rows = Rows(static_cast<int>(st.range(0)), 100);
    for (auto _ : st) {
        std::vector<TAudRec> buffer;
        benchmark::DoNotOptimize(ImportAudToBuffer(rows, buffer));
    }
    st.SetComplexityN(st.range(0));
}

// Every row a room of its own, no capacity (the editor's buffer).
void BM_GatherDistinctRooms(benchmark::State& st) {
    const std::vector<TDbRoom> rows =
        Rows(static_cast<int>(st.range(0)), static_cast<int>(st.range(0)));
    for (auto _ : st) {
        std::vector<TAudRec> buffer;
        benchmark::DoNotOptimize(ImportAudToBuffer(rows, buffer));
    }
    st.SetComplexityN(st.range(0));
}

// The command line's gathering of a table far larger than the schedule holds:
// it stops at the room capacity, whatever the table's size.
void BM_GatherPastTheCapacity(benchmark::State& st) {
    const std::vector<TDbRoom> rows =
        Rows(static_cast<int>(st.range(0)), static_cast<int>(st.range(0)));
    for (auto _ : st) {
        std::vector<TAudRec> buffer;
        try {
            ImportAudToBuffer(rows, buffer, nullptr, MaxAud);
        } catch (const ERasError&) {
        }
        benchmark::DoNotOptimize(buffer.size());
    }
    st.SetComplexityN(st.range(0));
}

} // namespace

BENCHMARK(BM_FloorPass)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();
BENCHMARK(BM_GatherRepeatedRooms)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();
BENCHMARK(BM_GatherDistinctRooms)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();
BENCHMARK(BM_GatherPastTheCapacity)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();
