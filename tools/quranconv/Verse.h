// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RuntimeError.h"

#include <QString>

#include <cmath>
#include <functional>

namespace quranconv {

// One verse as an input gives it, before it is checked and written as a record.
struct Verse {
    int chapter = 0;
    int number = 0;
    QString text;
};

// Takes each verse of an input in file order.
using VerseSink = std::function<void(const Verse&)>;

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

// A control character that a verse may not hold: one could act on a terminal that shows the text.
// Tab and the line breaks are text; NUL is refused on its own (DatabaseConverter).
inline bool isRefusedControl(char32_t character) {
    return (character >= 0x01 && character < 0x20 && character != u'\t' && character != u'\n' &&
            character != u'\r') ||
           (character >= 0x7F && character <= 0x9F);
}

// The index in text of the first character isRefusedControl refuses, or -1.
inline qsizetype firstRefusedControl(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isRefusedControl(text[i].unicode())) {
            return i;
        }
    }
    return -1;
}

// As a refusal names a character: U+ and four or more hexadecimal digits.
inline QString codePoint(char32_t character) {
    return u"U+" + QString::number(character, 16).toUpper().rightJustified(4, u'0');
}

}  // namespace quranconv
