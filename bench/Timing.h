#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Runs prepare and work once untimed and asks check whether the request did what it was asked (an
// empty answer: it did); then times work alone in every iteration, prepare running untimed before
// it, and reports the mean as a ratio to the baseline in the counter x_baseline.
template <typename Prepare, typename Work, typename Check>
void timeIterations(benchmark::State& state, double baselineSeconds, Prepare&& prepare, Work&& work,
                    Check&& check) {
    prepare();
    work();
    if (const QString problem = check(); !problem.isEmpty()) {
        state.SkipWithError(problem.toStdString().c_str());
        return;
    }
    double total = 0;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        total += took.count();
    }
    state.counters["x_baseline"] =
        total / static_cast<double>(state.iterations()) / baselineSeconds;
}

}  // namespace bench
