// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayName.h"

#include "text/TerminalText.h"

#include <QtGlobal>

namespace platform {

// Looks the display up in the environment on each call and builds the failure message from it,
// without contacting any display.
QString namedDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // Set but empty counts as unset, so an empty DISPLAY falls through to WAYLAND_DISPLAY.
        if (!qEnvironmentVariableIsEmpty(variable)) {
            return qEnvironmentVariable(variable);
        }
    }
    return {};
}

QString noDisplayReason() {
    const QString display = namedDisplay();
    return display.isEmpty() ? QStringLiteral(
                                   "there is no display to open the window on (neither DISPLAY nor "
                                   "WAYLAND_DISPLAY is set)")
                             : u"the display " + text::quotedForTerminal(display) +
                                   u" cannot be reached to open the window on";
}

}  // namespace platform
