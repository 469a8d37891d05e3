// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordSearch.h"

#include "data/Module1.h"

#include <algorithm>
#include <utility>

namespace search {

using text::kCrLf;
using text::kQuote;

WordSearch::WordSearch(const Query& query, std::optional<QString> suratEntry, Result result,
                       QString room)
    : searchText_(query.text),
      finder_(query.finder()),
      suratEntry_(std::move(suratEntry)),
      result_(result),
      resultText_(std::move(room)) {
    // Keeps the room's memory unless another holder shares it.
    resultText_.truncate(0);
    if (suratEntry_) {
        block_.emplace(Module1::GetSuratCode(*suratEntry_));
    }
}

data::Step WordSearch::step(const QString& record) {
    if (block_) {
        if (const std::optional<data::Step> outside = block_->outside(record)) {
            return *outside;
        }
    }
    if (finder_.holds(record)) {
        if (result_ == Result::Kept) {
            // Written through a pointer: Qt's += of a % expression doubles the room once the text
            // passes half of it, leaving the result in up to four times its size; resize() grows
            // it to the next power of two only when it is full.
            const qsizetype at = resultText_.size();
            resultText_.resize(at + 2 * kCrLf.size() + record.size());
            QChar* out = std::copy(kCrLf.begin(), kCrLf.end(), resultText_.data() + at);
            out = std::copy(kCrLf.begin(), kCrLf.end(), out);
            std::copy(record.begin(), record.end(), out);
        }
        ++matchCount_;
    }
    return data::Step::GoOn;
}

QString WordSearch::closingMessage() const {
    const QString opening = QStringLiteral("Your search for ");
    const QString searchText = text::isolated(searchText_);
    if (matchCount_ == 0) {
        return opening % searchText % QStringLiteral(" returned no results !");
    }
    QString message = opening % kQuote % searchText % kQuote;
    if (suratEntry_) {
        message += QStringLiteral(" in ") % kQuote % *suratEntry_ % kQuote;
    }
    return message % QStringLiteral(" returned ") % text::decimal(matchCount_) %
           QStringLiteral(" results !");
}

}  // namespace search
