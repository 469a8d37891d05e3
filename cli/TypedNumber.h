// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace cli {

// The number typed in digits, ASCII or Arabic-Indic, leading zeros allowed: -1 when typed is not
// all digits, 0 for one of more than four digits.
[[nodiscard]] int typedNumber(QStringView typed);

}  // namespace cli
