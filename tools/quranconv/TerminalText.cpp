// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalText.h"

namespace quranconv {

namespace {

// Copies well-formed, printable UTF-8 unchanged and writes the rest as visible escapes. At each
// position sequence() decodes and validates one character. terminalText() then moves on by its
// length, or by a single byte when nothing valid starts there, so reading resumes at the very next
// byte.
bool shownEscaped(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at bytes[i] and its character, or 0 when none
// starts there (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
qsizetype sequence(QByteArrayView bytes, qsizetype i, char32_t& character) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5 upwards
    // would pass U+10FFFF.
    const qsizetype length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
    if (length == 0 || i + length > bytes.size()) {
        return 0;
    }
    // The shift leaves the lead's payload bits. For C3 A9 the mask is 1F, which gives 3, and the
    // loop makes it E9.
    character = length == 1 ? lead : lead & (0x7F >> length);
    for (qsizetype k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        character = (character << 6) | (next & 0x3F);
    }
    // The least character for each length, indexed by it. E0 80 AF decodes to 2F, below 0x800, and
    // is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < kLeast[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

QByteArray terminalText(QByteArrayView utf8) {
    QByteArray shown;
    shown.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size();) {
        char32_t c = 0;
        const qsizetype length = sequence(utf8, i, c);
        // The length is tested first, since a failed sequence may leave a partial value in c.
        if (length == 0 || c < 0x20 || c == 0x7F) {
            shown += QByteArrayView("\\x");
            shown += QByteArray::number(static_cast<unsigned char>(utf8[i]), 16)
                         .toUpper()
                         .rightJustified(2, '0');
            ++i;
        } else if (shownEscaped(c)) {
            shown += QByteArrayView("\\u{");
            shown += QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
            shown += '}';
            i += length;
        } else {
            shown += utf8.sliced(i, length);
            i += length;
        }
    }
    return shown;
}

}  // namespace quranconv
