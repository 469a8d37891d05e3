// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

#include "platform/ErrorLine.h"

#include <cstdio>

namespace cli::console {

// Writes one message to standard error as UTF-8, its line end included in the same call.
void tell(const QString& line) {
    const QByteArray bytes = (platform::errorLine(line) + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

}  // namespace cli::console
