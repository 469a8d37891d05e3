// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringView>

#include <array>

namespace platform::cp1252 {

// Every byte maps to one character; the five bytes the code page leaves undefined map to the C1
// control of the same value, so that any file decodes and encodes back unchanged.
extern const std::array<char16_t, 256> kToUnicode;

inline QChar decode(unsigned char byte) {
    return QChar(kToUnicode[byte]);
}

// One byte per character; "?" for a character (or surrogate pair) the code page cannot hold,
// counted in replaced when it is given.
[[nodiscard]] QByteArray encode(QStringView text, qsizetype* replaced = nullptr);
// True when the code page has a byte for the character.
[[nodiscard]] bool holds(char32_t character);

}  // namespace platform::cp1252
