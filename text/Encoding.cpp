// SPDX-License-Identifier: GPL-3.0-or-later
#include "Encoding.h"

#include "Cp1252.h"

#include <QtGlobal>

// Every function answers for each encoding in a switch of its own, so that the compiler names each
// place an encoding still has to be handled.
namespace text {

namespace {

// UTF-8 holds every character; only a lone surrogate, which stands for none, becomes "?".
QByteArray utf8(QStringView text, qsizetype* replaced) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype lone = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate()) {
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        bytes += text.sliced(start, i - start).toUtf8();
        bytes += '?';
        ++lone;
        start = i + 1;
    }
    bytes += text.sliced(start).toUtf8();
    if (replaced != nullptr) {
        *replaced += lone;
    }
    return bytes;
}

}  // namespace

const std::array<char16_t, 256>* byteTable(Encoding encoding) {
    switch (encoding) {
        case Encoding::Windows1252:
            return &text::kCp1252ToUnicode;
        case Encoding::Utf8:
            return nullptr;
    }
    Q_UNREACHABLE();
}

QByteArray encode(QStringView text, Encoding encoding, qsizetype* replaced) {
    switch (encoding) {
        case Encoding::Windows1252:
            return text::encodeCp1252(text, replaced);
        case Encoding::Utf8:
            return utf8(text, replaced);
    }
    Q_UNREACHABLE();
}

bool holds(Encoding encoding, char32_t character) {
    switch (encoding) {
        case Encoding::Windows1252:
            return text::cp1252Holds(character);
        case Encoding::Utf8:
            return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
    }
    Q_UNREACHABLE();
}

QStringView name(Encoding encoding) {
    switch (encoding) {
        case Encoding::Windows1252:
            return u"Windows-1252";
        case Encoding::Utf8:
            return u"UTF-8";
    }
    Q_UNREACHABLE();
}

}  // namespace text
