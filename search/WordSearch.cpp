// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordSearch.h"

#include "data/Module1.h"

#include <utility>

namespace search {

using platform::text::kCrLf;
using platform::text::kQuote;

WordSearch::WordSearch(QString searchText, platform::text::Compare compare,
                       std::optional<QString> suratEntry,
                       platform::text::SubstringFinder::Extent extent)
    : searchText_(std::move(searchText)),
      finder_(searchText_, compare, extent),
      suratEntry_(std::move(suratEntry)),
      suratCode_(suratEntry_ ? Module1::GetSuratCode(*suratEntry_) : QString()) {}

data::Step WordSearch::step(const QString& record) {
    if (suratEntry_) {
        if (platform::text::left(record, 3) != suratCode_) {
            // The records of one surat stand in one block: the first stranger after it ends it.
            return suratReached_ ? data::Step::Stop : data::Step::GoOn;
        }
        suratReached_ = true;
    }
    if (finder_.position(record) > 0) {
        resultText_ += kCrLf % kCrLf % record;
        ++matchCount_;
    }
    return data::Step::GoOn;
}

QString WordSearch::closingMessage() const {
    const QString opening = QStringLiteral("Your search for ");
    if (matchCount_ == 0) {
        return opening % searchText_ % QStringLiteral(" returned no results !");
    }
    QString message = opening % kQuote % searchText_ % kQuote;
    if (suratEntry_) {
        message += QStringLiteral(" in ") % kQuote % *suratEntry_ % kQuote;
    }
    return message % QStringLiteral(" returned ") % platform::text::decimal(matchCount_) %
           QStringLiteral(" results !");
}

}  // namespace search
