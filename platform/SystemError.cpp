// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemError.h"

#include <cstring>

namespace platform {

// Reads the text of strerror in the locale's own 8-bit encoding.
RuntimeError systemError(int errnum) {
    return RuntimeError(QString::fromLocal8Bit(std::strerror(errnum)));
}

}  // namespace platform
