// libFuzzer target: LoadRas on arbitrary bytes must either load or raise
// ERasError; a failed load leaves the document usable. A loaded schedule is
// optimized globally and group by group, its statistics and load figures
// are computed, and it saves: whatever numbers a file holds, none of this may
// hang, overflow or exhaust memory once the loader has accepted the file.

#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "load/NagrTables.h"
#include "load/PredNagr.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A refused operation is an answer (a load figure too large for its field,
// say); the next one runs on the same document all the same.
template <class F> void Try(F f) {
    try {
        f();
    } catch (const ERasError&) {
    }
}

void Exercise(TRaspisaniy& ras) {
    Try([&] { OptimRasGlobal(ras); });
    Try([&] { OptimRasAll(ras); });
    for (int g = 1; g <= ras.GrCount; ++g) {
        GrStat(ras, ras.Gr[g].Name);
        ras.GrUpSum(ras.Gr[g].Name);
    }
    for (int p = 1; p <= ras.PrepCount; ++p)
        PrepStat(ras, ras.Prep[p].Kod);
    for (int a = 1; a <= ras.AudCount; ++a)
        AudStat(ras, ras.Aud[a].KodAud);
    Try([&] { NagrAll(ras); });
    Try([&] { PredNagrAll(ras); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/tavrilo_fuzz_" + std::to_string(getpid()) + ".rsp";
    static auto ras = std::make_unique<TRaspisaniy>();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    ras->InitRas();
    try {
        ras->LoadRas(path);
    } catch (const ERasError&) {
        return 0;
    }
    Exercise(*ras);
    ras->FileName = path + ".out";
    ras->SaveRas();
    return 0;
}
