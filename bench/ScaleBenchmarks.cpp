// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benchmarks.h"
#include "PeakMemory.h"
#include "ScaledDatabases.h"
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

namespace {

// Registers the benchmarks that repeat the same work on the database at each scale in kScales: a
// search, an ayat request, a painted search and a peak memory run. registerScaleBenchmarks() hands
// the first three to shared registering functions and raises their minimum time. The last goes to
// registerPeakRss(), which starts a child for each iteration and times the baseline beside it. The
// counters it sets are read back by printTargets() once the rows are in.
constexpr double kMegabyte = 1e6;
// The larger scales run few iterations; longer runs keep a passing slow spell of a shared machine
// from deciding the growth figure.
constexpr double kScaleMinSeconds = 2;

void registerPeakRss(const BenchContext& context, int scale) {
    const QString database = context.databases.path(scale);
    const double databaseBytes = static_cast<double>(context.databases.size(scale));
    benchmark::RegisterBenchmark(
        row::scaled(row::kPeakRssThe, scale).c_str(),
        [=](benchmark::State& state) {
            ChildRun run;
            std::vector<double> times;
            std::vector<double> baselines;
            for (auto _ : state) {
                run = runPeakRssChild(database);
                state.SetIterationTime(run.seconds);
                times.push_back(run.seconds);
                baselines.push_back(baselineSeconds(context.baselineDatabase));
            }
            if (run.status != 0 || run.peakRssBytes <= 0) {
                state.SkipWithError("the child's search failed");
                return;
            }
            state.counters["peak_rss"] = static_cast<double>(run.peakRssBytes);
            state.counters["db_bytes"] = databaseBytes;
            // Six times the file plus 60 MB, so a copy of 10 MB may peak at 120 MB.
            // Checker::memory() compares against this counter and spells the formula out in its
            // message, so the two must change together.
            state.counters["rss_limit"] = 6 * databaseBytes + 60 * kMegabyte;
            state.counters["baseline_ms"] = median(baselines) * 1e3;
            // Medians keep one slow iteration from moving the ratio: 30, 31 and 90 ms against
            // baselines of 10 ms give 3.1.
            state.counters["x_baseline"] = median(times) / median(baselines);
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerScaleBenchmarks(const BenchContext& context) {
    for (const int scale : kScales) {
        registerSearch(context, row::scaled(row::kScaleSearchThe, scale),
                       context.databases.path(scale), {QStringLiteral("the"), false, 0, true})
            ->MinTime(kScaleMinSeconds);
    }
    for (const int scale : kScales) {
        registerAyat(context, row::scaled("scale/ayat_missing", scale),
                     context.databases.path(scale), {1, QStringLiteral("999"), false})
            ->MinTime(kScaleMinSeconds);
    }
    for (const int scale : kScales) {
        registerSearchPaint(context, row::scaled(row::kScaleSearchPaintThe, scale),
                            context.databases.path(scale), {QStringLiteral("the"), false, 0, true})
            ->MinTime(kScaleMinSeconds);
    }
    for (const int scale : kScales) {
        registerPeakRss(context, scale);
    }
}

}  // namespace bench
