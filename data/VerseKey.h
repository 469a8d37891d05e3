// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace data {

// The key that begins every verse record: "SSS.AAA", the surat's and the ayat's numbers in three
// digits each.
struct VerseKey {
    int surat = 0;
    int ayat = 0;

    static constexpr qsizetype kLength = 7;

    // The key of a surat code ("002") and an ayat number already written with its digits ("255").
    [[nodiscard]] static QString join(QStringView suratCode, QStringView ayatDigits);
    // "SSS.AAA" for the two numbers, 1 to 999 each.
    [[nodiscard]] QString text() const;
    // The key that record begins with, when it begins with a well-formed one.
    [[nodiscard]] static std::optional<VerseKey> read(QStringView record);
};

}  // namespace data
