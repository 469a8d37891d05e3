// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StandardOutput.h"
#include "search/Query.h"
#include "text/Encoding.h"
#include "text/SubstringFinder.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace cli {

// Prints the output of one request in the form asked for, verse by verse as the scan finds them;
// it keeps nothing it has printed.
class VersePrinter {
public:
    enum class Format {
        Lines,    // "SSS.AAA text" and LF a verse, line breaks inside made spaces, UTF-8
        AsSaved,  // the bytes a screen's Save writes for the same result
        Count,    // the number of verses and LF
        Json,     // {"surat":S,"ayat":A,"text":"..."} and LF a verse, UTF-8
    };

    // Where the output goes, as far as the text's own bytes are concerned.
    struct Terminal {
        bool colour = false;  // mark the hits as grep does (lines only)
        // Standard output is a terminal: a character of the text that a terminal acts on (a
        // control, a change of direction; tab aside) is shown escaped, in lines and as saved.
        bool escape = false;
    };

    // encoding: the database's, in which a save writes (as saved only).
    VersePrinter(Format format, text::Encoding encoding, Terminal terminal, StandardOutput& output);

    [[nodiscard]] Format format() const { return format_; }
    // From now on, the hits of query are what a coloured line marks.
    void mark(const search::Query& query);
    // One verse record, exactly as read; as saved, a search's: a blank line and the record, as the
    // search's result text holds it.
    void add(const QString& record);
    // As saved: the text of the results box a screen would show.
    void addSaved(const QString& resultText);
    // Prints what follows the last verse (the count; as saved, the print line's end) and writes
    // out what is buffered. False when standard output could not be written.
    bool finish();

    [[nodiscard]] qsizetype verses() const { return verses_; }
    // Standard output could not be written: the request may stop.
    [[nodiscard]] bool failed() const { return output_.failed(); }

private:
    void appendLine(const QString& record);
    [[nodiscard]] bool shownEscaped(char16_t unit) const;
    [[nodiscard]] QByteArray encoded(const QString& text) const;

    Format format_;
    text::Encoding encoding_;
    bool colour_;
    bool escape_;
    std::optional<text::SubstringFinder> marks_;
    StandardOutput& output_;  // not owned
    qsizetype verses_ = 0;
    // The line at hand, written out in pieces of about this size when it is long.
    static constexpr qsizetype kPieceSize = 64 * 1024;
    QByteArray out_;
};

}  // namespace cli
