// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the command line says on its standard error.
namespace cli::console {

// One line on standard error: the line as platform::errorLine gives it, and LF.
void tell(const QString& line);

}  // namespace cli::console
