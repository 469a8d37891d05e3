// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerseKey.h"

namespace data {

namespace {

// Writes keys from numbers or ready digits, and reads them back by position after checking their
// form.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString threeDigits(int number) {
    // Pads 7 to "007"; a longer number is not cut.
    return QString::number(number).rightJustified(3, u'0');
}

}  // namespace

QString VerseKey::join(QStringView suratCode, QStringView ayatDigits) {
    return suratCode + u'.' + ayatDigits;
}

QString VerseKey::text() const {
    return join(threeDigits(surat), threeDigits(ayat));
}

std::optional<VerseKey> VerseKey::read(QStringView record) {
    // The length test comes first, as the indexing below relies on it.
    if (record.size() < kLength || record[3] != u'.') {
        return std::nullopt;
    }
    // Checked one by one because toInt() would also accept a sign or spaces. 000 passes.
    for (const qsizetype i : {0, 1, 2, 4, 5, 6}) {
        if (!isDigit(record[i])) {
            return std::nullopt;
        }
    }
    return VerseKey{record.left(3).toInt(), record.sliced(4, 3).toInt()};
}

}  // namespace data
