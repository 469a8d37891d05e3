// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The folder holding the running program as the kernel names it (/proc/self/exe), without a
// trailing separator; never guessed from argv[0] or PATH, which whoever starts the program chooses.
// Empty when it cannot be read, as where /proc is not mounted.
[[nodiscard]] QString executableFolder();

// What the program says when executableFolder() is empty.
[[nodiscard]] QString executableFolderUnknown();

}  // namespace platform
