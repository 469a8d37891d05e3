// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordScan.h"
#include "data/SuratBlock.h"
#include "search/Query.h"
#include "text/SubstringFinder.h"

#include <QString>

#include <optional>

namespace search {

// One run of the word search, record by record: takes its inputs once, tests each record the scan
// hands it, and gathers the result text and the match count.
class WordSearch {
public:
    // What the search keeps of the records it finds: the screens show them all at the end; the
    // command line prints each at once and needs only the count.
    enum class Result { Kept, Counted };

    // Searches the whole text when suratEntry is empty, otherwise the block of records of that
    // surat (by the code that begins the entry). The result text is written into room, an earlier
    // search's result: its text is dropped, and its memory written over when nothing else holds
    // it, so that a search repeated over a large database does not map and fault in fresh memory
    // for its whole result each time.
    WordSearch(const Query& query, std::optional<QString> suratEntry, Result result = Result::Kept,
               QString room = QString());

    [[nodiscard]] bool wholeText() const { return !suratEntry_.has_value(); }
    // The per-record step of the scan.
    data::Step step(const QString& record);

    // CR LF CR LF before every matching record, in file order.
    [[nodiscard]] const QString& resultText() const { return resultText_; }
    [[nodiscard]] qint32 matchCount() const { return matchCount_; }
    // The text of the box that reports the outcome.
    [[nodiscard]] QString closingMessage() const;

private:
    QString searchText_;
    text::SubstringFinder finder_;
    std::optional<QString> suratEntry_;
    std::optional<data::SuratBlock> block_;
    Result result_;
    QString resultText_;
    qint32 matchCount_ = 0;
};

}  // namespace search
