// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuratBlock.h"

#include "text/Text.h"

#include <utility>

namespace data {

// Tells a scan when one surat's block is over by comparing each record's first three characters
// with the code. reached_ is never reset, so an object serves a single scan in file order.
SuratBlock::SuratBlock(QString suratCode) : code_(std::move(suratCode)) {}

std::optional<Step> SuratBlock::outside(const QString& record) {
    if (text::left(record, 3) == code_) {
        reached_ = true;
        return std::nullopt;
    }
    return reached_ ? Step::Stop : Step::GoOn;
}

}  // namespace data
