// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The runtime's text operations, all on wide text.
namespace text {

// The two comparisons of the substring search (SubstringFinder).
enum class Compare { Binary, Text };

// Removes U+0020 only (not tabs or other white space) from both ends.
[[nodiscard]] QString trim(const QString& s);
// The first or last n characters, or the whole text when it is shorter.
[[nodiscard]] inline QStringView left(QStringView s, qsizetype n) {
    return s.left(n);
}
[[nodiscard]] inline QStringView right(QStringView s, qsizetype n) {
    return n >= s.size() ? s : s.right(n);
}
[[nodiscard]] QString lower(const QString& s);
// True when s reads as a number; the accepted forms are listed beside the definition.
[[nodiscard]] bool isNumeric(const QString& s);
// s (which must pass isNumeric) read as a number, rounded to a whole number with halves away from
// zero, written with at least three digits and a minus sign in front of them: "7.5" gives "008".
[[nodiscard]] QString format000(const QString& s);
// A whole number in decimal digits, with no leading space.
[[nodiscard]] QString decimal(qint64 n);

// The ASCII digit that an Arabic-Indic digit (U+0660 to U+0669) or an extended Arabic-Indic one
// (U+06F0 to U+06F9, the Persian and Urdu keyboards') stands for; any other character as it is.
[[nodiscard]] constexpr char32_t asciiDigit(char32_t point) {
    // Both runs begin at a multiple of 16.
    return (point >= U'\u0660' && point <= U'\u0669') || (point >= U'\u06F0' && point <= U'\u06F9')
               ? U'0' + (point & 0xF)
               : point;
}
// text with each of those digits as its ASCII one, so that a number typed on an Arabic-script
// keyboard reads as one.
[[nodiscard]] QString asciiDigits(QStringView text);

// s as one run of its own direction inside a sentence of another (between U+2068 and U+2069) when
// it holds a right-to-left letter, so that a sentence around it reads in order; otherwise s itself.
[[nodiscard]] QString isolated(const QString& s);

inline constexpr QStringView kCrLf = u"\r\n";
inline constexpr QChar kQuote = u'"';

}  // namespace text
