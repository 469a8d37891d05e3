// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text from outside the program (an argument, a path, a display name, a refused character) as a
// line on standard error may show it: nothing in it can move the cursor, clear the screen, start a
// new line or turn the line's direction.
namespace text {

// Whether a character is one that a terminal acts on rather than shows: the C0 controls, DEL, the
// C1 controls, the line and paragraph separators and the bidirectional controls (U+061C, U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069).
[[nodiscard]] bool actedOnByTerminal(char32_t c);
// How such a character is shown instead: \xHH for a C0 control and DEL, \u{XXXX} otherwise.
[[nodiscard]] QByteArray terminalEscape(char32_t c);

// Every character a terminal acts on, and each byte that is not UTF-8 (as \xHH), shown escaped.
// The bytes are read as UTF-8.
[[nodiscard]] QString escapedForTerminal(QByteArrayView bytes);
[[nodiscard]] QString escapedForTerminal(QStringView text);
// The same between double quotes, with the quote and the backslash themselves escaped, so that
// where the value ends and what it held can be told.
[[nodiscard]] QString quotedForTerminal(QByteArrayView bytes);
[[nodiscard]] QString quotedForTerminal(QStringView text);

}  // namespace text
