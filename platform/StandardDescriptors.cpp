// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardDescriptors.h"

#include <fcntl.h>

namespace platform {

void fillStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) {
            continue;
        }
        // Takes the lowest free number, this one, as those below it are open by now. Without a
        // null device nothing better can be done.
        if (::open("/dev/null", O_RDONLY | O_NOCTTY) < 0) {
            return;
        }
    }
}

}  // namespace platform
