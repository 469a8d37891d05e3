// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// True when the regular file at path starts with UTF-8's byte-order mark (EF BB BF): how a UTF-8
// database tells itself apart from the 8-bit ones. False for anything that cannot be read, which
// the reading itself then reports. Never waits on a pipe or device put in the file's place.
[[nodiscard]] bool startsWithUtf8Mark(const QString& path);

}  // namespace platform
