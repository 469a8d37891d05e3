// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuratBlocks.h"

#include "Module1.h"
#include "SuratCatalogue.h"
#include "text/Text.h"

namespace data {

// Follows the blocks of all surats in one pass, with open_ naming the current block and ended_
// closing it for good. Records must come in file order, and an object serves one scan. A block
// still open when the scan stops is not marked as ended.
SuratBlocks::SuratBlocks() {
    for (std::size_t number = 1; number < kSlots; ++number) {
        codes_[number] = Module1::GetSuratCode(kSuratEntries[number - 1].toString());
    }
}

// The number the record's first three characters spell, when they are that surat's code.
int SuratBlocks::suratOf(QStringView record) const {
    const QStringView code = text::left(record, 3);
    int number = 0;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9') {
            return 0;
        }
        number = 10 * number + (c.unicode() - u'0');
    }
    // The range is tested before number is used as an index. Comparing the code as well turns away
    // a record that spells the number in another way.
    return number > 0 && number < int(kSlots) && codes_[std::size_t(number)] == code ? number : 0;
}

int SuratBlocks::take(QStringView record) {
    const int surat = suratOf(record);
    // Records of surats 2, 3 and 2 again give 2, 3 and 0: the second closes block 2, so the last
    // one is not counted.
    if (open_ != 0 && open_ != surat) {
        ended_[std::size_t(open_)] = true;
        open_ = 0;
    }
    if (surat == 0 || ended_[std::size_t(surat)]) {
        return 0;
    }
    open_ = surat;
    ++records_[std::size_t(surat)];
    return surat;
}

}  // namespace data
