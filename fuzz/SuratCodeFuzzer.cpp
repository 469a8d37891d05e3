// SPDX-License-Identifier: GPL-3.0-or-later
// Checks GetSuratCode on any text: the first three characters once the U+0020 spaces at both ends
// are gone, or all of them when fewer remain.
#include "data/Module1.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

QString expectedCode(const QString& entry) {
    const auto notSpace = [](QChar c) { return c != u' '; };
    const auto first = std::find_if(entry.cbegin(), entry.cend(), notSpace);
    const auto last = std::find_if(entry.crbegin(), entry.crend(), notSpace).base();
    if (first >= last) {
        return {};
    }
    return QString(first, std::min<qsizetype>(3, last - first));
}

void check(const QString& entry) {
    const QString code = Module1::GetSuratCode(entry);
    if (code != expectedCode(entry)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    check(QString::fromUtf8(bytes));
    check(QString::fromLatin1(bytes));
    // Raw UTF-16 reaches every code unit, lone surrogates and other spaces (U+00A0, U+3000) too.
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i) {
        units[i] = QChar(static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8));
    }
    check(units);
    return 0;
}
