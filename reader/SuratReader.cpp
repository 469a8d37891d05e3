// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuratReader.h"

#include "platform/RuntimeError.h"
#include "text/Text.h"

#include <limits>
#include <utility>

namespace reader {

SuratReader::SuratReader(QString suratCode) : block_(std::move(suratCode)) {}

QString SuratReader::displayText() const {
    return result_ + text::kCrLf;
}

data::Step SuratReader::operator()(const QString& record) {
    if (const std::optional<data::Step> outside = block_.outside(record)) {
        return *outside;
    }
    result_ += text::kCrLf;
    result_ += text::kCrLf;
    result_ += record;
    // The count is a 16-bit integer: a surat of more records is a failure, not a wrong count.
    if (ayats_ == std::numeric_limits<qint16>::max()) {
        throw platform::RuntimeError(QStringLiteral("Overflow"));
    }
    ++ayats_;
    return data::Step::GoOn;
}

}  // namespace reader
