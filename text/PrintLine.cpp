// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintLine.h"

namespace text {

// Encodes the text first, then appends the line end as two raw bytes.
QByteArray printLine(const QString& text, Encoding encoding) {
    return encode(text, encoding) + QByteArrayLiteral("\r\n");
}

}  // namespace text
