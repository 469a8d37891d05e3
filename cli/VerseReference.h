// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace cli {

// A surat, or a run of ayats of one surat, as the command line names them.
struct VerseReference {
    int surat = 0;
    int firstAyat = 0;  // 0: the whole surat
    int lastAyat = 0;

    [[nodiscard]] bool wholeSurat() const { return firstAyat == 0; }
    friend bool operator==(const VerseReference&, const VerseReference&) = default;

    // The highest ayat number a verse key holds.
    static constexpr int kHighestAyat = 999;

    // 1 to 114 from a surat's number (leading zeros allowed) or its name as nameKey() compares
    // it; 0 when the text is neither.
    [[nodiscard]] static int suratNumber(QStringView text);
    // A surat's name is compared in ASCII lower case with everything but letters and digits
    // dropped: "Al-Baqara", "al-baqara" and "albaqara" are one name.
    [[nodiscard]] static QString nameKey(QStringView text);
    // The name of surat number (1 to 114): its catalogue entry between "NNN. " and " (".
    [[nodiscard]] static QStringView name(int number);
    // "N", "N:A", "N:A-B" and comma lists of them, in order; in a list, a bare number after an
    // item with a ":" is an ayat (or "A-B" a run) of that item's surat. None when text is not such
    // a list.
    [[nodiscard]] static std::optional<QList<VerseReference>> parseList(QStringView text);
};

}  // namespace cli
