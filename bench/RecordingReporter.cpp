// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingReporter.h"

namespace bench {

void RecordingReporter::ReportRuns(const std::vector<Run>& measured) {
    // Every row is timed by hand, and some run longer: "/manual_time" and "/min_time:2.000" after
    // the names would only widen the table.
    std::vector<Run> runs = measured;
    for (Run& run : runs) {
        run.run_name.time_type.clear();
        run.run_name.min_time.clear();
    }
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) {
            continue;
        }
        Row& row = rows_[run.benchmark_name()];
        row.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        for (const auto& [name, counter] : run.counters) {
            row.counters[name] = counter.value;
        }
    }
}

const RecordingReporter::Row* RecordingReporter::row(const std::string& name) const {
    const auto found = rows_.find(name);
    return found == rows_.end() ? nullptr : &found->second;
}

}  // namespace bench
