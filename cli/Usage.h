// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace cli {

// What --help prints, and what follows an unknown option on standard error.
extern const QByteArrayView kUsage;

}  // namespace cli
