// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cli {

// The program's command line: with no arguments it becomes the screens' program (mirvane-screens,
// beside it) when there is a display; --help, --version and the headless requests (--search,
// --show) need none. Returns the exit status.
int runCommandLine(int argc, char* argv[]);

}  // namespace cli
