// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benchmarks.h"
#include "ScaledDatabases.h"
#include "Timing.h"
#include "data/RecordScan.h"
#include "search/WordSearch.h"
#include "text/SubstringFinder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace bench {

namespace {

using text::Compare;
using text::SubstringFinder;

constexpr qsizetype kRecordLength = 1'000'000;
constexpr qsizetype kHalf = 5'000;
constexpr int kCraftedHamzas = 18'000;
constexpr int kFewHamzas = 10;
// Each search reads the database a hundred times over: a few of them give the medians.
constexpr double kManyHamzasMinSeconds = 2;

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

// Letters, each of another code point and each with a hamza above: the search keeps every one of
// those hamzas on its own letter, and each letter of the searched text that carries a hamza looks
// its letter up among them.
QString lettersWithHamzas(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QChar(0x4E00 + i) + QStringLiteral("\u0654");
    }
    return text;
}

// The whole-text search of database for what, as the command line counts it; the seconds it took.
double searchSeconds(const QString& database, const QString& what, qint32& matches) {
    const auto start = std::chrono::steady_clock::now();
    search::WordSearch step({what, Compare::Text}, std::nullopt,
                            search::WordSearch::Result::Counted);
    data::ScanRecords(data::Database(database),
                      [&](const QString& record) { return step.step(record); });
    matches = step.matchCount();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The search for the crafted text of many letters with hamzas, timed in turn with the same search
// for a few such letters: the cost of a letter of the database must not grow with their number.
void registerManyHamzas(const ScaledDatabases& arabic) {
    const QString database = arabic.path(kLargeScale);
    benchmark::RegisterBenchmark(row::kManyHamzas,
                                 [=](benchmark::State& state) {
                                     const QString crafted = lettersWithHamzas(kCraftedHamzas);
                                     const QString few = lettersWithHamzas(kFewHamzas);
                                     std::vector<double> times;
                                     std::vector<double> fews;
                                     qint32 matches = 0;
                                     qint32 fewMatches = 0;
                                     for (auto _ : state) {
                                         const double took =
                                             searchSeconds(database, crafted, matches);
                                         state.SetIterationTime(took);
                                         times.push_back(took);
                                         fews.push_back(searchSeconds(database, few, fewMatches));
                                     }
                                     if (matches != 0 || fewMatches != 0) {
                                         state.SkipWithError("a crafted search text was found");
                                         return;
                                     }
                                     state.counters["few_ms"] = median(fews) * 1e3;
                                     state.counters["x_few"] = median(times) / median(fews);
                                 })
        ->UseManualTime()
        ->MinTime(kManyHamzasMinSeconds)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerFinderBenchmarks(const BenchContext& context, const ScaledDatabases* arabic) {
    if (arabic != nullptr) {
        registerManyHamzas(*arabic);
    }
    const QString letters(kRecordLength, u'a');
    registerCrafted(context, row::kCraftedBinary, Compare::Binary, letters);
    registerCrafted(context, row::kCraftedText, Compare::Text, letters);
    // One letter beyond ASCII sends the whole record through the loose reading.
    registerCrafted(context, row::kCraftedLoose, Compare::Text,
                    letters.left(kRecordLength - 1) + u'é');
}

}  // namespace bench
