// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Verse.h"
#include "text/Encoding.h"

#include <QByteArray>
#include <QString>

#include <bitset>
#include <optional>

namespace quranconv {

// Turns a translation, quran-json's JSON or Tanzil's plain lines, into the bytes of a database:
// one "SSS.AAA text#" record per verse in file order, in Windows-1252 when every character fits
// and otherwise in UTF-8 after its byte-order mark.
class DatabaseConverter {
public:
    struct Options {
        // None: chosen by the text, as above. Windows-1252 refuses what it cannot hold.
        std::optional<text::Encoding> encoding;
        // What the encoding cannot hold becomes "?", and a "#" inside a verse "＃" (U+FF03) in
        // UTF-8 and "?" in Windows-1252; each is counted.
        bool lossy = false;
        // The JSON member of the verses' texts; none: as the file shows it (JsonVerses.h).
        QString field;
    };

    explicit DatabaseConverter(Options options) : options_(std::move(options)) {}

    // Throws platform::RuntimeError naming the place of the first thing the database cannot hold;
    // nothing is returned then, so a caller never writes part of a database. Besides the input and
    // the database, it holds only a verse at a time and the hashes of the keys of open objects.
    [[nodiscard]] QByteArray convert(QByteArrayView input);

    // Of the last conversion: its encoding, the characters made "?" because the encoding cannot
    // hold them, and the "#" replaced.
    [[nodiscard]] text::Encoding encoding() const { return encoding_; }
    [[nodiscard]] qsizetype replaced() const { return replaced_; }
    [[nodiscard]] qsizetype replacedHashes() const { return replacedHashes_; }

private:
    // The verses read so far of the chapter being read, so that a verse given twice is told from
    // one out of order.
    struct Order {
        qsizetype verses = 0;
        int chapter = 0;
        int number = 0;
        std::bitset<kLastVerse + 1> numbers;
    };

    void read(QByteArrayView input, const VerseSink& sink) const;
    void check(const Verse& verse, Order& order) const;
    [[nodiscard]] QByteArray record(const Verse& verse);

    Options options_;
    text::Encoding encoding_ = text::Encoding::Windows1252;
    qsizetype replaced_ = 0;
    qsizetype replacedHashes_ = 0;
};

}  // namespace quranconv
