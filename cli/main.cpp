// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "platform/MessageHandler.h"
#include "platform/StandardDescriptors.h"

// Puts the standard descriptors and the message handler in place before anything else runs; the
// command line's result becomes the exit status.
int main(int argc, char* argv[]) {
    platform::fillStandardDescriptors();
    platform::installMessageHandler();
    return cli::runCommandLine(argc, argv);
}
