// SPDX-License-Identifier: GPL-3.0-or-later
#include "AyatCount.h"

#include "platform/RuntimeError.h"

#include <limits>

namespace reader {

// Counts one ayat, testing for 32767 before the increment so that a failed call leaves the count
// unchanged.
void AyatCount::add() {
    if (value_ == std::numeric_limits<qint16>::max()) {
        throw platform::RuntimeError(QStringLiteral("Overflow"));
    }
    ++value_;
}

}  // namespace reader
