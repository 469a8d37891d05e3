// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordScan.h"

#include <QString>

#include <optional>

namespace data {

// The records of one surat stand in one block: a scan for one surat takes the records of its
// block, and the first record of another surat after the block ends it.
class SuratBlock {
public:
    // The block of the records that begin with suratCode.
    explicit SuratBlock(QString suratCode);

    // The step's answer for a record outside the block: go on before it, stop after it. None for a
    // record of the block.
    [[nodiscard]] std::optional<Step> outside(const QString& record);

private:
    QString code_;
    bool reached_ = false;
};

}  // namespace data
