// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErrorLine.h"

#include <QStringView>

namespace platform {

// Makes every message of Qt's and ours (qDebug, qWarning, qCritical, qFatal) one line on standard
// error: prefix, then the message escaped for the terminal, so that what came from outside (a path
// in the environment, a display's name) cannot act on it and a script can tell whose line it is.
// Called first thing in main. prefix must outlive the program (a literal).
void installMessageHandler(QStringView prefix = kErrorLinePrefix);

}  // namespace platform
