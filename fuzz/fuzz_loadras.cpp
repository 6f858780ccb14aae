// libFuzzer target: LoadRas on arbitrary bytes must either load or raise
// ERasError; a failed load leaves the document usable. A loaded schedule is
// optimized globally and group by group, its statistics are computed, and it
// saves: whatever numbers a file holds, none of this may hang, overflow or
// exhaust memory once the loader has accepted the file.

#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void Exercise(TRaspisaniy& ras) {
    OptimRasGlobal(ras);
    OptimRasAll(ras);
    for (int g = 1; g <= ras.GrCount; ++g) {
        GrStat(ras, ras.Gr[g].Name);
        ras.GrUpSum(ras.Gr[g].Name);
    }
    for (int p = 1; p <= ras.PrepCount; ++p)
        PrepStat(ras, ras.Prep[p].Kod);
    for (int a = 1; a <= ras.AudCount; ++a)
        AudStat(ras, ras.Aud[a].KodAud);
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
    try {
        Exercise(*ras);
    } catch (const ERasError&) {
        // A refused operation is an answer; the document must still save.
    }
    ras->FileName = path + ".out";
    ras->SaveRas();
    return 0;
}
