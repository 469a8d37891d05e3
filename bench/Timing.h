// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Baseline.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Runs prepare and work once untimed and asks check whether the request did what it was asked (an
// empty answer: it did); then times work alone in every iteration, prepare running untimed before
// it. After each iteration the baseline is timed on baselinePath, so the ratio x_baseline (median
// iteration over median baseline) compares runs taken side by side: a shared machine's speed
// changes over a run, and a baseline taken once at the start would carry that into every ratio.
template <typename Prepare, typename Work, typename Check>
void timeIterations(benchmark::State& state, const QString& baselinePath, Prepare&& prepare,
                    Work&& work, Check&& check) {
    prepare();
    work();
    if (const QString problem = check(); !problem.isEmpty()) {
        state.SkipWithError(problem.toStdString().c_str());
        return;
    }
    std::vector<double> times;
    std::vector<double> baselines;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        times.push_back(took.count());
        baselines.push_back(baselineSeconds(baselinePath));
    }
    const double baseline = median(baselines);
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["x_baseline"] = median(times) / baseline;
}

}  // namespace bench
