// SPDX-License-Identifier: GPL-3.0-or-later
#include "Encoding.h"

#include "Cp1252.h"

#include <QtGlobal>

// Every function answers for each encoding in a switch of its own, so that the compiler names each
// place an encoding still has to be handled.
namespace platform {

const std::array<char16_t, 256>& byteTable(Encoding encoding) {
    switch (encoding) {
        case Encoding::Windows1252:
            return cp1252::kToUnicode;
    }
    Q_UNREACHABLE();
}

QByteArray encode(QStringView text, Encoding encoding, qsizetype* replaced) {
    switch (encoding) {
        case Encoding::Windows1252:
            return cp1252::encode(text, replaced);
    }
    Q_UNREACHABLE();
}

bool holds(Encoding encoding, char32_t character) {
    switch (encoding) {
        case Encoding::Windows1252:
            return cp1252::holds(character);
    }
    Q_UNREACHABLE();
}

QStringView name(Encoding encoding) {
    switch (encoding) {
        case Encoding::Windows1252:
            return u"Windows-1252";
    }
    Q_UNREACHABLE();
}

}  // namespace platform
