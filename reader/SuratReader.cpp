// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuratReader.h"

#include "text/Text.h"

#include <utility>

namespace reader {

// Gathers a surat's text and ayat count record by record, while block_ judges which records
// belong.
SuratReader::SuratReader(QString suratCode) : block_(std::move(suratCode)) {}

QString SuratReader::displayText() const {
    return result_ + text::kCrLf;
}

data::Step SuratReader::operator()(const QString& record) {
    // A value here means the record isn't gathered; it is the step to hand back to the scan.
    if (const std::optional<data::Step> outside = block_.outside(record)) {
        return *outside;
    }
    result_ += text::kCrLf;
    result_ += text::kCrLf;
    result_ += record;
    ayats_.add();
    return data::Step::GoOn;
}

}  // namespace reader
