// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/TerminalText.h"

#include <QString>
#include <QStringView>

namespace platform {

// What begins every line either program writes on standard error, so that a script or a launcher
// can tell whose line it is.
inline constexpr QStringView kErrorLinePrefix = u"mirvane: ";

// The line as standard error shows it, without its line end: whatever reached it from outside
// escaped, so that it cannot act on the terminal.
[[nodiscard]] inline QString errorLine(QStringView line) {
    return kErrorLinePrefix + text::escapedForTerminal(line);
}

}  // namespace platform
