// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text from outside the program (an argument, a path, a display name, a refused character) as a
// line on standard error may show it: nothing in it can move the cursor, clear the screen, start a
// new line or turn the line's direction.
namespace text {

// C0 controls, DEL and bytes that are not UTF-8 written as \xHH; C1 controls, the line and
// paragraph separators and the bidirectional controls (U+202A to U+202E, U+2066 to U+2069) as
// \u{XXXX}. The bytes are read as UTF-8.
[[nodiscard]] QString escapedForTerminal(QByteArrayView bytes);
[[nodiscard]] QString escapedForTerminal(QStringView text);
// The same between double quotes, with the quote and the backslash themselves escaped, so that
// where the value ends and what it held can be told.
[[nodiscard]] QString quotedForTerminal(QByteArrayView bytes);
[[nodiscard]] QString quotedForTerminal(QStringView text);

}  // namespace text
