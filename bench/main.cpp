// SPDX-License-Identifier: GPL-3.0-or-later
#include "Baseline.h"
#include "Benchmarks.h"
#include "FakeHooks.h"
#include "PeakMemory.h"
#include "ReaderScreen.h"
#include "RecordingReporter.h"
#include "ScaledDatabases.h"
#include "SearchScreen.h"
#include "Targets.h"
#include "data/Module1.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace {

// Measures the program's speed and memory, in one of three modes chosen by the first argument.
// kPeakRssOfArgument hands the words after it to reportPeakRssOf before any Qt application exists,
// kPeakRssArgument with one word runs searchTheAndPaint in this process, and otherwise the
// registered benchmarks run and their targets are printed. The last two share the application, the
// hooks and the surat names that main sets up first. The databases, the screens and the context
// are locals of runBenchmarks, so they last until the run it starts has ended.
int runBenchmarks(testsupport::FakeHooks& hooks) {
    const QString database = QCoreApplication::applicationDirPath() + u"/quran.txt";
    if (!QFileInfo(database).isFile()) {
        std::fprintf(stderr, "mirvane-bench: no database at %s\n", qPrintable(database));
        return 1;
    }
    const bench::ScaledDatabases databases(database, bench::kScales);
    const bench::ScaledDatabases large(database, bench::kLargeScales);
    bench::warmUp(database);
    bench::SearchScreen search;
    bench::ReaderScreen reader;
    const bench::BenchContext context{hooks, databases, database, search, reader};
    bench::registerRequestBenchmarks(context);
    bench::registerScreenBenchmarks(context);
    bench::registerScaleBenchmarks(context);
    bench::registerScriptBenchmarks(context);
    bench::registerProcessBenchmarks(context, large);
    const QString arabic = QCoreApplication::applicationDirPath() + u"/quran-ar.txt";
    // Declared outside the if so that it lasts until the benchmarks have run. Without quran-ar.txt
    // it stays empty and registerFinderBenchmarks gets a null pointer.
    std::optional<bench::ScaledDatabases> arabicLarge;
    if (QFileInfo(arabic).isFile()) {
        arabicLarge.emplace(arabic, bench::kLargeScales);
    }
    bench::registerFinderBenchmarks(context, arabicLarge ? &*arabicLarge : nullptr);

    bench::RecordingReporter table(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    // Nothing measured (a listing, or a filter that matched nothing): there is nothing to check.
    if (!table.rows().empty()) {
        bench::printTargets(table);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The screens draw into memory: the figures need no display and do not depend on one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Handled before benchmark::Initialize and QApplication, so this mode sets up neither; argv +
    // 2 is the first word after the mode's name.
    if (argc >= 3 && std::strcmp(argv[1], bench::kPeakRssOfArgument) == 0) {
        return bench::reportPeakRssOf(argv + 2);
    }
    const bool peakRssChild = argc == 3 && std::strcmp(argv[1], bench::kPeakRssArgument) == 0;
    if (!peakRssChild) {
        // Initialize takes the library's own options out of argv and lowers argc, so a word still
        // left is unknown and ends the run with 1.
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            return 1;
        }
    }
    QApplication application(argc, argv);
    // Plays the user at full speed: boxes are dismissed at once and a yield runs what is pending.
    testsupport::FakeHooks hooks;
    hooks.appFolder = QCoreApplication::applicationDirPath();
    Module1::FillSuratNames();
    try {
        return peakRssChild ? bench::searchTheAndPaint(QString::fromLocal8Bit(argv[2]), hooks)
                            : runBenchmarks(hooks);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirvane-bench: %s\n", error.what());
        return 1;
    }
}
