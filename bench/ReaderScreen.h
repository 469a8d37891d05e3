// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReaderScreenDriver.h"
#include "ShownScreen.h"
#include "reader/screen/Form2.h"

namespace bench {

// The real reader screen, with what only the timing needs.
class ReaderScreen
    : public ShownScreen<reader::screen::Form2, testsupport::screens::ReaderScreenDriver> {
public:
    // The ayat count the description shows after a surat is displayed, or -1.
    [[nodiscard]] int ayatCount() const;
};

}  // namespace bench
