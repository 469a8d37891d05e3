// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RuntimeError.h"

#include <QString>

#include <cmath>

namespace quranconv {

// One verse as an input gives it, before it is checked and written as a record.
struct Verse {
    int chapter = 0;
    int number = 0;
    QString text;
};

// The catalogue's surats; a higher chapter would make records no request can show.
inline constexpr int kLastChapter = 114;
// The key has three digits for the verse.
inline constexpr int kLastVerse = 999;

[[noreturn]] inline void refuse(const QString& place, const QString& reason) {
    throw platform::RuntimeError(place + u": " + reason);
}

// number as an id from 1 to last, refused as label and the number otherwise.
inline int checkedNumber(double number, const QString& label, int last) {
    if (number != std::trunc(number) || number < 1 || number > last) {
        refuse(label + QString::number(number),
               u"the number must be a whole number from 1 to " + QString::number(last));
    }
    return static_cast<int>(number);
}

}  // namespace quranconv
