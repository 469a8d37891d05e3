// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

namespace widgets {

// The window program's application object, connected to its display. Where the display cannot be
// reached Qt ends the process itself, with lines of its own and an abort; instead this says so in
// one line naming the display and ends with status 1, as when no display is named at all. What Qt
// says while it connects is passed on once it has connected.
[[nodiscard]] std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

}  // namespace widgets
