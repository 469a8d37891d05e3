// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <variant>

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

    // "S", "S:A", "S:A-B" and comma lists of them, in order, S a surat as SuratName reads it; in
    // a list, a bare number after an item with a ":" is an ayat (or "A-B" a run) of that item's
    // surat. When text is not such a list, the line that says why.
    [[nodiscard]] static std::variant<QList<VerseReference>, QString> parseList(QStringView text);
};

}  // namespace cli
