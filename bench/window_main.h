#pragma once

#include <benchmark/benchmark.h>

#include "common/desktop/application.h"

// In place of BENCHMARK_MAIN, for benchmarks that show windows of the program with that name.
#define WINDOW_BENCHMARK_MAIN(program)                          \
    int main(int argc, char** argv) {                           \
        benchmark::Initialize(&argc, argv);                     \
        const df::Application application(argc, argv, program); \
        benchmark::RunSpecifiedBenchmarks();                    \
    }
