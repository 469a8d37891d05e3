// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

namespace text {

namespace {

// Converts between UTF-16 and Windows-1252 with one table, indexed by byte and built at compile
// time. Decoding looks a byte up directly; encoding and cp1252Holds go through toByte, which
// searches the same table backwards.
constexpr std::array<char16_t, 256> makeTable() {
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[i] = static_cast<char16_t>(i);
    }
    constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i) {
        table[0x80 + i] = high[i];
    }
    return table;
}

constexpr std::array<char16_t, 256> kTable = makeTable();

// Outside 0x80 to 0x9F a byte equals its code unit, so only those 32 entries are searched: 0x20AC
// gives 0x80, while 0x0080 stands in no entry and gives "?".
char toByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (int i = 0x80; i < 0xA0; ++i) {
        if (kTable[i] == unit) {
            return static_cast<char>(i);
        }
    }
    return '?';
}

}  // namespace

extern const std::array<char16_t, 256> kCp1252ToUnicode = kTable;

bool cp1252Holds(char32_t character) {
    // The range is checked before the cast, which would cut 0x10041 down to 0x0041 and find it.
    return character <= 0xFFFF && !QChar::isSurrogate(character) &&
           (character == u'?' || toByte(static_cast<char16_t>(character)) != '?');
}

QByteArray encodeCp1252(QStringView text, qsizetype* replaced) {
    // Written through a pointer: an append per character costs several times the conversion.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* next = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {  // nearly every character of the translation
            *next++ = static_cast<char>(unit);
            continue;
        }
        // A lone surrogate matches no entry, so toByte gives it a "?" of its own.
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        if (pair) {
            ++i;
            *next = '?';
        } else {
            *next = toByte(unit);
        }
        // A "?" of the text itself took the branch above, so one here is a replacement.
        if (*next++ == '?' && replaced != nullptr) {
            ++*replaced;
        }
    }
    // Each pair wrote one byte for two units, leaving the end unused.
    out.truncate(next - out.constData());
    return out;
}

}  // namespace text
