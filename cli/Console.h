// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// What the command line says and prints, on its standard error and output.
namespace cli::console {

// One line on standard error: the line as platform::errorLine gives it, and LF.
void tell(const QString& line);
// A value the user gave, between double quotes, with control and format characters (and the
// quote and backslash themselves) escaped, so that it cannot act on the terminal.
[[nodiscard]] QString quoted(QStringView value);
// Writes bytes to standard output and flushes it; when that fails, tells so and answers false.
[[nodiscard]] bool write(const QByteArray& bytes);

}  // namespace cli::console
