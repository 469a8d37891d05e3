#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Runs prepare and work once untimed and asks check whether the request did what it was asked (an
// empty answer: it did); then times work alone in every iteration, prepare running untimed before
// it. The counter x_baseline is the median iteration over the baseline, itself a median, so that
// one slow spell of a shared machine weighs on neither side of the ratio.
template <typename Prepare, typename Work, typename Check>
void timeIterations(benchmark::State& state, double baselineSeconds, Prepare&& prepare, Work&& work,
                    Check&& check) {
    prepare();
    work();
    if (const QString problem = check(); !problem.isEmpty()) {
        state.SkipWithError(problem.toStdString().c_str());
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        times.push_back(took.count());
    }
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    state.counters["x_baseline"] = *middle / baselineSeconds;
}

}  // namespace bench
