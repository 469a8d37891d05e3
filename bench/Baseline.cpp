#include "Baseline.h"

#include "platform/InputFile.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for the processor to reach its working speed and the file to sit in the cache.
constexpr std::chrono::milliseconds kWarmUp{300};
constexpr std::chrono::milliseconds kBlock{250};
constexpr int kBlocks = 6;

double blockMedian(const QString& path) {
    std::vector<double> runs;
    for (const auto end = Clock::now() + kBlock; Clock::now() < end;) {
        const auto start = Clock::now();
        countRecordEnds(path);
        const std::chrono::duration<double> took = Clock::now() - start;
        runs.push_back(took.count());
    }
    const auto middle = runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2);
    std::nth_element(runs.begin(), middle, runs.end());
    return *middle;
}

}  // namespace

qint64 countRecordEnds(const QString& path) {
    platform::InputFile file(path);
    qint64 ends = 0;
    while (!file.atEnd()) {
        if (file.readChar() == u'#') {
            ++ends;
        }
    }
    return ends;
}

double baselineSeconds(const QString& path) {
    for (const auto end = Clock::now() + kWarmUp; Clock::now() < end;) {
        countRecordEnds(path);
    }
    // The least of several block medians: a shared machine's slow spell of a second or so at the
    // start would otherwise skew every ratio of the run.
    double least = blockMedian(path);
    for (int i = 1; i < kBlocks; ++i) {
        least = std::min(least, blockMedian(path));
    }
    return least;
}

}  // namespace bench
