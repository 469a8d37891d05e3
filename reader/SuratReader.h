// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AyatCount.h"
#include "data/RecordScan.h"
#include "data/SuratBlock.h"

#include <QString>

namespace reader {

// The per-record step of a surat display: gathers the records of one surat code, stopping at the
// first record after their block.
class SuratReader {
public:
    explicit SuratReader(QString suratCode);

    data::Step operator()(const QString& record);

    // CR LF CR LF before each record gathered, in file order; nothing after the last.
    [[nodiscard]] const QString& resultText() const { return result_; }
    // What the results box shows of it: the result text, then one CR LF.
    [[nodiscard]] QString displayText() const;
    [[nodiscard]] qint16 ayatCount() const { return ayats_.value(); }

private:
    data::SuratBlock block_;
    QString result_;
    AyatCount ayats_;
};

}  // namespace reader
