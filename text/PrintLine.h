// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Encoding.h"

#include <QByteArray>
#include <QString>

namespace text {

// One print line: the text, then CR LF, in the encoding given.
[[nodiscard]] QByteArray printLine(const QString& text, Encoding encoding);

}  // namespace text
