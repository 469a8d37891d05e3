// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Verse.h"
#include "text/Encoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
    // nothing is returned then, so a caller never writes part of a database.
    [[nodiscard]] QByteArray convert(const QByteArray& input);

    // Of the last conversion: its encoding, the characters made "?" because the encoding cannot
    // hold them, and the "#" replaced.
    [[nodiscard]] text::Encoding encoding() const { return encoding_; }
    [[nodiscard]] qsizetype replaced() const { return replaced_; }
    [[nodiscard]] qsizetype replacedHashes() const { return replacedHashes_; }

private:
    [[nodiscard]] QList<Verse> read(QByteArrayView input) const;
    void check(const QList<Verse>& verses) const;
    [[nodiscard]] text::Encoding chooseEncoding(const QList<Verse>& verses) const;
    [[nodiscard]] QByteArray record(const Verse& verse);

    Options options_;
    text::Encoding encoding_ = text::Encoding::Windows1252;
    qsizetype replaced_ = 0;
    qsizetype replacedHashes_ = 0;
};

}  // namespace quranconv
