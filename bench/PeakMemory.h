// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHooks.h"

#include <QString>
#include <QStringList>

namespace bench {

// Given as the first argument, with a database path after it, makes this program the child that
// peak memory is measured on.
inline constexpr char kPeakRssArgument[] = "--peak-rss-the";

// Given as the first argument, with a command after it, makes this program a small go-between
// that runs the command and prints its peak resident memory.
inline constexpr char kPeakRssOfArgument[] = "--peak-rss-of";

// The go-between's work, before any application object: runs command (a null-ended argv) with its
// output to /dev/null and prints "peak_rss_bytes=N". The kernel's figure for a child carries the
// peak of the process it was started from, which is why a fresh small process starts it rather
// than the benchmark. Returns the command's exit status.
int reportPeakRssOf(char* command[]);
// Runs command through the go-between and returns its peak resident memory in bytes; 0 when it
// failed.
qint64 peakRssOf(const QStringList& command);

struct ChildRun {
    // The child's own high-water mark of resident memory, as it reported it; 0 when it did not.
    qint64 peakRssBytes = 0;
    double seconds = 0;
    // The child's exit status; 0 when its search found results.
    int status = -1;
};

// Runs this program again as the child on database and waits for it. Throws std::runtime_error
// when the child cannot be started or does not end normally.
ChildRun runPeakRssChild(const QString& database);

// The child's work, in a process that has its application and hooks and the surat names filled:
// the whole-text "the" search through the search screen, results painted; then prints its peak
// resident memory on the standard output. Returns the exit status.
int searchTheAndPaint(const QString& database, const testsupport::FakeHooks& hooks);

}  // namespace bench
