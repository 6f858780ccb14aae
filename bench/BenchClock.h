#pragma once
// The wall-clock seconds the benchmarks report beside their own timings (a
// global run's time as the baseline of what follows it, in the same run).

#include <chrono>

inline double SecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
