// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console table, keeping each row's figures for the target check printed after it.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    struct Row {
        double seconds = 0;  // per iteration
        std::map<std::string, double> counters;
    };

    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& measured) override;

    // The row of the benchmark named name, or nullptr when it did not run or failed.
    [[nodiscard]] const Row* row(const std::string& name) const;
    [[nodiscard]] const std::map<std::string, Row>& rows() const { return rows_; }

private:
    std::map<std::string, Row> rows_;
};

}  // namespace bench
