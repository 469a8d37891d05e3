// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// UTF-8 as both the database reader and the escaping of standard-error lines read it: the
// well-formed sequences only (no overlong forms, surrogates or code points past U+10FFFF).
namespace text {

[[nodiscard]] constexpr bool isUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes the character that lead begins takes; 0 for a byte that begins none.
[[nodiscard]] constexpr int utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    return lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

struct Utf8Sequence {
    char32_t character;
    // The bytes it takes; for bytes that form no character, those of the longest beginning of one
    // (at least one), which stand for none together.
    int bytes;
    bool wellFormed;
};

// The character at in, of the available bytes (at least one).
[[nodiscard]] Utf8Sequence readUtf8(const unsigned char* in, qsizetype available);

// The bytes as text, read as the database is read: each stretch that forms no character (the
// longest beginning of one) as one U+FFFD, so that typed bytes find themselves in a verse.
[[nodiscard]] QString decodeUtf8(QByteArrayView bytes);

struct Utf8Run {
    qsizetype bytes;
    qsizetype units;
};

// Decodes into out, eight bytes at a time, characters of one and two bytes (the letters of the
// Arabic, Cyrillic, Greek and Hebrew alphabets, and ASCII), up to eight bytes that hold stop or any
// other form, well-formed or not, or up to the last sixteen bytes available or the last eight units
// of room: all of that is left to read one character at a time. Decodes nothing where the
// processor lacks the vector instructions it takes.
[[nodiscard]] Utf8Run decodeUtf8ShortForms(const unsigned char* in, qsizetype available,
                                           char16_t* out, qsizetype room, unsigned char stop);

}  // namespace text
