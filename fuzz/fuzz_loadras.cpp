// libFuzzer target: LoadRas on arbitrary bytes must either load or raise
// ERasError; a failed load leaves the document usable, and a loaded one saves.

#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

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
        ras->FileName = path + ".out";
        ras->SaveRas();
    } catch (const ERasError&) {
    }
    return 0;
}
