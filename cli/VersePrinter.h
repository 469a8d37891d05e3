// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::text {
class SubstringFinder;
}

namespace cli {

// Gathers the output of one request in the form asked for, verse by verse.
class VersePrinter {
public:
    enum class Format {
        Lines,    // "SSS.AAA text" and LF a verse, line breaks inside made spaces, UTF-8
        AsSaved,  // the bytes a screen's Save writes for the same result
        Count,    // the number of verses and LF
        Json,     // {"surat":S,"ayat":A,"text":"..."} and LF a verse, UTF-8
    };

    // colour: mark the hits as grep does (lines only).
    explicit VersePrinter(Format format, bool colour = false);

    [[nodiscard]] Format format() const { return format_; }
    // One verse record, exactly as read; hits, when given, finds what to mark in it.
    void add(const QString& record, const platform::text::SubstringFinder* hits = nullptr);
    // As saved: the text of the results box a screen would show.
    void addSaved(const QString& resultText);

    [[nodiscard]] qsizetype verses() const { return verses_; }
    [[nodiscard]] QByteArray bytes() const;

private:
    void appendLine(const QString& record, const platform::text::SubstringFinder* hits);

    Format format_;
    bool colour_;
    qsizetype verses_ = 0;
    QByteArray out_;
};

}  // namespace cli
