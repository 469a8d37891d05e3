// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalText.h"

namespace platform {

namespace {

// Well-formed characters that would still act on the display instead of showing: C1 controls, line
// and paragraph separators, and the marks that embed, override or isolate text direction.
bool escapedAsCodePoint(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at bytes[at] and its code point; 0 when there is
// none (a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF).
qsizetype sequenceAt(QByteArrayView bytes, qsizetype at, char32_t& point) {
    // The caller keeps at below bytes.size(). On a return of 0, point may hold a half-built value
    // and must not be used.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    qsizetype length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (next & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // The lead byte alone does not rule these out: E0 80 AF yields 0x2F, below the 0x800 a
    // three-byte form must reach, and F4 90 80 80 yields 0x110000.
    return point < lowest || surrogate || point > 0x10FFFF ? 0 : length;
}

QString escaped(QByteArrayView bytes, bool quoting) {
    QString out;
    out.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const qsizetype length = sequenceAt(bytes, at, point);
        // Only one byte is consumed, so decoding resumes at the very next one: E2 41 comes out as
        // \xE2 followed by a plain A.
        if (length == 0 || point < 0x20 || point == 0x7F) {
            out += u"\\x" + QString::number(static_cast<unsigned char>(bytes[at]), 16)
                                .toUpper()
                                .rightJustified(2, u'0');
            ++at;
            continue;
        }
        if (escapedAsCodePoint(point)) {
            out += u"\\u{" + QString::number(quint32(point), 16).toUpper().rightJustified(4, u'0') +
                   u'}';
        } else if (quoting && (point == u'"' || point == u'\\')) {
            // Inside quotes a bare quotation mark would look like the end of the text, and a bare
            // backslash like the start of an escape.
            out += u'\\';
            out += QChar(char16_t(point));
        } else {
            out += QString::fromUtf8(bytes.sliced(at, length));
        }
        at += length;
    }
    return out;
}

}  // namespace

QString escapedForTerminal(QByteArrayView bytes) {
    return escaped(bytes, false);
}

QString escapedForTerminal(QStringView text) {
    return escaped(text.toUtf8(), false);
}

QString quotedForTerminal(QByteArrayView bytes) {
    // The outer quotes are added after escaping, so they stay bare.
    return u'"' + escaped(bytes, true) + u'"';
}

QString quotedForTerminal(QStringView text) {
    return u'"' + escaped(text.toUtf8(), true) + u'"';
}

}  // namespace platform
