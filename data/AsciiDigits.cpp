// SPDX-License-Identifier: GPL-3.0-or-later
#include "AsciiDigits.h"

namespace data {

// Works on a copy, replacing one UTF-16 unit by one, so length and positions stay as they were. A
// digit keeps its distance from its block's zero: U+0663 is 3 past U+0660 and becomes "3".
QString asciiDigits(QStringView text) {
    QString ascii = text.toString();
    for (QChar& c : ascii) {
        const char16_t unit = c.unicode();
        if (unit >= u'\u0660' && unit <= u'\u0669') {
            c = QChar(u'0' + (unit - u'\u0660'));
        } else if (unit >= u'\u06F0' && unit <= u'\u06F9') {
            c = QChar(u'0' + (unit - u'\u06F0'));
        }
    }
    return ascii;
}

}  // namespace data
