// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// One print line: the text, then CR LF, as 8-bit Windows-1252 text.
[[nodiscard]] QByteArray printLine(const QString& text);

}  // namespace platform
