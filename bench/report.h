#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// A benchmark measures a figure that has a goal, and reports the two side by side; bench/run.sh gathers the lines.
namespace df {

inline constexpr int kBenchmarkRuns = 9;

inline double TimeOnce(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The median time of the benchmark's own subject. What `prepare` does before each run is not counted.
inline double Milliseconds(benchmark::State& state, const std::function<void()>& action,
                           const std::function<void()>& prepare = {}) {
    std::vector<double> times;
    for ([[maybe_unused]] auto run : state) {
        if (prepare) prepare();
        times.push_back(TimeOnce(action));
        state.SetIterationTime(times.back() / 1000);
    }
    return Median(times);
}

// The median time of something that the subject is compared with.
inline double Milliseconds(const std::function<void()>& action, const std::function<void()>& prepare = {}) {
    std::vector<double> times(kBenchmarkRuns);
    for (double& time : times) {
        if (prepare) prepare();
        time = TimeOnce(action);
    }
    return Median(times);
}

inline void ReportGoal(const char* what, double figure, const char* unit, const char* bound, double goal, bool met) {
    std::printf("goal: %-6s %-66s %9.2f %-4s (%s %g)\n", met ? "met" : "MISSED", what, figure, unit, bound, goal);
}

// The unit is "ms", "MB", "fps", or "x" for a ratio.
inline void ReportAtMost(const char* what, double figure, double goal, const char* unit) {
    ReportGoal(what, figure, unit, "at most", goal, figure <= goal);
}

inline void ReportAtLeast(const char* what, double figure, double goal, const char* unit) {
    ReportGoal(what, figure, unit, "at least", goal, figure >= goal);
}

}  // namespace df

// Registers a function so that it is called exactly once.
#define GOAL_BENCHMARK(function) \
    BENCHMARK(function)->Iterations(df::kBenchmarkRuns)->UseManualTime()->Unit(benchmark::kMillisecond)
