// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// The program's command line: no arguments opens the screens; --help, --version and the headless
// requests (--search, --show) need no display. Returns the exit status.
int runCommandLine(int argc, char* argv[]);

}  // namespace app
