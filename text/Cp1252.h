// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringView>

#include <array>

namespace text {

// Every byte maps to one character; the five bytes the code page leaves undefined map to the C1
// control of the same value, so that any file decodes and encodes back unchanged.
extern const std::array<char16_t, 256> kCp1252ToUnicode;

inline QChar decodeCp1252(unsigned char byte) {
    return QChar(kCp1252ToUnicode[byte]);
}

// One byte per character; "?" for a character (or surrogate pair) the code page cannot hold,
// counted in replaced when it is given.
[[nodiscard]] QByteArray encodeCp1252(QStringView text, qsizetype* replaced = nullptr);
// True when the code page has a byte for the character.
[[nodiscard]] bool cp1252Holds(char32_t character);

}  // namespace text
