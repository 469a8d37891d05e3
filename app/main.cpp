// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

// The value runCommandLine returns becomes the exit status of the process.
int main(int argc, char* argv[]) {
    return app::runCommandLine(argc, argv);
}
