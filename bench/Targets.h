// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

class RecordingReporter;

// Prints, after the table, whether each performance target holds on the figures of this run; a
// target whose row did not run, or failed, is told as missing.
void printTargets(const RecordingReporter& table);

}  // namespace bench
