// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace data {

// The first block of every surat of the catalogue at once, followed through one scan in file
// order, as a SuratBlock of each would follow it: each record is asked its surat once, not once
// for every surat.
class SuratBlocks {
public:
    SuratBlocks();

    // Takes the next record: the surat (1 to 114) whose first block holds it, or 0. A record of
    // another surat, or of none, ends the block before it.
    int take(QStringView record);
    // No later record belongs to the first block of surat.
    [[nodiscard]] bool ended(int surat) const { return ended_[std::size_t(surat)]; }
    // The records of the first block of surat taken so far.
    [[nodiscard]] qsizetype records(int surat) const { return records_[std::size_t(surat)]; }

private:
    static constexpr std::size_t kSlots = 115;  // element 0 unused

    [[nodiscard]] int suratOf(QStringView record) const;

    std::array<QString, kSlots> codes_;
    std::array<qsizetype, kSlots> records_{};
    std::array<bool, kSlots> ended_{};
    int open_ = 0;  // the surat whose block holds the last record, or 0
};

}  // namespace data
