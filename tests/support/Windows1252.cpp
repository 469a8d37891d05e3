// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"

#include <iconv.h>

#include <array>

namespace testsupport {

namespace {

// One byte at a time, so that a refused byte is known by its value.
char16_t decodeByte(iconv_t converter, unsigned char byte) {
    char in = static_cast<char>(byte);
    std::array<char16_t, 2> out{};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out.data());
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || outLeft != 2) {
        return byte;  // undefined in the code page: the C1 control of the same value
    }
    return out[0];
}

}  // namespace

QString decodeWindows1252(const QByteArray& bytes) {
    const iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1252");
    if (converter == iconv_t(-1)) {
        qFatal("iconv cannot convert from WINDOWS-1252");
    }
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        text += QChar(decodeByte(converter, static_cast<unsigned char>(byte)));
    }
    iconv_close(converter);
    return text;
}

}  // namespace testsupport
