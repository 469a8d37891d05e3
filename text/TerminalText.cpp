// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalText.h"

#include "Utf8.h"

namespace text {

namespace {

// The digits are upper-cased and padded before the prefix goes on, so the x stays small: 7 gives
// \x07, 0x1b gives \x1B.
QByteArray byteEscape(unsigned char byte) {
    return "\\x" + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
}

// Walks the raw bytes rather than a decoded string, so that malformed ones can still be shown by
// value.
QString escaped(QByteArrayView bytes, bool quoting) {
    QString out;
    // Enough when nothing is escaped, as UTF-8 never takes fewer bytes than UTF-16 takes units;
    // escapes make it grow.
    out.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const text::Utf8Sequence sequence = text::readUtf8(
            reinterpret_cast<const unsigned char*>(bytes.data()) + at, bytes.size() - at);
        const char32_t point = sequence.character;
        const qsizetype length = sequence.bytes;
        if (!sequence.wellFormed) {
            // Each byte of what forms no character on its own.
            for (qsizetype i = 0; i < length; ++i) {
                out += QLatin1StringView(byteEscape(static_cast<unsigned char>(bytes[at + i])));
            }
        } else if (actedOnByTerminal(point)) {
            out += QLatin1StringView(terminalEscape(point));
        } else if (quoting && (point == u'"' || point == u'\\')) {
            // With the backslash doubled, a typed \x1B reads \\x1B and can't pass for an escaped
            // control.
            out += u'\\';
            out += QChar(char16_t(point));
        } else {
            out += QString::fromUtf8(bytes.sliced(at, length));
        }
        // The loop ends only if readUtf8() reports at least one byte, even for malformed input.
        at += length;
    }
    return out;
}

}  // namespace

bool actedOnByTerminal(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QByteArray terminalEscape(char32_t c) {
    if (c < 0x20 || c == 0x7F) {
        return byteEscape(static_cast<unsigned char>(c));
    }
    return "\\u{" + QByteArray::number(quint32(c), 16).toUpper().rightJustified(4, '0') + '}';
}

QString escapedForTerminal(QByteArrayView bytes) {
    return escaped(bytes, false);
}

QString escapedForTerminal(QStringView text) {
    return escaped(text.toUtf8(), false);
}

QString quotedForTerminal(QByteArrayView bytes) {
    return u'"' + escaped(bytes, true) + u'"';
}

QString quotedForTerminal(QStringView text) {
    return u'"' + escaped(text.toUtf8(), true) + u'"';
}

}  // namespace text
