// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace data {

// text with each Arabic-Indic digit (U+0660 to U+0669) and each extended Arabic-Indic digit
// (U+06F0 to U+06F9, the Persian and Urdu keyboards') as its ASCII digit, so that a number typed
// on an Arabic-script keyboard reads as one; every other character as it is.
[[nodiscard]] QString asciiDigits(QStringView text);

}  // namespace data
