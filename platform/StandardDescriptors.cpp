// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardDescriptors.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>

namespace platform {

void fillStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) {
            continue;
        }
        // The lowest free number: this one, as those below it are open.
        const int opened = ::open("/dev/null", O_RDONLY | O_NOCTTY);
        if (opened != fd) {
            std::_Exit(127);  // nowhere to say so
        }
    }
}

}  // namespace platform
