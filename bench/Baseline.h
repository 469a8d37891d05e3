#pragma once

#include <QString>

namespace bench {

// Reads path through the program's buffered reader and counts the "#" that end its records: the
// least that any request reading the whole database can cost.
qint64 countRecordEnds(const QString& path);

// The typical time of countRecordEnds(path), in seconds; taken once per run of the benchmarks, so
// every figure of that run can be given as a ratio to it.
double baselineSeconds(const QString& path);

}  // namespace bench
