// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintLine.h"

#include "Cp1252.h"

namespace platform {

// Encodes without asking for the replacement count, so callers never learn of "?" substitutions.
QByteArray printLine(const QString& text) {
    return cp1252::encode(text) + QByteArrayLiteral("\r\n");
}

}  // namespace platform
