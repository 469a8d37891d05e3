// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Encoding.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace quranconv {

// Turns a JSON array of chapters, each holding its verses, into the bytes of quran.txt: one
// "SSS.AAA text#" record per verse in file order, in the database's encoding.
class DatabaseConverter {
public:
    // A character the encoding cannot hold is refused like anything else the database cannot
    // hold, unless lossy: then it becomes "?", and is counted.
    explicit DatabaseConverter(platform::Encoding encoding, bool lossy = false)
        : encoding_(encoding), lossy_(lossy) {}

    // Throws platform::RuntimeError naming the chapter and verse of the first thing the database
    // cannot hold; nothing is returned then, so a caller never writes part of a database.
    [[nodiscard]] QByteArray convert(const QByteArray& json);
    // The characters the last conversion made "?".
    [[nodiscard]] qsizetype replaced() const { return replaced_; }

private:
    void addChapter(const QJsonValue& value, qsizetype position);
    void addVerse(int chapter, const QJsonValue& value, qsizetype position);

    platform::Encoding encoding_;
    bool lossy_;
    qsizetype replaced_ = 0;
    QByteArray database_;
    int previousChapter_ = 0;
    int previousVerse_ = 0;
};

}  // namespace quranconv
