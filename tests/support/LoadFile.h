#pragma once
// A schedule file loaded into a document of its own, to look at what a
// command wrote.

#include "model/Raspisaniy.h"

#include <memory>
#include <string>

inline std::unique_ptr<TRaspisaniy> LoadFile(const std::string& path) {
    auto ras = std::make_unique<TRaspisaniy>();
    ras->LoadRas(path);
    return ras;
}
