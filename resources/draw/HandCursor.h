// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

#include "Palette.h"

namespace draw {

// The pointer shown over buttons: a hand pointing up with its index finger, in a dark-blue cuff,
// drawn pixel by pixel in the 16 standard Windows colours.
class HandCursor {
public:
    static QImage render();
    static Palette palette();
    // The tip of the index finger.
    static QPoint hotSpot() { return {12, 1}; }
};

}  // namespace draw
