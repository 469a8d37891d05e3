// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RuntimeError.h"

namespace platform {

// A RuntimeError whose reason is the system's own text for errnum, such as "Permission denied".
[[nodiscard]] RuntimeError systemError(int errnum);

}  // namespace platform
