// SPDX-License-Identifier: GPL-3.0-or-later
#include "Baseline.h"

#include "platform/InputFile.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWarmUp{300};

}  // namespace

qint64 countRecordEnds(const QString& path) {
    platform::InputFile file(path, text::Encoding::Windows1252);
    qint64 ends = 0;
    while (!file.atEnd()) {
        if (file.readChar() == u'#') {
            ++ends;
        }
    }
    return ends;
}

double baselineSeconds(const QString& path) {
    const auto start = Clock::now();
    // The count itself is not needed; DoNotOptimize keeps the compiler from dropping the read
    // along with it. Opening the file is part of the time.
    benchmark::DoNotOptimize(countRecordEnds(path));
    const std::chrono::duration<double> took = Clock::now() - start;
    return took.count();
}

void warmUp(const QString& path) {
    // The deadline is tested only between passes: if one takes 200 ms, two run and the warm-up
    // lasts about 400 ms.
    for (const auto end = Clock::now() + kWarmUp; Clock::now() < end;) {
        benchmark::DoNotOptimize(countRecordEnds(path));
    }
}

}  // namespace bench
