// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

#include <array>

namespace text {

// How the bytes of a database, and of the files saved from it, stand for characters.
enum class Encoding { Windows1252, Utf8 };

// The character of every byte, for an encoding of one byte a character; none for UTF-8.
[[nodiscard]] const std::array<char16_t, 256>* byteTable(Encoding encoding);
// text in encoding; "?" for a character (or surrogate pair) it cannot hold, counted in replaced
// when that is given.
[[nodiscard]] QByteArray encode(QStringView text, Encoding encoding, qsizetype* replaced = nullptr);
// True when encoding can hold the character.
[[nodiscard]] bool holds(Encoding encoding, char32_t character);
// The encoding's name, as messages give it.
[[nodiscard]] QStringView name(Encoding encoding);

}  // namespace text
