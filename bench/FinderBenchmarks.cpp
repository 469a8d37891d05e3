// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benchmarks.h"
#include "Timing.h"
#include "text/SubstringFinder.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

using text::Compare;
using text::SubstringFinder;

constexpr qsizetype kRecordLength = 1'000'000;
constexpr qsizetype kHalf = 5'000;

// A search text that agrees with a run of "a" at its first and last units and for half its
// length at every place: a search that compares it afresh at each place reads the record some
// five thousand times over.
QString craftedText() {
    return QString(kHalf + 1, u'a') + u'b' + QString(kHalf, u'a');
}

void registerCrafted(const BenchContext& context, const std::string& name, Compare compare,
                     const QString& record) {
    benchmark::RegisterBenchmark(
        name.c_str(),
        [=](benchmark::State& state) {
            const SubstringFinder finder(craftedText(), compare);
            qsizetype position = 0;
            timeIterations(
                state, context.baselineDatabase, [] {},
                [&] { benchmark::DoNotOptimize(position = finder.position(record)); },
                [&]() -> QString {
                    return position == 0 ? QString() : QStringLiteral("found at %1").arg(position);
                });
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerFinderBenchmarks(const BenchContext& context) {
    const QString letters(kRecordLength, u'a');
    registerCrafted(context, row::kCraftedBinary, Compare::Binary, letters);
    registerCrafted(context, row::kCraftedText, Compare::Text, letters);
    // One letter beyond ASCII sends the whole record through the loose reading.
    registerCrafted(context, row::kCraftedLoose, Compare::Text,
                    letters.left(kRecordLength - 1) + u'é');
}

}  // namespace bench
