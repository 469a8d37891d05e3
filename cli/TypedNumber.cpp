// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedNumber.h"

#include "text/Text.h"

#include <QString>

#include <algorithm>

namespace cli {

int typedNumber(QStringView typed) {
    const QString digits = text::asciiDigits(typed);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(),
                                         [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return -1;
    }
    QStringView number = digits;
    // Stops at the last digit, so "000" stays "0" and is never emptied.
    while (number.size() > 1 && number.front() == u'0') {
        number = number.sliced(1);
    }
    // Counted after the zeros are dropped: "000114" gives 114, while "12345" gives 0, so toInt
    // cannot overflow.
    return number.size() <= 4 ? number.toInt() : 0;
}

}  // namespace cli
