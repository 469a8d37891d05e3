// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace reader {

// The count of a surat's ayats as the reader screen keeps it, in 16 bits: one more than it can
// hold is a failure ("Overflow"), not a wrong count.
class AyatCount {
public:
    // Throws platform::RuntimeError when the count is full.
    void add();
    [[nodiscard]] qint16 value() const { return value_; }

private:
    qint16 value_ = 0;
};

}  // namespace reader
