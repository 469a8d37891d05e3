// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "platform/StandardDescriptors.h"

// Standard descriptors are filled first, before the command line runs and gives the exit status.
int main(int argc, char* argv[]) {
    platform::fillStandardDescriptors();
    return cli::runCommandLine(argc, argv);
}
