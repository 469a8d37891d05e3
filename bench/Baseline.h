// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bench {

// Reads path through the program's buffered reader, one readChar() per byte, and counts the "#"
// that end its records: the cost of touching every byte of the database once.
qint64 countRecordEnds(const QString& path);

// Seconds one countRecordEnds(path) takes.
double baselineSeconds(const QString& path);

// Runs countRecordEnds(path) for a while, so that the processor reaches its working speed and the
// file sits in the cache before anything is timed.
void warmUp(const QString& path);

}  // namespace bench
