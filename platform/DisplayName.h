// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The display the window is to open on, as the environment names it: DISPLAY, else
// WAYLAND_DISPLAY; empty when neither is set.
[[nodiscard]] QString namedDisplay();
// Why no window could be opened, for one line on standard error: the display named that cannot
// be reached, or that none is named.
[[nodiscard]] QString noDisplayReason();

}  // namespace platform
